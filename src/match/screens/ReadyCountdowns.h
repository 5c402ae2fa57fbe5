#pragma once

#include <functional>
#include <string>

#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Text.h"
#include "progression/CharacterDataController.h"

// The sounds and numbers both countdowns share.
struct ReadyCount {
    static constexpr int kFrom = 3;
    static constexpr const char* kGoText = "GO!!!";
    static constexpr float kCountdownVolume = 4;
    static constexpr float kGoVolume = 2;
    static void PlayCountdownSound();
    static void PlayGoSound();
};

// The ready panel of a PvP map scene: the match id, both sides' players, 3, 2, 1, "GO!!!", then it closes and
// the own fighter enters the match. It serves once per map scene.
class ReadyDialog : public engine::Component {
    ENGINE_CLASS_METHODS(ReadyDialog, engine::Component, ENGINE_METHOD(SetTimeRemaining))

public:
    using Action = std::function<void()>;
    using Record = CharacterDataController::CharacterDataInMatch;

    static constexpr float kStepSeconds = 1;
    static constexpr float kCloseAfterGo = 0.7f;
    static constexpr float kCloseSeconds = 0.5f;

    struct AssignObjects {
        engine::Ref<ui::Text> matchID;
        engine::Ref<engine::GameObject> listPlayerLeftRoot;
        engine::Ref<engine::GameObject> listPlayerRightRoot;
        engine::TemplatePtr listPlayerItem;
        engine::Ref<ui::Text> timeRemaining;
        engine::Ref<engine::Animator> timeRemainingAnimator;
    };

    AssignObjects assignObjects;
    int currentTime = ReadyCount::kFrom;
    Action onCloseComplete;

    void Set();
    void Show(Action onCloseComplete);
    void SetTimeRemaining();
    void Close();
    void SetListPlayers();

private:
    // Returns the columns' filled-row counts (left, right).
    std::pair<int, int> AddFreeKillingRows(const Record& own);
    std::pair<int, int> AddTeamRows(const Record& own);
    void AddRow(engine::GameObject* column, const Record& record, const Record& own);
    void AddEmptyRows(engine::GameObject* column, int count);
    void PlayAnimation(const std::string& state);
};

// The smaller stand-alone countdown the zombie match shows at its start; its continuation runs once the alert
// has hidden itself.
class ReadyAlert : public engine::Component {
    ENGINE_CLASS_METHODS(ReadyAlert, engine::Component, ENGINE_METHOD(SetRemainingTime))

public:
    using Action = std::function<void()>;

    static constexpr float kCountAfterShow = 0.7f;
    static constexpr float kStepSeconds = 1;
    static constexpr float kHideAfterGo = 1;
    static constexpr float kHideSeconds = 0.5f;

    engine::Ref<ui::Text> timeRemaining;
    int currentTime = ReadyCount::kFrom;
    engine::Ref<engine::Animator> animation;
    Action onShowComplete;

    void Show(Action onComplete);
    void SetRemainingTime();

protected:
    void Awake() override;

private:
    void Hide();
};
