#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace engine {

// What a collider's world shape needs of its transform, read in one walk up the parents: the lossy
// scale, the rotation and a local point in world space. Each is worked out with the operations of
// Transform's own lossyScale(), rotation() and TransformPoint(), in their order, so the floats are the
// same to the bit.
struct WorldPose {
    // Deeper chains (none in the game) are read through the transform's own calls.
    static constexpr int kMostLevels = 16;

    Vector3 scale;
    Quaternion rotation;
    Vector3 point;

    // withRotation false leaves the rotation as identity (a sphere needs none).
    static WorldPose Of(const Transform* t, Vector3 localPoint, bool withRotation = true) {
        const Transform* chain[kMostLevels];
        int n = 0;
        for (const Transform* at = t; at; at = at->parent()) {
            if (n == kMostLevels) return {t->lossyScale(), t->rotation(), t->TransformPoint(localPoint)};
            chain[n++] = at;
        }
        WorldPose pose;
        const Transform* top = chain[n - 1];
        pose.scale = top->localScale();
        if (withRotation) pose.rotation = top->localRotation();
        for (int i = n - 2; i >= 0; --i) {
            pose.scale = Vector3::Scale(pose.scale, chain[i]->localScale());
            if (withRotation) pose.rotation = (pose.rotation * chain[i]->localRotation()).normalized();
        }
        Vector3 p = localPoint;
        for (int i = 0; i < n; ++i)
            p = chain[i]->localPosition() +
                chain[i]->localRotation() * Vector3::Scale(chain[i]->localScale(), p);
        pose.point = p;
        return pose;
    }
};

}  // namespace engine
