#include "core/ui/UiResources.h"

#include <string>

#include "arsenal/FragsIcon.h"
#include "arsenal/GemstoneController.h"
#include "arsenal/GemstoneIcon.h"
#include "arsenal/GemstoneInDetailController.h"
#include "core/framework/Extension.h"
#include "core/ui/ConfirmAlertDialog.h"
#include "core/ui/CongratulationDialog.h"
#include "core/ui/DialogRoot.h"
#include "core/ui/LoadingAlertDialog.h"
#include "core/ui/ProgressingAlertDialog.h"
#include "core/ui/RewardItem.h"
#include "core/ui/RewardItemInDailyLogin.h"
#include "core/ui/UiBuild.h"
#include "live/OpenGiftPackDialog.h"
#include "platform/engine/Animator.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/MethodCall.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using engine::GameObject;
using engine::Vector2;
using engine::World;

namespace {

GameObject* BuildDialogRoot(World& w) {
    GameObject* root = UiBuild::OverlayCanvas(w, "DialogRoot", 10000);
    root->AddComponent<DialogRoot>();
    return root;
}

GameObject* BuildConfirmAlert(World& w) {
    GameObject *root, *main;
    auto* d = UiBuild::DialogFrame<ConfirmAlertDialog>(w, "ConfirmAlertDialog", root, main, {720, 420});
    d->assignObjects.title = UiBuild::Label(w, "Title", main, {640, 70}, {0, 150}, "TITLE", 40);
    d->assignObjects.content = UiBuild::Label(w, "Content", main, {640, 200}, {0, 20}, "", 30);
    ui::Text* yesText = nullptr;
    ui::Text* noText = nullptr;
    d->assignObjects.yesButton = UiBuild::MethodButton(w, "YesButton", main, {-140, -140}, "btn_yes", "Yes",
                                                       d, "YesButtonOnClick", &yesText);
    d->assignObjects.noButton = UiBuild::MethodButton(w, "NoButton", main, {140, -140}, "btn_no", "No", d,
                                                      "NoButtonOnClick", &noText);
    d->assignObjects.yesButtonText = yesText;
    d->assignObjects.noButtonText = noText;
    return root;
}

GameObject* BuildLoadingAlert(World& w) {
    GameObject *root, *main;
    auto* d = UiBuild::DialogFrame<LoadingAlertDialog>(w, "LoadingAlertDialog", root, main, {600, 300});
    d->dialogOption.animationType = DialogController::DialogOption::AnimationType::Scale;
    UiBuild::Label(w, "Text", main, {540, 120}, {0, 50}, "", 32);
    GameObject* cancel =
        UiBuild::MethodButton(w, "CancelButton", main, {0, -90}, "btn_no", "Cancel", d, "Close");
    cancel->SetActive(false);
    return root;
}

GameObject* BuildProgressingAlert(World& w) {
    GameObject *root, *main;
    auto* d =
        UiBuild::DialogFrame<ProgressingAlertDialog>(w, "ProgressingAlertDialog", root, main, {160, 160});
    d->dialogOption.animationType = DialogController::DialogOption::AnimationType::Scale;
    d->dialogOption.playShowSound = false;
    d->dialogOption.playCloseSound = false;
    main->GetComponent<ui::Image>()->set_sprite(ui::Sprite::Load(w, "icon_loading"));
    return root;
}

// The frags icon widget, on its own or inside another template.
GameObject* BuildFragsIcon(World& w, const std::string& name, GameObject* parent) {
    GameObject* go = UiBuild::Node(w, name, parent, {120, 120});
    auto* icon = go->AddComponent<FragsIcon>();
    icon->assignObjects.bg = UiBuild::Picture(go, w, "bg_square_icon_1");
    icon->assignObjects.itemIcon = UiBuild::Picture(UiBuild::Node(w, "Icon", go, {100, 100}), w, "");
    icon->assignObjects.fragsName = UiBuild::Label(w, "FragsName", go, {300, 40}, {0, 90}, "", 28);
    icon->assignObjects.quantity = UiBuild::Label(w, "Quantity", go, {120, 40}, {0, -80}, "", 26);
    icon->assignObjects.total = UiBuild::Label(w, "Total", go, {300, 40}, {0, -120}, "", 24);
    return go;
}

GameObject* BuildGemstoneIcon(World& w, const std::string& name, GameObject* parent) {
    GameObject* go = UiBuild::Node(w, name, parent, {120, 120});
    auto* icon = go->AddComponent<GemstoneIcon>();
    icon->assignObjects.gemstoneIcon = UiBuild::Picture(go, w, "");
    GameObject* levels = UiBuild::Node(w, "LevelRoot", go, {120, 40}, {0, -45});
    icon->assignObjects.levelRoot = levels;
    icon->assignObjects.levelGemstoneMain = UiBuild::Label(w, "LevelMain", levels, {120, 40}, {}, "", 24);
    icon->assignObjects.levelGemstoneExtraAttack =
        UiBuild::Label(w, "LevelExtraAttack", levels, {120, 40}, {}, "", 24);
    icon->assignObjects.levelGemstoneExtraBase =
        UiBuild::Label(w, "LevelExtraBase", levels, {120, 40}, {}, "", 24);
    icon->assignObjects.levelNotIdentity =
        UiBuild::Label(w, "LevelNotIdentity", go, {120, 40}, {0, -45}, "", 24);
    return go;
}

// The gemstone cell of the slots and the bag.
GameObject* BuildGemstoneCell(World& w, const std::string& name, GameObject* parent) {
    GameObject* go = UiBuild::Node(w, name, parent, {120, 120});
    auto* cell = go->AddComponent<GemstoneController>();
    auto& a = cell->assignObjects;
    a.imageRoot = UiBuild::Node(w, "ImageRoot", go, {120, 120});
    a.bg = UiBuild::Picture(UiBuild::Node(w, "BG", a.imageRoot.get(), {120, 120}), w, "");
    a.bgSelected = UiBuild::Picture(UiBuild::Node(w, "BGSelected", a.imageRoot.get(), {120, 120}), w, "");
    a.mainIcon = UiBuild::Picture(UiBuild::Node(w, "MainIcon", a.imageRoot.get(), {90, 90}), w, "");
    a.levelRoot = UiBuild::Node(w, "LevelRoot", go, {120, 36}, {0, -45});
    a.levelGemstoneMain = UiBuild::Label(w, "LevelMain", a.levelRoot.get(), {120, 36}, {}, "", 24);
    a.levelGemstoneExtraAttack =
        UiBuild::Label(w, "LevelExtraAttack", a.levelRoot.get(), {120, 36}, {}, "", 24);
    a.levelGemstoneExtraBase = UiBuild::Label(w, "LevelExtraBase", a.levelRoot.get(), {120, 36}, {}, "", 24);
    a.quantity = UiBuild::Label(w, "Quantity", go, {80, 30}, {40, 45}, "", 22);
    a.upgradeableAlert = UiBuild::Node(w, "UpgradeableAlert", go, {24, 24}, {50, 50});
    auto* button = go->AddComponent<ui::Button>();
    button->targetGraphic = a.bg.get();
    button->onClick.Add(ui::MethodCall(cell, "OnClick"));
    return go;
}

// The gemstone detail card with its two layouts.
GameObject* BuildGemstoneInDetail(World& w, const std::string& name, GameObject* parent) {
    GameObject* go = UiBuild::Node(w, name, parent, {520, 300});
    auto* card = go->AddComponent<GemstoneInDetailController>();
    auto& h = card->assignObjects.horizontal;
    h.root = UiBuild::Node(w, "Horizontal", go, {520, 140});
    h.gemstoneController = BuildGemstoneCell(w, "Gemstone", h.root.get())->GetComponent<GemstoneController>();
    h.name = UiBuild::Label(w, "Name", h.root.get(), {360, 40}, {90, 35}, "", 28);
    h.description = UiBuild::Label(w, "Description", h.root.get(), {360, 80}, {90, -25}, "", 22);
    auto& v = card->assignObjects.vertical;
    v.root = UiBuild::Node(w, "Vertical", go, {520, 300});
    v.gemstoneController = BuildGemstoneCell(w, "Gemstone", v.root.get())->GetComponent<GemstoneController>();
    v.name = UiBuild::Label(w, "Name", v.root.get(), {480, 40}, {0, -80}, "", 30);
    v.level = UiBuild::Label(w, "Level", v.root.get(), {480, 36}, {0, -115}, "", 26);
    v.description = UiBuild::Label(w, "Description", v.root.get(), {480, 60}, {0, -155}, "", 22);
    // The card takes the presses: its cells only show the gemstone.
    for (GemstoneController* cell : {h.gemstoneController.get(), v.gemstoneController.get()})
        for (ui::Image* image : {cell->assignObjects.bg.get(), cell->assignObjects.bgSelected.get(),
                                 cell->assignObjects.mainIcon.get()})
            image->set_raycastTarget(false);
    auto* button = go->AddComponent<ui::Button>();
    button->targetGraphic = UiBuild::Picture(go, w, "", {1, 1, 1, 0});
    button->onClick.Add(ui::MethodCall(card, "OnClick"));
    return go;
}

// A reward cell: a background, the icon variants under "RewardIcon" and the quantity.
template <class Cell = RewardItem>
Cell* BuildRewardCell(World& w, const std::string& name, Vector2 size, GameObject*& go) {
    go = w.CreateGameObject(name);
    go->AddComponent<ui::RectTransform>()->set_sizeDelta(size);
    auto* item = go->AddComponent<Cell>();
    item->bg = UiBuild::Picture(UiBuild::Node(w, "BG", go, size), w, "bg_reward_item");
    const Vector2 icon{size.x - 20, size.x - 20};
    GameObject* icons = UiBuild::Node(w, "RewardIcon", go, icon, {0, 10});
    for (const char* variant : {"CurrencyIcon", "BuffItemIcon", "ItemIcon", "GiftPackIcon", "TicketIcon",
                                "EXPIcon", "CharacterSkinIcon", "GunFragBox", "SecondWeaponFragsBox",
                                "GunIcon", "SecondWeaponIcon", "GemstoneChest"}) {
        GameObject* v = UiBuild::Node(w, variant, icons, icon);
        UiBuild::Picture(UiBuild::Node(w, "Icon", v, {icon.x - 10, icon.y - 10}), w, "");
        if (std::string(variant) == "BuffItemIcon")
            UiBuild::Label(w, "Value", v, {icon.x, 36}, {0, -icon.y / 3}, "", 24);
        v->SetActive(false);
    }
    BuildFragsIcon(w, "FragsIcon", icons)->SetActive(false);
    BuildGemstoneIcon(w, "GemstoneIcon", icons)->SetActive(false);
    item->txtQuantity = UiBuild::Label(w, "Quantity", go, {size.x, 36}, {0, -size.y / 2 + 18}, "", 28);
    return item;
}

GameObject* BuildRewardItemBig(World& w) {
    GameObject* go = nullptr;
    BuildRewardCell(w, "RewardItemBig", {140, 160}, go);
    return go;
}

GameObject* BuildRewardItem(World& w) {
    GameObject* go = nullptr;
    BuildRewardCell(w, "RewardItem", {100, 110}, go);
    return go;
}

// The check-in day: the cell with its day, its claimed and to-claim backgrounds and the tick.
GameObject* BuildRewardItemInDailyLogin(World& w) {
    GameObject* go = nullptr;
    auto* cell = BuildRewardCell<RewardItemInDailyLogin>(w, "RewardItemInDailyLogin", {130, 150}, go);
    cell->bgClaimed = UiBuild::Picture(UiBuild::Node(w, "BGClaimed", go, {130, 150}), w, "bg_reward_item");
    cell->bgIsCanClaim =
        UiBuild::Picture(UiBuild::Node(w, "BGIsCanClaim", go, {130, 150}), w, "bg_reward_item");
    cell->txtDay = UiBuild::Label(w, "Day", go, {130, 30}, {0, 60}, "", 22);
    cell->tickIcon = UiBuild::Label(w, "Tick", go, {40, 40}, {40, 40}, "(ok)", 20)->gameObject();
    return go;
}

GameObject* BuildCongratulationDialog(World& w) {
    GameObject *root, *main;
    auto* d = UiBuild::DialogFrame<CongratulationDialog>(w, "CongratulationDialog", root, main, {800, 560});
    d->dialogOption.animationType = DialogController::DialogOption::AnimationType::Scale;
    // A new one opens for every gain; a closed one is not kept.
    d->dialogOption.actionAfterClose = DialogController::DialogOption::ActionAfterClose::Destroy;
    UiBuild::Label(w, "Title", main, {700, 70}, {0, 220}, "CONGRATULATIONS", 44);
    auto& a = d->assignObjects;
    a.rewardPanel.root = UiBuild::Node(w, "RewardPanel", main, {760, 300});
    a.rewardPanel.listRewardRoot = UiBuild::Node(w, "ListReward", a.rewardPanel.root.get(), {760, 200});
    auto* rewards = a.rewardPanel.listRewardRoot->AddComponent<ui::GridLayoutGroup>();
    rewards->cellSize = {140, 160};
    rewards->spacing = {16, 0};
    rewards->constraint = ui::GridLayoutGroup::Constraint::FixedRowCount;
    rewards->constraintCount = 1;
    rewards->childAlignment = ui::TextAnchor::MiddleCenter;
    a.fragsPanel.root = UiBuild::Node(w, "FragsPanel", main, {760, 300});
    a.fragsPanel.fragsIcon =
        BuildFragsIcon(w, "FragsIcon", a.fragsPanel.root.get())->GetComponent<FragsIcon>();
    a.gemstonePanel.root = UiBuild::Node(w, "GemstonePanel", main, {760, 300});
    a.gemstonePanel.gemstoneInDetail =
        BuildGemstoneInDetail(w, "GemstoneInDetail", a.gemstonePanel.root.get())
            ->GetComponent<GemstoneInDetailController>();
    a.levelUpPanel.root = UiBuild::Node(w, "LevelUpPanel", main, {760, 300});
    a.levelUpPanel.level = UiBuild::Label(w, "Level", a.levelUpPanel.root.get(), {300, 120}, {}, "", 72);
    a.vipLevelUpPanel.root = UiBuild::Node(w, "VIPLevelUpPanel", main, {760, 300});
    a.vipLevelUpPanel.level =
        UiBuild::Label(w, "Level", a.vipLevelUpPanel.root.get(), {300, 120}, {}, "", 72);
    UiBuild::MethodButton(w, "CloseButton", main, {0, -220}, "btn_yes", "OK", d, "Close");
    return root;
}

GameObject* BuildOpenGiftPackDialog(World& w) {
    GameObject *root, *main;
    auto* d = UiBuild::DialogFrame<OpenGiftPackDialog>(w, "OpenGiftPackDialog", root, main, {600, 600});
    d->dialogOption.animationType = DialogController::DialogOption::AnimationType::Scale;
    d->dialogOption.actionAfterClose = DialogController::DialogOption::ActionAfterClose::Destroy;
    GameObject* pack = UiBuild::Node(w, "GiftPack", main, {300, 300});
    d->giftPackIcon = UiBuild::Picture(pack, w, "");
    auto* idle = pack->AddComponent<engine::Animator>();
    idle->AddState("Idle", 1.0f);
    idle->SetDefaultState("Idle");
    d->giftPackAnimation = idle;
    d->openedEffect = UiBuild::Node(w, "OpenedEffect", main, {500, 500});
    return root;
}

}  // namespace

