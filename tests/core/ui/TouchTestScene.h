#pragma once

#include <string>
#include <vector>

#include "core/ui/TouchController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/ResourceFiles.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "support/WorldTest.h"

namespace touchtest {

// Records the touch messages it gets as "<object>:<message>".
class Recorder : public engine::Component {
    ENGINE_CLASS_METHODS(Recorder, engine::Component, ENGINE_METHOD(OnTouchIn), ENGINE_METHOD(OnTouching),
                         ENGINE_METHOD(OnTouchUp))
    std::vector<std::string>* log = nullptr;
    void OnTouchIn() { log->push_back(name() + ":OnTouchIn"); }
    void OnTouching() { log->push_back(name() + ":OnTouching"); }
    void OnTouchUp() { log->push_back(name() + ":OnTouchUp"); }
};

// A scene with a touch dispatcher and an orthographic UI camera looking along z: 72 pixels to a world unit,
// world (0, 0) at the screen centre (640, 360).
class TouchScene : public testsupport::WorldTest {
protected:
    void SetUp() override {
        engine::LoadResourceFolder(world().resources(), engine::DefaultResourceFolder());
        TouchController::RegisterTemplates(world().resources());
        engine::GameObject* cam = world().CreateGameObject("UICamera");
        cam->transform()->set_position({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
        camera->set_orthographic(true);
        camera->set_orthographicSize(5);
        touch = world().CreateGameObject("TouchController")->AddComponent<TouchController>();
    }

    static engine::Vector2 Screen(float x, float y) { return {640 + x * 72, 360 + y * 72}; }

    // A touchable square of one world unit at (x, y).
    engine::GameObject* Target(const std::string& name, float x = 0, float y = 0,
                               const std::string& tag = "") {
        engine::GameObject* go = world().CreateGameObject(name);
        go->transform()->set_position({x, y, 0});
        if (!tag.empty()) go->set_tag(tag);
        go->AddComponent<engine::BoxCollider2D>();
        go->AddComponent<Recorder>()->log = &messages;
        return go;
    }

    engine::Input& input() { return engine::Input::Of(world()); }
    // A press in one frame, its release in the next.
    void Tap(engine::Vector2 at) {
        input().Press(at);
        Step();
        input().Release();
        Step();
    }

    engine::Camera* camera = nullptr;
    TouchController* touch = nullptr;
    std::vector<std::string> messages;
};

}  // namespace touchtest
