#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/physics/Ray.h"

namespace engine {

class World;

// A camera: it looks along its transform's forward (+z), y up. The view covers the whole screen
// (world.device().screenWidth x screenHeight); screen points are pixels from the bottom-left corner
// (y up), viewport points run 0..1 over the same area, and the z of both is the distance in front of the
// camera along its forward. A perspective camera has a vertical field of view; an orthographic one
// shows orthographicSize world units from the centre to the top edge.
// Rays start on the near plane.
class Camera : public Component {
    ENGINE_CLASS(Camera, Component)

    bool orthographic() const { return orthographic_; }
    void set_orthographic(bool on) { orthographic_ = on; }
    float orthographicSize() const { return orthographicSize_; }
    void set_orthographicSize(float s) { orthographicSize_ = s; }
    float fieldOfView() const { return fieldOfView_; }
    void set_fieldOfView(float degrees) { fieldOfView_ = degrees; }
    float nearClipPlane() const { return near_; }
    void set_nearClipPlane(float d) { near_ = d; }
    float farClipPlane() const { return far_; }
    void set_farClipPlane(float d) { far_ = d; }

    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the screen.
    float aspect() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    // The first active and enabled camera tagged "MainCamera", in creation order; none when there is none.
    static Camera* main(World& world);
    static Camera* main();  // in the current world
    // Every active and enabled camera, in creation order.
    static std::vector<Camera*> allCameras(World& world);

protected:
    void Awake() override;

private:
    bool orthographic_ = false;
    float orthographicSize_ = 5;
    float fieldOfView_ = 60;
    float near_ = 0.3f;
    float far_ = 1000;
};

}  // namespace engine
