/*
 * Carries the arsenal screens' requests to the menu, looking up UIMenuController afresh at each
 * call and keeping no pointer to it. Without a menu the getters give null and the show, camera and
 * header actions do nothing. ShowOf turns a kind into its show for the methods that work on one.
 * Awake also ties three signals of free openings to the reminders, which are then set again.
 */
#include "shell/menu/MenuArsenalLink.h"

#include "arsenal/GemstoneChestSelect.h"
#include "arsenal/GunFragsBoxController.h"
#include "arsenal/SecondWeaponFragsBoxController.h"
#include "combat/weapons/GunController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "shell/menu/LocalNotificationController.h"
#include "shell/menu/UIMenuController.h"

namespace {

// The pointer leads into the menu object's own fields and is good only while that menu lives, so
// callers use it at once and do not store it.
UIMenuController::AssignObjects::Show* ShowOf(ArsenalMenu::ShowKind kind) {
    UIMenuController* menu = UIMenuController::Find();
    if (!menu) return nullptr;
    auto& roots = menu->assignObjects.showRoot;
    switch (kind) {
        case ArsenalMenu::ShowKind::Character:
            return &roots.Character;
        case ArsenalMenu::ShowKind::Gun:
            return &roots.Gun;
        case ArsenalMenu::ShowKind::SecondWeapon:
            return &roots.SecondWeapon;
    }
    // A value that no case names is treated like a missing menu.
    return nullptr;
}

}  // namespace

void MenuArsenalLink::Awake() {
    Enter(*this);
    // The handler gets no box, so the reminders of the whole gun list are worked out again, not
    // only that of the opened one.
    GunFragsBoxController::freeOpened->Connect(this, [](MenuArsenalLink*) {
        LocalNotificationController::Instance()->SetOpenFreeGunFragsBoxNotification();
    });
    SecondWeaponFragsBoxController::freeOpened->Connect(this, [](MenuArsenalLink*) {
        LocalNotificationController::Instance()->SetOpenFreeSecondWeaponFragsBoxNotification();
    });
    GemstoneChestSelect::freeOpened->Connect(this, [](MenuArsenalLink*) {
        LocalNotificationController::Instance()->SetOpenFreeGemstoneChestNotification();
    });
}

// Null and a model without a GunController are both accepted and left as they are.
void MenuArsenalLink::MarkGunInMenu(engine::GameObject* gunModel) {
    if (!gunModel) return;
    if (auto* gun = gunModel->GetComponent<GunController>()) gun->isInMenu = true;
}

// Null means that there is no menu or that the show's reference is empty, so callers have to test
// it.
engine::GameObject* MenuArsenalLink::ShowingObjectRoot(ShowKind kind) {
    auto* show = ShowOf(kind);
    return show ? show->ShowingObjectRoot.get() : nullptr;
}

engine::GameObject* MenuArsenalLink::EffectRoot(ShowKind kind) {
    auto* show = ShowOf(kind);
    return show ? show->EffectRoot.get() : nullptr;
}

engine::GameObject* MenuArsenalLink::ObjectShowing(ShowKind kind) {
    auto* show = ShowOf(kind);
    return show ? show->ObjectShowing.get() : nullptr;
}

void MenuArsenalLink::ShowWeaponModel(ShowKind kind, const std::string& weaponID) {
    auto* show = ShowOf(kind);
    if (!show) return;
    UIMenuController::ShowShow(*show, weaponID, true);
    // Read only after ShowShow, so that the mark goes to the model now on the show and not to the
    // one before it.
    if (kind == ShowKind::Gun) MarkGunInMenu(show->ObjectShowing.get());
}

// The moves that can be played are the states BuildCamera adds, such as "GunToCenterGun".
void MenuArsenalLink::PlayCameraMove(const std::string& state) {
    if (UIMenuController* menu = UIMenuController::Find())
        if (engine::Animator* a = menu->assignObjects.animatorCamera.get()) a->Play(state);
}

void MenuArsenalLink::ShowUpperUI(bool isShow) {
    if (UIMenuController* menu = UIMenuController::Find())
        menu->ShowUI(isShow, UIMenuController::UIPart::Upper, true);
}

void MenuArsenalLink::ShowCharacter() {
    if (UIMenuController* menu = UIMenuController::Find()) menu->SetCharacterShow();
}

void MenuArsenalLink::ShowCharacterBaseInfo() {
    if (UIMenuController* menu = UIMenuController::Find()) menu->SetCharacterBaseInfo();
}

bool MenuArsenalLink::CheckMenuTutorial(bool isShowTutorial) {
    return UIMenuController::CheckTutorial(isShowTutorial);
}
