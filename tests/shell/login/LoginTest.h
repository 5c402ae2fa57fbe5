#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/arena/TerminalScreen.h"
#include "core/backend/BackendManager.h"
#include "core/ui/UiResources.h"
#include "platform/engine/Input.h"
#include "platform/engine/ResourceFiles.h"
#include "platform/engine/World.h"
#include "shell/login/LoginScenes.h"
#include "support/BackendFixture.h"

namespace logintest {

// A device with the login scenes on the in-memory backend seeded with the sample title data. The menu and
// the training level are stand-ins that only tell that they loaded.
class LoginTest : public testsupport::BackendFixture {
protected:
    LoginTest() {
        static const bool installed = [] {
            RegisterUiResources();
            engine::LoadResourceFolder(engine::Resources::Global(), engine::DefaultResourceFolder());
            return true;
        }();
        (void)installed;
        engine::Resources& res = world().resources();
        LoginScenes::Register(res);
        for (const char* scene : {"Menu", "Map_Training"})
            res.RegisterScene(scene,
                              [scene](engine::World& w) { w.CreateGameObject(std::string(scene) + "Stub"); });
    }

    // The app's start: the login scene loads, then its objects start.
    void Launch() {
        world().LoadScene("Login");
        Step(2);
    }

    std::string Scene() { return world().activeSceneName(); }

    arena::TerminalScreen Screen() { return arena::TerminalScreen::Draw(world()); }
    bool Shows(const std::string& text) { return Screen().text().find(text) != std::string::npos; }

    // A press on the widget and its release in the next frame, as the terminal's "tap" does.
    void Tap(const std::string& key) {
        arena::TerminalScreen screen = Screen();
        const arena::TerminalScreen::Widget* widget = screen.Find(key);
        ASSERT_NE(widget, nullptr) << "no widget " << key << " on\n" << screen.text();
        engine::Input& input = engine::Input::Of(world());
        input.Press(widget->center);
        Step();
        input.Release();
        Step();
    }

    // Waits for a scene of that name, within a budget of frames.
    bool ReachScene(const std::string& name, int budget = 3000) {
        return RunUntil([&] { return Scene() == name; }, budget);
    }

    // What the service holds under a player-data key of this device's player.
    std::optional<std::string> Stored(const std::string& key) {
        const nlohmann::json data = Ok("GetUserData", client().sessionTicket())["Data"];
        if (!data.contains(key)) return std::nullopt;
        return data[key]["Value"].get<std::string>();
    }
    void Store(const std::string& key, const std::string& text) {
        Ok("UpdateUserData", client().sessionTicket(), {{"Data", {{key, text}}}});
    }
};

}  // namespace logintest
