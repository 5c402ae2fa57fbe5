/*
 * Declares the dialog's state: references grouped by role, which the template builder fills and
 * the methods read. CheckAlertButton is listed as an engine method because OnShowDialog starts it
 * by name.
 */
#pragma once

#include "core/ui/ButtonController.h"
#include "core/ui/DialogController.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Text.h"

// The gift center: the online-time, check-in, share-and-invite and like-page tabs, each with a badge
// while its gift can be claimed, and the server time.
class GiftCenterDialog : public DialogController {
    ENGINE_CLASS_METHODS(GiftCenterDialog, DialogController, ENGINE_METHOD(CheckAlertButton))

    class AssignObjects {
    public:
        class Panels {
        public:
            engine::Ref<engine::GameObject> dailyOnlinePanel, dailyLoginPanel, facebookPanel, socialPanel;
        };
        class Buttons {
        public:
            engine::Ref<ButtonController> dailyOnlineButton, dailyLoginButton, facebookButton, socialButton;
        };
        // One badge for each tab, built as a child of the tab's button and switched on and off as
        // a whole object.
        class AlertButtons {
        public:
            engine::Ref<engine::GameObject> dailyOnlineGift, dailyLoginGift, facebookGift, socialGift;
        };
        // The frame that holds the title, tabs and buttons; each show switches it on.
        engine::Ref<engine::GameObject> main;
        Panels panels;
        Buttons buttons;
        engine::Ref<ui::Text> title;
        engine::Ref<ui::Text> serverTime;
        AlertButtons alertButtons;
    };
    AssignObjects assignObjects;
    // The last panel that GoToPanel opened. Hiding runs over all four panels and does not rely on
    // it.
    engine::Ref<engine::GameObject> currentPanel;

    void OnAwake() override;
    void OnShowDialog() override;
    void GoToPanel(engine::GameObject* panel);
    void SetInfo();
    void SetActiveButton(ButtonController* button);
    void CheckAlertButton();

    static void Register(engine::Resources& into);
};
