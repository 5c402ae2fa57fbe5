#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformChain.h"

namespace engine {

// What a collider's world shape needs of its transform, read in one walk up the parents: the lossy
// scale, the rotation and a local point in world space. Each is worked out with the operations of
// Transform's own lossyScale(), rotation() and TransformPoint(), in their order, so the floats are the
// same to the bit.
struct WorldPose {
    Vector3 scale;
    Quaternion rotation;
    Vector3 point;

    // withRotation false leaves the rotation as identity (a sphere needs none).
    static WorldPose Of(const Transform* t, Vector3 localPoint, bool withRotation = true) {
        // Deeper chains (none in the game) are read through the transform's own calls.
        const TransformChain chain(t);
        if (chain.rest) return {t->lossyScale(), t->rotation(), t->TransformPoint(localPoint)};
        const auto& at = chain.at;
        const int n = chain.n;
        WorldPose pose;
        const Transform* top = at[n - 1];
        pose.scale = top->localScale();
        if (withRotation) pose.rotation = top->localRotation();
        for (int i = n - 2; i >= 0; --i) {
            pose.scale = Vector3::Scale(pose.scale, at[i]->localScale());
            if (withRotation) pose.rotation = (pose.rotation * at[i]->localRotation()).normalized();
        }
        Vector3 p = localPoint;
        for (int i = 0; i < n; ++i)
            p = at[i]->localPosition() + at[i]->localRotation() * Vector3::Scale(at[i]->localScale(), p);
        pose.point = p;
        return pose;
    }
};

}  // namespace engine
