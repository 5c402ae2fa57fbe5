#pragma once

#include <functional>
#include <string>

#include "core/ui/DialogController.h"
#include "platform/engine/Color.h"
#include "platform/engine/Resources.h"

// The shop: buff items, in-match items and gold packs for gems, one tab each, opened on the tab its caller
// names ("BuffItems", "Items", "Gold"; any other text the buff items). A battle road shows its Go button
// right after opening it.
class ShopDialog : public DialogController {
    ENGINE_CLASS_METHODS(ShopDialog, DialogController, ENGINE_METHOD(GoButtonOnClick),
                         ENGINE_METHOD(ShowBuffItemsPanel), ENGINE_METHOD(ShowItemsPanel),
                         ENGINE_METHOD(ShowGoldPanel))

    class AssignObjects {
    public:
        class Objects {
        public:
            engine::Ref<engine::GameObject> button;
            engine::Ref<engine::GameObject> panel;
            engine::Ref<engine::GameObject> listGridRoot;
            engine::TemplatePtr item;
        };
        Objects items;
        Objects buffItems;
        Objects gold;
    };

    static inline const std::string BuffItems = "BuffItems";
    static inline const std::string Items = "Items";
    static inline const std::string Gold = "Gold";

    AssignObjects assignObjects;
    engine::Color inActiveColorButton{0.5f, 0.5f, 0.5f, 1};
    engine::Ref<engine::GameObject> goButton;
    std::function<void()> onClickGoButton;
    // The tab shown now.
    std::string currentTab;

    void OnShowDialog() override;
    // Shows the Go overlay while the find-match or find-team step is current.
    void OnOpenComplete() override;

    void ShowGoButton(bool isShow, std::function<void()> onClickGoButton);
    // Runs the kept action once and forgets it; the shop stays open.
    void GoButtonOnClick();
    void ShowBuffItemsPanel();
    void ShowItemsPanel();
    void ShowGoldPanel();
    void SetListBuffItems();
    void SetListItems();
    void SetListGold();
    void ShowPanel(engine::GameObject* panel);
    void SetActiveButton(engine::GameObject* button, bool isActive);

    // The "ShopDialog" template, its rows' templates and "ItemsDialog_1".
    static void Register(engine::Resources& into);

private:
    AssignObjects::Objects* TabOf(const engine::GameObject* panel);
};
