#pragma once

#include <vector>

#include "core/ui/ButtonController.h"
#include "core/ui/RewardItem.h"
#include "platform/engine/Resources.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/ui/Image.h"

// The lucky wheel: a spin costs a ticket and turns the wheel's body with a random torque; once its
// rotation has not changed over half a second of real time, the reward whose cell is nearest the arrow is
// granted and a new layout is shown.
class LuckyWheelController : public engine::Component {
    ENGINE_CLASS_METHODS(LuckyWheelController, engine::Component, ENGINE_METHOD(SetBorder),
                         ENGINE_METHOD(DecreaseChangingPlayWheelSound), ENGINE_METHOD(Spin))

    enum class Status { Idle = 0, Spining = 1 };

    class AssignObjects {
    public:
        engine::Ref<ui::Image> border_1;
        engine::Ref<ui::Image> border_2;
        engine::Ref<engine::GameObject> pieces;
        engine::Ref<engine::Rigidbody2D> rotationPart;
        engine::Ref<engine::GameObject> arrowPosition;
        engine::Ref<ButtonController> spinButton;
        engine::TemplatePtr rewardItem;
    };

    // Real seconds over which an unchanged rotation means the wheel has stopped.
    static constexpr float kStopCheckSeconds = 0.5f;
    static constexpr float kBorderSeconds = 0.5f;

    AssignObjects assignObjects;
    std::vector<RewardDataController::RewardData> listReward;
    std::vector<engine::Ref<engine::GameObject>> listRewardPosition;
    float rotationForce = 200;
    float lastRotationZ = 0;
    std::vector<engine::Ref<RewardItem>> listRewardItem;
    Status status = Status::Idle;
    float timeStepWheel = 0.05f;
    float changingPlayWheelSound = 40;

    void Set();
    void CheckCanSpin();
    void EnableSpinButton(bool isEnable);
    void SetRewardPositions();
    void SetReward();
    void SetBorder();
    void Spin();
    void CheckStop();
    void PlayWheelSound();
    void DecreaseChangingPlayWheelSound();
    void Finish();

protected:
    void Awake() override;
    void OnEnable() override { Set(); }
    void Start() override;
    void OnDestroy() override { CancelInvoke(); }

private:
    engine::Routine StopCheckAfter();
    engine::Routine WheelSoundAfter(float seconds);
};
