/*
 * Converts points between world, viewport and screen space and builds rays through the view, using
 * the transform, the lens fields and the screen size as they are at the time of the call. The
 * screen variants only scale by the pixel size, so the projection itself lives in the viewport
 * methods. Cameras enter a per-world registry in their creation step, and lookups filter that list
 * when asked.
 */
#include "platform/engine/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace engine {

namespace {

// The cameras of one world that have been created (their creation step ran), by creation order.
class CameraRegistry {
public:
    explicit CameraRegistry(World&) {}
    void Add(Camera* c) { cameras_.emplace_back(c); }
    std::vector<Camera*> Active() {
        // Cameras do not sign off when destroyed; their empty references are dropped on the next
        // lookup.
        std::erase_if(cameras_, [](const Ref<Camera>& r) { return !r; });
        std::vector<Camera*> out;
        for (auto& r : cameras_)
            if (r->isActiveAndEnabled()) out.push_back(r.get());
        // An object created inactive wakes later than its creation, so the list order can differ
        // from the ID order.
        std::stable_sort(out.begin(), out.end(),
                         [](Camera* a, Camera* b) { return a->GetInstanceID() < b->GetInstanceID(); });
        return out;
    }

private:
    std::vector<Ref<Camera>> cameras_;
};

}  // namespace

void Camera::Awake() {
    world().Module<CameraRegistry>().Add(this);
}

int Camera::pixelWidth() const {
    // At least 1, so that the aspect and the screen conversions never divide by zero.
    return std::max(1, world().device().screenWidth);
}

int Camera::pixelHeight() const {
    return std::max(1, world().device().screenHeight);
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

// With an unrotated orthographic camera at the origin, size 5 and aspect 2, the point (5, 0, 10)
// has halfW 10 and gives (0.75, 0.5, 10).
Vector3 Camera::WorldToViewportPoint(Vector3 p) const {
    const Transform* t = transform();
    Vector3 local = Quaternion::Inverse(t->rotation()) * (p - t->position());
    float halfH =
        orthographic_ ? orthographicSize_ : local.z * std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    float halfW = halfH * aspect();
    // In perspective the view shrinks to nothing at the camera's own depth; the centre is returned
    // instead of dividing by zero.
    if (std::fabs(halfH) < 1e-12f) return {0.5f, 0.5f, local.z};
    return {0.5f + 0.5f * local.x / halfW, 0.5f + 0.5f * local.y / halfH, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 p) const {
    Vector3 v = WorldToViewportPoint(p);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Transform* t = transform();
    float halfH = orthographic_ ? orthographicSize_ : v.z * std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    float halfW = halfH * aspect();
    // Maps 0..1 to -1..1 before scaling: x 0.75 with halfW 10 gives 5, undoing
    // WorldToViewportPoint.
    Vector3 local{(2 * v.x - 1) * halfW, (2 * v.y - 1) * halfH, v.z};
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    return ViewportToWorldPoint(
        {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z});
}

Ray Camera::ViewportPointToRay(Vector3 v) const {
    const Transform* t = transform();
    Quaternion rot = t->rotation();
    if (orthographic_) {
        float halfH = orthographicSize_;
        // Orthographic rays are parallel, so the viewport point moves the origin and not the
        // direction.
        Vector3 local{(2 * v.x - 1) * halfH * aspect(), (2 * v.y - 1) * halfH, near_};
        return Ray(t->position() + rot * local, rot * Vector3::forward());
    }
    float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    // Its z is 1, so multiplying by the near distance lands exactly on the near plane.
    Vector3 dirLocal{(2 * v.x - 1) * tanHalf * aspect(), (2 * v.y - 1) * tanHalf, 1};
    return Ray(t->position() + rot * (dirLocal * near_), rot * dirLocal);
}

Ray Camera::ScreenPointToRay(Vector3 s) const {
    // The z is 0 because ViewportPointToRay does not read it.
    return ViewportPointToRay(
        {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), 0});
}

Camera* Camera::main(World& world) {
    for (Camera* c : allCameras(world))
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

Camera* Camera::main() {
    return main(World::CurrentOrFail());
}

std::vector<Camera*> Camera::allCameras(World& world) {
    return world.Module<CameraRegistry>().Active();
}

}  // namespace engine
