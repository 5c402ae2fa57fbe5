#pragma once

#include <vector>

#include "platform/engine/Math.h"

// The points of a throw's arc from start to target: the i-th of n lies i/n of the way in x and z, at the
// height of the parabola through the start, the target and the midpoint raised by `rise`; the last is the
// target.
//
// The design draws the height over z; since z runs evenly along the arc, that is the same curve over the
// share of the way, which also serves a throw along the x axis, where z does not change.
std::vector<engine::Vector3> ParabolicArc(engine::Vector3 start, engine::Vector3 target, int points,
                                          float rise);

namespace engine {
class Transform;
}

// Moves the object towards the current point of the arc by at most maxStep; within a unit of it the next
// point becomes current. True once the last point has been reached (the index has passed it).
bool StepAlongArc(engine::Transform* object, const std::vector<engine::Vector3>& arc, int& index,
                  float maxStep);
