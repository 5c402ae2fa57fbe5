/*
 * Carries a pose from the owning player to the copies. Awake hooks the view's serialize step,
 * which writes on the owner and goes through ReadPose on a copy. ReadPose stores an accepted pose,
 * and Update moves the copy towards it frame by frame.
 */
#include "combat/fighter/SmoothMovement.h"

#include <cmath>
#include <string>

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"

namespace {

bool Finite(engine::Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Finite(const engine::Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace

void SmoothMovement::Awake() {
    realtimeView = gameObject()->GetComponent<realtime::View>();
    if (!realtimeView) return;  // a local object: nothing streams
    realtimeView->onSerialize = engine::WhileAlive(
        this, [](SmoothMovement* self, realtime::Stream& stream) { self->OnRealtimeSerializeView(stream); });
}

void SmoothMovement::OnRealtimeSerializeView(realtime::Stream& stream) {
    if (stream.isWriting()) {
        // Position first, then rotation: ReadPose takes them in this order.
        stream.SendNext(transform()->position());
        stream.SendNext(transform()->rotation());
        return;
    }
    ReadPose(stream);
}

void SmoothMovement::ReadPose(realtime::Stream& stream) {
    const int32_t viewID = realtimeView ? realtimeView->viewID() : 0;
    auto drop = [&](const std::string& why) {
        world().console().Warning("Realtime: the pose stream of view " + std::to_string(viewID) + " " + why +
                                  "; the copy keeps its last pose");
    };
    if (!IsCopy()) return drop("reached its owner (sent before the object changed hands)");
    const realtime::Value* position = stream.ReceiveNext();
    const realtime::Value* rotation = stream.ReceiveNext();
    const engine::Vector3* p = position ? position->Get<engine::Vector3>() : nullptr;
    const engine::Quaternion* r = rotation ? rotation->Get<engine::Quaternion>() : nullptr;
    if (!p || !r) return drop("holds no position and rotation (cut short or of another kind)");
    // A NaN would never wash out, because Update blends from the transform's current value and
    // would feed it into each later frame.
    if (!Finite(*p) || !Finite(*r)) return drop("holds a value that is not a finite number");
    // Stored only after both values pass, so position and rotation always come from the same
    // message.
    correctPlayerPos = *p;
    correctPlayerRot = *r;
    hasStreamedPose_ = true;
}

void SmoothMovement::Update() {
    if (!IsCopy() || !hasStreamedPose_) return;
    // Used as computed: a long frame gives a factor above 1, which the interpolations clamp.
    const float t = kSmoothing * world().time().deltaTime;
    engine::Transform* tr = transform();
    tr->set_position(engine::Vector3::Lerp(tr->position(), correctPlayerPos, t));
    tr->set_rotation(engine::Quaternion::Lerp(tr->rotation(), correctPlayerRot, t));
}
