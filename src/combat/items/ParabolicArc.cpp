/*
 * Lays out the points of a throw's arc and walks an object along them, one bounded step per call,
 * with the caller keeping the index between calls.
 */
#include "combat/items/ParabolicArc.h"

#include "platform/engine/Transform.h"

std::vector<engine::Vector3> ParabolicArc(engine::Vector3 start, engine::Vector3 target, int points,
                                          float rise) {
    std::vector<engine::Vector3> arc;
    if (points < 1) return arc;
    float h0 = start.y, h1 = target.y, hm = (h0 + h1) / 2 + rise;
    for (int i = 1; i <= points; ++i) {
        float s = static_cast<float>(i) / static_cast<float>(points);
        // Each term is 1 at its own share of the way (0, 0.5 or 1) and 0 at the other two: with h0
        // = h1 = 0 and a rise of 10, s = 0.5 gives 10.
        float height = h0 * 2 * (s - 0.5f) * (s - 1) - hm * 4 * s * (s - 1) + h1 * 2 * s * (s - 0.5f);
        engine::Vector3 flat = start + (target - start) * s;
        arc.push_back({flat.x, height, flat.z});
    }
    arc.back() = target;
    return arc;
}

bool StepAlongArc(engine::Transform* object, const std::vector<engine::Vector3>& arc, int& index,
                  float maxStep) {
    constexpr float kPointReached = 1;
    // An empty arc counts as finished and leaves the object where it is.
    if (index < 0 || index >= static_cast<int>(arc.size())) return true;
    engine::Vector3 point = arc[static_cast<size_t>(index)];
    object->set_position(engine::Vector3::MoveTowards(object->position(), point, maxStep));
    if ((object->position() - point).magnitude() >= kPointReached) return false;
    return ++index >= static_cast<int>(arc.size());
}
