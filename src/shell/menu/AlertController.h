#pragma once

#include <string>

#include "core/framework/Singleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

// The menu's red dots: the button badges, tested again every 1.5 s, and the badges of the three 3D shows,
// tested when the menu starts, on every return home and when the data behind them changes. It lives with
// the menu scene.
class AlertController : public Singleton<AlertController> {
    ENGINE_CLASS_METHODS(AlertController, Singleton<AlertController>, ENGINE_METHOD(Check))

    struct AlertButtons {
        engine::Ref<engine::GameObject> giftCenter;
        engine::Ref<engine::GameObject> treasureChest;
        engine::Ref<engine::GameObject> miniGames;
        engine::Ref<engine::GameObject> dailyQuest;
        engine::Ref<engine::GameObject> achievement;
        engine::Ref<engine::GameObject> ranking;
        engine::Ref<engine::GameObject> vip;
        engine::Ref<engine::GameObject> gemstone;
    };

    static constexpr float kCheckPeriod = 1.5f;
    // The looping state of a show's badge animation.
    static inline const std::string BADGESTATE = "Alert";

    AlertButtons alertButtons;

    void Check();
    bool CheckGun();
    bool CheckSecondWeapon();
    bool CheckCharacter();
    bool CheckGemstone();

    // The dots of the data controllers' changes: only while the menu is on its home view.
    static void CheckGunOnHomeView();
    static void CheckSecondWeaponOnHomeView();
    static void CheckGemstoneOnHomeView();

protected:
    void Awake() override;
    void Start() override;
};
