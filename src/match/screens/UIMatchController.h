/*
 * Declares the screen shown over a running match: player lists, kill counts, clock, respawn bar
 * and pop-up alerts. The battle reaches it through the BattleScreen overrides, and the inline
 * event handlers each refresh only some parts by calling the setters declared above them. The
 * scene's widgets are gathered in one struct of references. The class has no score fields of its
 * own, so Board() reads the score back from the text widgets.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "combat/BattleScreen.h"
#include "core/framework/Singleton.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/WorldLocal.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class ListPlayerInGameMatchItem;
class MatchController;

// The heads-up screen of a PvP map scene. It decides nothing: the match controller and the fighters call it
// when something it shows has changed. Callers find it with Find(); Instance() would make an empty one.
class UIMatchController : public Singleton<UIMatchController>, public BattleScreen {
    ENGINE_CLASS_METHODS(UIMatchController, Singleton<UIMatchController>, ENGINE_METHOD(IntervalRespawning),
                         ENGINE_METHOD(Setting), ENGINE_METHOD(BackToMenu),
                         ENGINE_METHOD(ChangeDefaultWeaponButtonOnClick),
                         ENGINE_METHOD(GunSelectionButtonOnClick),
                         ENGINE_METHOD(SecondWeaponSelectionButtonOnClick))

public:
    using Action = std::function<void()>;

    static constexpr float kMatchOverAlertSeconds = 1.7f;

    // Two kinds of members sit here: a Ref points at one object or component, while a TemplatePtr
    // is a template that rows and alerts are made from. A Ref can be empty, so test it before use,
    // as Board() does.
    struct AssignObjects {
        engine::Ref<engine::Camera> camera;
        engine::Ref<ui::RectTransform> uiRoot;
        engine::Ref<ui::RectTransform> uiGameplayRoot;
        engine::Ref<engine::GameObject> listPlayerLeft;
        engine::Ref<engine::GameObject> listPlayerRight;
        engine::TemplatePtr listPlayerInGameMatchItem;
        engine::Ref<ui::Text> timeRemaining;
        engine::Ref<ui::Text> killedCountLeft;
        engine::Ref<ui::Text> killedCountRight;
        engine::Ref<engine::GameObject> listItemRoot;
        engine::Ref<engine::GameObject> listItemInMatchRoot;
        engine::Ref<engine::GameObject> respawningRoot;
        engine::Ref<ui::Image> respawningBar;
        engine::Ref<ui::Text> respawningRemainingTime;
        engine::Ref<engine::GameObject> killedDeadAlertRoot;
        engine::TemplatePtr killedEnemyAlert;
        engine::TemplatePtr wereKilledAlert;
        engine::Ref<engine::GameObject> matchOverAlert;
        engine::Ref<engine::GameObject> textAlert;
        engine::Ref<ui::Text> matchID;
    };

    AssignObjects assignObjects;
    // Separate from assignObjects.camera: setting one of the two references does not change the
    // other.
    engine::Ref<engine::Camera> camera;
    std::vector<engine::Ref<engine::GameObject>> listUIGameplayElement;
    std::vector<engine::Ref<ListPlayerInGameMatchItem>> listPlayerInGameMatchItems;
    int currentRespawningTime = 0;
    bool isStartedRespawn = false;

    void FirstSetListPlayers();
    void SetListPlayers();
    void SetMatchStats();
    void SetMiniMap();
    void SetTimeRemaining();
    void ShowRespawning(bool isShow) override;
    void IntervalRespawning();
    void ShowKilledEnemyAlert(const std::string& enemyName, float expEarned, int goldEarned) override;
    void ShowWereKilledByEnemyAlert(const std::string& enemyName) override;
    // These two alerts take a callback, unlike the alerts marked override, which just show
    // something.
    void ShowReadyAlert(Action onComplete);
    void ShowMatchOverAlert(Action onComplete);
    void ShowTextAlert(const std::string& text) override;
    engine::GameObject* AddUIGameplayElement(const engine::TemplatePtr& ui,
                                             engine::GameObject* objectToFollow) override;
    void RemoveUIGameplayElement(engine::GameObject* uiGameplayElement);
    void ChangeUICameraToScreenSpaceCamera();

    // Buttons of the scene.
    void Setting();
    void BackToMenu();
    void ChangeDefaultWeaponButtonOnClick();
    void GunSelectionButtonOnClick();
    void SecondWeaponSelectionButtonOnClick();

    // "m:ss".
    static std::string ClockText(int seconds);

    // The battle's screen.
    Master::GameMode mode() const override { return Master::GameMode::Classic; }
    // The values are the texts as they stand on the widgets, not numbers. A missing widget gives
    // an empty string: with "7" on the left count and no right widget, the counts come out as "7"
    // and "".
    Scoreboard Board() const override {
        const auto text = [](const engine::Ref<ui::Text>& t) { return t ? t->text() : std::string(); };
        // The members are filled by position, so this list has to follow the order of Scoreboard's
        // fields. The second and the last are left empty on this screen.
        return {text(assignObjects.timeRemaining),
                "",
                {text(assignObjects.killedCountLeft), text(assignObjects.killedCountRight)},
                {}};
    }
    // The only handler that calls FirstSetListPlayers; the later events go through SetListPlayers.
    void OwnFighterStarted() override {
        FirstSetListPlayers();
        SetMiniMap();
        SetMatchStats();
    }
    // Refreshes the rows and the totals together so that they agree; the minimap is not touched.
    void ScoresChanged() override {
        SetListPlayers();
        SetMatchStats();
    }
    // A death alone refreshes the totals; the rows wait for ScoresChanged or FighterReceived.
    void FighterDied() override { SetMatchStats(); }
    // A new fighter affects the rows, the minimap and the totals, so all three are refreshed.
    void FighterReceived() override {
        SetListPlayers();
        SetMiniMap();
        SetMatchStats();
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetListItems();
    void SetListItemInMatch();
    void AddRow(MatchController& match, const std::string& playerID, int side);
    void AddFreeKillingRows(MatchController& match);
    void AddTeamRows(MatchController& match);
    engine::GameObject* AddPopUp(const engine::TemplatePtr& popUp);
};
