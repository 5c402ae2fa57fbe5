#pragma once

#include <string>

#include "core/framework/Singleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/WorldLocal.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {
class Animator;
class Camera;
class Light;
}  // namespace engine
class ButtonController;

// The menu scene's hub: the first checks when it opens, the header (character, currencies, energy, VIP),
// the three 3D shows with their badges, the camera moves between the home view and the arsenal panels, and
// the buttons that open the other screens. It lives and dies with the menu scene.
class UIMenuController : public Singleton<UIMenuController> {
    ENGINE_CLASS_METHODS(UIMenuController, Singleton<UIMenuController>, ENGINE_METHOD(SetEnergy),
                         ENGINE_METHOD(GemButtonOnClick), ENGINE_METHOD(ShowTopUpDialog),
                         ENGINE_METHOD(GoldButtonOnClick), ENGINE_METHOD(ShopButtonOnClick),
                         ENGINE_METHOD(GiftCenterButtonOnClick), ENGINE_METHOD(MinigamesButtonOnClick),
                         ENGINE_METHOD(DailyQuestButtonOnClick), ENGINE_METHOD(AchievementButtonOnClick),
                         ENGINE_METHOD(ShowVIPDialog), ENGINE_METHOD(ShowRankingDialog),
                         ENGINE_METHOD(ShowBuyEnergyDialog), ENGINE_METHOD(ShowGetFreeGemDialog),
                         ENGINE_METHOD(ShowFirstTopUpPanel), ENGINE_METHOD(ShowTodayPackPanel),
                         ENGINE_METHOD(ShowTreasureChestPanel), ENGINE_METHOD(ShowGemstonePanel),
                         ENGINE_METHOD(ShowSettingsDialog), ENGINE_METHOD(ShowMatchSettings),
                         ENGINE_METHOD(ShowZombieMatchDialog), ENGINE_METHOD(HomeToGunPanel),
                         ENGINE_METHOD(HomeToSecondWeaponPanel), ENGINE_METHOD(HomeToCharacterPanel),
                         ENGINE_METHOD(GoToHome), ENGINE_METHOD(ChangeDefaultWeapon))

    // A part's value is also the layer of the UI animator that animates it.
    enum class UIPart { All = -1, Upper = 0, Middle = 1, Bottom = 2 };

    struct AssignObjects {
        struct Panels {
            engine::Ref<engine::GameObject> gun;
            engine::Ref<engine::GameObject> secondWeapon;
            engine::Ref<engine::GameObject> character;
            engine::Ref<engine::GameObject> current;
        };
        struct Show {
            engine::Ref<engine::GameObject> ParentRoot;
            engine::Ref<engine::GameObject> ShowingObjectRoot;
            engine::Ref<engine::GameObject> EffectRoot;
            engine::Ref<engine::GameObject> ObjectShowing;
            engine::Ref<engine::Light> Light;
        };
        struct ShowRoot {
            Show Character;
            Show Gun;
            Show SecondWeapon;
        };
        struct CharacterInfo {
            engine::Ref<ui::Image> characterIcon;
            engine::Ref<ui::Text> characterName;
            engine::Ref<ui::Text> characterLevel;
            engine::Ref<ui::Image> characterEXPProgress;
            engine::Ref<ui::Image> achievementRankIcon;
        };

        Panels panels;
        ShowRoot showRoot;
        engine::Ref<engine::GameObject> upperUI;
        engine::Ref<engine::GameObject> middleUI;
        engine::Ref<engine::GameObject> bottomUI;
        engine::Ref<engine::GameObject> characterBaseInfo;
        engine::Ref<engine::GameObject> buttons;
        engine::Ref<engine::GameObject> settingButton;
        engine::Ref<engine::Camera> camera;
        engine::Ref<engine::Animator> animatorCamera;
        engine::Ref<engine::Animator> animatorPointLight;
        engine::Ref<ui::Text> gem;
        engine::Ref<ui::Text> gold;
        engine::Ref<ui::Image> energyBar;
        engine::Ref<ui::Text> energyValue;
        engine::Ref<ui::Text> energyTimeRemaininRecharge;
        engine::Ref<engine::GameObject> energyAddButtonIcon;
        engine::Ref<ButtonController> energyButton;
        engine::Ref<engine::GameObject> titleRoot;
        engine::Ref<ui::Text> titlePanel;
        engine::Ref<ui::Text> vipLevel;
        engine::Ref<engine::GameObject> changeDefaultWeaponRoot;
        engine::Ref<engine::GameObject> changeDefaultWeaponGunIcon;
        engine::Ref<engine::GameObject> changeDefaultWeaponSecondWeaponIcon;
        engine::Ref<engine::GameObject> firstTopUpButton;
        engine::Ref<engine::GameObject> todayPackButton;
        CharacterInfo characterInfo;
        engine::Ref<engine::Animator> animator;
        engine::Ref<engine::GameObject> goToMatchPVPButton;
        engine::Ref<engine::GameObject> freeGemButton;
        engine::Ref<ButtonController> goToPVPMatchButton;
        engine::Ref<ButtonController> goToZombieMatchButton;
    };

