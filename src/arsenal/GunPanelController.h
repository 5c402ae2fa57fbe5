/*
 * Gives the shared weapon panel gun-specific method names and registers those that templates bind
 * by string. Most methods only forward to WeaponPanelController, where the selection, purchase and
 * upgrade logic belongs; the exceptions drive the panel's animator.
 */
#pragma once

#include <string>

#include "arsenal/GunScreen.h"
#include "arsenal/WeaponPanelController.h"

// The gun screen of the menu.
class GunPanelController : public WeaponPanelController<GunScreen> {
    ENGINE_CLASS_METHODS(GunPanelController, WeaponPanelController<GunScreen>, ENGINE_METHOD(NextGun),
                         ENGINE_METHOD(PrevGun), ENGINE_METHOD(BuyGunButtonOnClick),
                         ENGINE_METHOD(EquipGunButtonOnClick), ENGINE_METHOD(BreakthroughGun),
                         ENGINE_METHOD(Show), ENGINE_METHOD(Hide), ENGINE_METHOD(ScrollViewFocusOnGun))

    static GunPanelController* Find() {
        engine::World* w = engine::World::Current();
        return w ? w->FindObjectOfType<GunPanelController>() : nullptr;
    }

    // This method and the next two are not in the registered list, so they can be called from code
    // but not bound by name.
    void SetListGuns() { SetList(); }
    void SetSelectedGun(const std::string& id) { SetSelected(id); }
    void SetGunDetailInfo() { SetDetailInfo(); }
    void NextGun() { Next(); }
    void PrevGun() { Prev(); }
    void BuyGunButtonOnClick() { BuyButtonOnClick(); }
    void EquipGunButtonOnClick() { EquipButtonOnClick(); }
    void BreakthroughGun() { Breakthrough(); }
    // Bound where a template wants them: the panel's own show and hide.
    void Show() {
        if (engine::Animator* a = animator.get()) {
            // Enabled before Play, so the state runs even if the animator had been switched off.
            a->set_enabled(true);
            a->Play("Show");
        }
    }
    void Hide() {
        if (engine::Animator* a = animator.get()) {
            a->set_enabled(true);
            // Leaving has its own state name, which must exist in the same animator as "Show".
            a->Play("GunToHome");
        }
    }
    void ScrollViewFocusOnGun() {}
};
