#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "combat/BattleScreen.h"
#include "core/framework/Singleton.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Methods.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class PlayerInfoInZombieMatch;

// The in-match screen of a zombie level: the clock and the wave counter, the wave alert, the respawn bar,
// text alerts, the victory and defeat alerts, the fighters' cards, the buff-item icons and item buttons,
// the minimap colours and the parent of the head elements. It decides nothing: the match, the fighters and
// the zombies call it. Callers find it with Find().
class ZombieUIMatchController : public Singleton<ZombieUIMatchController>, public BattleScreen {
    ENGINE_CLASS_METHODS(ZombieUIMatchController, Singleton<ZombieUIMatchController>,
                         ENGINE_METHOD(CurrentMatchInfo), ENGINE_METHOD(IntervalRespawning),
                         ENGINE_METHOD(Setting), ENGINE_METHOD(ChangeDefaultWeaponButtonOnClick),
                         ENGINE_METHOD(GunSelectionButtonOnClick),
                         ENGINE_METHOD(SecondWeaponSelectionButtonOnClick))

public:
    using Action = std::function<void()>;

    static constexpr float kMatchInfoPeriod = 1;
    static constexpr float kWaveAlertSeconds = 4;
    static constexpr float kResultAlertSeconds = 1;
    static constexpr const char* kWaveSound = "snd_showHide_2";

    struct AssignObjects {
        engine::Ref<engine::Camera> camera;
        engine::Ref<ui::RectTransform> uiRoot;
        engine::Ref<ui::RectTransform> uiDialogRoot;
        engine::Ref<ui::RectTransform> uiGameplayRoot;
        engine::Ref<engine::GameObject> playerRoot;
        engine::Ref<engine::GameObject> listOtherPlayerRoot;
        engine::TemplatePtr playerInfoItem;
        engine::Ref<ui::Text> timeRemaining;
        engine::Ref<ui::Text> currentWave;
        engine::Ref<engine::GameObject> listItemRoot;
        engine::Ref<engine::GameObject> listItemInMatchRoot;
        engine::Ref<engine::GameObject> respawningRoot;
        engine::Ref<ui::Image> respawningBar;
        engine::Ref<ui::Text> respawningRemainingTime;
        engine::Ref<engine::GameObject> gameCompletedAlert;
        engine::Ref<engine::GameObject> gameOverAlert;
        engine::Ref<engine::GameObject> textAlert;
        engine::Ref<engine::GameObject> waveAlert;
        engine::Ref<ui::Text> waveAlertText;
    };

    AssignObjects assignObjects;
    std::vector<engine::Ref<PlayerInfoInZombieMatch>> listPlayerInfo;
    std::vector<engine::Ref<engine::GameObject>> listUIGameplayElement;
    int currentRespawningTime = 0;
    bool isStartedRespawn = false;

    // "Wave n/m" of the match's current wave (wave -1) or of the given one.
    static std::string WaveText(int wave);

    void CurrentMatchInfo();
    void ShowWaveAlert(int wave);
    void ShowTextAlert(const std::string& text) override;
    void ShowGameCompletedAlert(Action onComplete);
    void ShowGameOverAlert(Action onComplete);
    // The scene's ready dialog with its own countdown; the match counts down with the ready alert instead.
    void ShowReadyAlert(Action onComplete);
    void ShowRespawning(bool isShow) override;
    void IntervalRespawning();
    void SetListItems();
    void SetListItemInMatch();
    void FirstSetListPlayer();
    void SetListPlayer();
    void SetMiniMap();
    engine::GameObject* AddUIGameplayElement(const engine::TemplatePtr& ui,
                                             engine::GameObject* objectToFollow) override;
    void RemoveUIGameplayElement(engine::GameObject* element);
    void ChangeUICameraToScreenSpaceCamera();

    // Buttons of the scene.
    void ChangeDefaultWeaponButtonOnClick();
    void GunSelectionButtonOnClick();
    void SecondWeaponSelectionButtonOnClick();
    void Setting();

    // The battle's screen.
    Master::GameMode mode() const override { return Master::GameMode::Zombie; }
    // The clock, the wave and each fighter's score.
    Scoreboard Board() const override;
    void OwnFighterStarted() override {
        FirstSetListPlayer();
        SetMiniMap();
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowResultAlert(const engine::Ref<engine::GameObject>& alert, Action onComplete);

    // Where each head element lies in listUIGameplayElement, so that removing one of a thousand zombies'
    // elements finds it at once; the keys stay valid after an element is destroyed elsewhere.
    std::unordered_map<const engine::GameObject*, size_t> uiGameplayElementPlace_;
    std::vector<const engine::GameObject*> uiGameplayElementKeys_;
};
