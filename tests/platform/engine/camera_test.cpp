// Cameras: projection both ways, rays, the main camera and the camera list.
#include "platform/engine/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/World.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

// Checks how a camera maps world points to the screen and viewport and back through rays, and
// which cameras a world lists as they are switched off, on or destroyed. Make gives each camera an
// object of its own, so a test can place, tag or deactivate one alone. The projection numbers rest
// on a 1280 by 720 screen and on the camera's default settings.
class CameraTest : public testsupport::WorldTest {
protected:
    Camera* Make(const std::string& name, const std::string& tag = "Untagged") {
        GameObject* go = world().CreateGameObject(name);
        go->set_tag(tag);
        return go->AddComponent<Camera>();
    }
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraTest, PerspectiveProjectionFollowsFieldOfViewAndScreen) {
    Camera* cam = Make("Cam");
    EXPECT_FLOAT_EQ(cam->aspect(), 1280.0f / 720.0f);
    ExpectNear(cam->WorldToScreenPoint({0, 0, 10}), {640, 360, 10});
    // Half the visible height at depth 10 for a 60 degree vertical field of view, about 5.77, so
    // the point lands on the top edge, y 720.
    float top = 10 * std::tan(30 * Mathf::Deg2Rad);
    ExpectNear(cam->WorldToScreenPoint({0, top, 10}), {640, 720, 10});
    ExpectNear(cam->WorldToViewportPoint({-top * cam->aspect(), 0, 10}), {0, 0.5f, 10});

    Ray centre = cam->ScreenPointToRay({640, 360, 0});
    // The ray starts on the near plane, 0.3 ahead of the camera, not at the camera's position.
    ExpectNear(centre.origin, {0, 0, 0.3f});
    ExpectNear(centre.direction, {0, 0, 1});

    world().device().screenWidth = 720;
    EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
}

TEST_F(CameraTest, RaysAndProjectionAgreeForAMovedCamera) {
    for (bool ortho : {false, true}) {
        Camera* cam = Make("Cam");
        cam->set_orthographic(ortho);
        cam->transform()->set_position({3, 10, -4});
        cam->transform()->set_eulerAngles({50, 20, 0});
        for (Vector3 screen : {Vector3{100, 650, 0}, Vector3{640, 360, 0}, Vector3{1200, 30, 0}}) {
            Ray r = cam->ScreenPointToRay(screen);
            Vector3 p = r.GetPoint(12);
            Vector3 back = cam->WorldToScreenPoint(p);
            EXPECT_NEAR(back.x, screen.x, 0.05f) << ortho;
            EXPECT_NEAR(back.y, screen.y, 0.05f) << ortho;
            // The z passed back is depth along the camera's forward axis, not the 12 travelled
            // along the ray. For the centre pixel it is 12.3, as the ray starts at 0.3.
            ExpectNear(cam->ScreenToWorldPoint({screen.x, screen.y, back.z}), p, 1e-2f);
        }
    }
}

TEST_F(CameraTest, OrthographicRaysAreParallelAndOffsetBySize) {
    Camera* cam = Make("UICamera");
    cam->set_orthographic(true);
    cam->set_orthographicSize(5);
    Ray corner = cam->ViewportPointToRay({1, 1, 0});
    ExpectNear(corner.direction, {0, 0, 1});
    // Size 5 is half the view's height, so at 16:9 the corner lies about 8.89 across and 5 up.
    ExpectNear(corner.origin, {5 * cam->aspect(), 5, 0.3f});
    ExpectNear(cam->WorldToViewportPoint({0, -5, 2}), {0.5f, 0, 2});
}

TEST_F(CameraTest, MainIsTheFirstActiveCameraTaggedMainCamera) {
    Camera* ui = Make("UICamera");
    Camera* first = Make("First", "MainCamera");
    Camera* second = Make("Second", "MainCamera");
    EXPECT_EQ(Camera::main(world()), first);
    EXPECT_EQ(Camera::allCameras(world()), (std::vector<Camera*>{ui, first, second}));

    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    second->set_enabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(world()), std::vector<Camera*>{ui});

    // One made inactive and activated later keeps its place by creation.
    first->gameObject()->SetActive(true);
    GameObject* late = world().CreateGameObject("Late");
    late->SetActive(false);
    Camera* lateCam = late->AddComponent<Camera>();
    late->SetActive(true);
    // The second camera is still disabled, so it stays out, while the first returns to its old
    // place.
    EXPECT_EQ(Camera::allCameras(world()), (std::vector<Camera*>{ui, first, lateCam}));
    world().Destroy(ui->gameObject());
    Step();
    EXPECT_EQ(Camera::allCameras(world()), (std::vector<Camera*>{first, lateCam}));
}

}  // namespace
