#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace ui {

namespace {

// Where the ray meets the plane through `point` with normal `normal`, in front of or behind its origin.
bool MeetPlane(const engine::Ray& ray, engine::Vector3 point, engine::Vector3 normal, engine::Vector3& out) {
    float along = engine::Vector3::Dot(ray.direction, normal);
    if (std::fabs(along) < 1e-6f) return false;
    float t = engine::Vector3::Dot(point - ray.origin, normal) / along;
    out = ray.GetPoint(t);
    return true;
}

// The screen point as a ray straight into an overlay canvas: in its root's space the screen's centre is the
// origin and one pixel is 1 / scaleFactor.
bool OverlayRay(const RectTransform* rect, engine::Vector2 screen, engine::Ray& ray) {
    Canvas* root = rect->rootCanvas();
    if (!root) return false;
    engine::World& world = rect->world();
    float k = root->scaleFactor();
    engine::Vector3 local{(screen.x - static_cast<float>(world.device().screenWidth) * 0.5f) / k,
                          (screen.y - static_cast<float>(world.device().screenHeight) * 0.5f) / k, -1};
    const engine::Transform* t = root->transform();
    ray = engine::Ray(t->TransformPoint(local), t->TransformDirection({0, 0, 1}));
    return true;
}

}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                              engine::Vector2 screenPoint,
                                                              const engine::Camera* camera,
                                                              engine::Vector3& worldPoint) {
    if (!rect) return false;
    engine::Ray ray;
    if (camera)
        ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    else if (!OverlayRay(rect, screenPoint, ray))
        return false;
    const engine::Transform* t = rect->transform();
    return MeetPlane(ray, t->position(), t->rotation() * engine::Vector3{0, 0, 1}, worldPoint);
}

}  // namespace ui