void RegisterUiResources() {
    engine::Resources& r = engine::Resources::Global();
    r.RegisterTemplate("DialogRoot", BuildDialogRoot);
    r.RegisterTemplate("ConfirmAlertDialog", BuildConfirmAlert);
    r.RegisterTemplate("LoadingAlertDialog", BuildLoadingAlert);
    r.RegisterTemplate("ProgressingAlertDialog", BuildProgressingAlert);
    r.RegisterTemplate("RewardItemBig", BuildRewardItemBig);
    r.RegisterTemplate("RewardItem", BuildRewardItem);
    r.RegisterTemplate("RewardItemInDailyLogin", BuildRewardItemInDailyLogin);
    r.RegisterTemplate("CongratulationDialog", BuildCongratulationDialog);
    r.RegisterTemplate("OpenGiftPackDialog", BuildOpenGiftPackDialog);
    r.RegisterTemplate("FragsIcon", [](World& w) { return BuildFragsIcon(w, "FragsIcon", nullptr); });
    r.RegisterTemplate("Gemstone", [](World& w) { return BuildGemstoneCell(w, "Gemstone", nullptr); });
    r.RegisterTemplate("GemstoneInDetail",
                       [](World& w) { return BuildGemstoneInDetail(w, "GemstoneInDetail", nullptr); });
    r.RegisterTemplate("GemstoneIcon",
                       [](World& w) { return BuildGemstoneIcon(w, "GemstoneIcon", nullptr); });
}
