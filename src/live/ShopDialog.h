#pragma once

#include <functional>
#include <string>

#include "core/ui/DialogController.h"
#include "platform/ui/Text.h"

namespace engine {
class Resources;
}

// The shop, for now only as far as the battle roads need it: opened by name on a tab (the first parameter,
// "BuffItems" from the battle dialogs), with a Go button that a battle dialog shows and binds to its way
// into the match.
class ShopDialog : public DialogController {
    ENGINE_CLASS_METHODS(ShopDialog, DialogController, ENGINE_METHOD(GoButtonOnClick))

    class AssignObjects {
    public:
        engine::Ref<ui::Text> tabName;
        engine::Ref<engine::GameObject> goButton;
    };

    static inline const std::string BuffItems = "BuffItems";

    AssignObjects assignObjects;
    std::string currentTab;
    std::function<void()> onClickGoButton;

    // Takes the tab and hides Go, forgetting an action of an earlier opening.
    void OnShowDialog() override;
    // Shows the Go overlay while the find-match or find-team step is current.
    void OnOpenComplete() override;

    void ShowGoButton(bool isShow, std::function<void()> onClickGoButton);
    // Runs the kept action once and forgets it; the shop stays open.
    void GoButtonOnClick();

    // The "ShopDialog" template.
    static void Register(engine::Resources& into);
};