    // Seconds of the moves and checks.
    static constexpr float kFirstChecksDelay = 0.5f;
    static constexpr float kEnergyPeriod = 1.0f;
    static constexpr float kWeaponPanelOpenDelay = 1.2f;
    static constexpr float kCharacterPanelOpenDelay = 0.8f;
    static constexpr float kPanelTutorialDelay = 0.4f;
    static constexpr float kWeaponPanelHomeDelay = 1.3f;
    static constexpr float kCharacterPanelHomeDelay = 0.9f;
    static constexpr float kFindMatchTutorialDelay = 0.5f;
    // Screens this wide for their height or narrower have the PvP battle button moved in.
    static constexpr float kNarrowScreenAspect = 1.6f;

    AssignObjects assignObjects;
    // Notices are still to be shown in this login; the login scene sets it.
    static engine::WorldLocal<bool> checkNotice;

    void AssignShowRoot();
    void HideAllAlert();
    void ShowAllPanels(bool isShow);
    void ShowUI(bool isShow, UIPart part, bool usingAnimation);
    void SetShows();
    void SetCharacterShow();
    void SetGunShow();
    void SetSecondWeaponShow();
    void SetDefautWeaponIcon();
    void SetCharacterBaseInfo();
    void SetVIP();
    void SetCurrency();
    void SetEnergy();
    void CheckAndShowFreeGemButton();
    void CheckFirstTopUpAndTodayPack();
    void EnableGoToMatchButton();
    void DisableGoToMatchButton();
    void ShowAlertGun(bool isShow);
    void ShowAlertSecondWeapon(bool isShow);
    void ShowAlertCharacter(bool isShow);

    static bool CheckTutorial(bool isShowTutorial);
    // The show's model replaced by the template of that name.
    static void ShowShow(AssignObjects::Show& show, const std::string& templateName, bool templateScale);
    void CheckShowTopUpDialog();
    void CheckNotices();
    void CheckRating();

    void GemButtonOnClick();
    void ShowTopUpDialog();
    void GoldButtonOnClick();
    void ShopButtonOnClick();
    void GiftCenterButtonOnClick();
    void MinigamesButtonOnClick();
    void DailyQuestButtonOnClick();
    void AchievementButtonOnClick();
    void ShowVIPDialog();
    void ShowRankingDialog();
    void ShowBuyEnergyDialog();
    void ShowGetFreeGemDialog();
    void ShowFirstTopUpPanel();
    void ShowTodayPackPanel();
    void ShowTreasureChestPanel();
    void ShowGemstonePanel();
    void ShowSettingsDialog();
    void ShowMatchSettings();
    void ShowZombieMatchDialog();

    void HomeToGunPanel();
    void HomeToSecondWeaponPanel();
    void HomeToCharacterPanel();
    void GoToHome();
    void ChangeDefaultWeapon();

    // The menu on its home view, for the data controllers that re-check its badges; none while a panel is
    // open or no menu is loaded.
    static UIMenuController* OnHomeView();

protected:
    void Awake() override;
    void Start() override;
    // The data controllers' signals of what the menu shows.
    void ListenToData();

private:
    struct PanelMove;
    void MoveToPanel(const PanelMove& move);
    void FirstChecks();
    static void OpenDialog(const std::string& name);
    static void PlayBadge(AssignObjects::Show& show, bool isShow);
};
