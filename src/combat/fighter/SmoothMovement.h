#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/realtime/Stream.h"
#include "platform/realtime/View.h"

// Streams a networked object's position and rotation from its owner to the other players, and eases each
// copy towards the last pose that came. The owner's object is never moved here; a copy keeps the pose it
// was created with until the first pose comes.
class SmoothMovement : public engine::Component {
    ENGINE_CLASS(SmoothMovement, engine::Component)

public:
    // The share of the remaining way a copy covers per second of frame time; a frame longer than
    // 1 / kSmoothing seconds lands on the streamed pose.
    static constexpr float kSmoothing = 5;

    engine::Vector3 correctPlayerPos;
    engine::Quaternion correctPlayerRot;
    engine::Ref<realtime::View> realtimeView;

    // The view's stream step: the owner writes the pose, a copy reads it.
    void OnRealtimeSerializeView(realtime::Stream& stream);

    bool hasStreamedPose() const { return hasStreamedPose_; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool IsCopy() const { return realtimeView && !realtimeView->isMine(); }
    void ReadPose(realtime::Stream& stream);

    bool hasStreamedPose_ = false;
};
