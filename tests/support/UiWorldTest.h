#pragma once

#include "core/ui/UiResources.h"
#include "platform/engine/Input.h"
#include "platform/engine/ResourceFiles.h"
#include "platform/ui/RectTransform.h"
#include "support/WorldTest.h"

namespace testsupport {

// A world with the UI's dialog templates registered and the shipped resource lists (clips, sprites)
// loaded, and a finger to tap with.
class UiWorldTest : public WorldTest {
protected:
    UiWorldTest() { InstallUiResources(); }

    static void InstallUiResources() {
        static const bool installed = [] {
            RegisterUiResources();
            engine::LoadResourceFolder(engine::Resources::Global(), engine::DefaultResourceFolder());
            return true;
        }();
        (void)installed;
    }

    engine::Input& input() { return engine::Input::Of(world()); }
    // A press in one frame and its release in the next, where a finger would make them.
    void Tap(engine::Vector2 at) {
        input().Press(at);
        input().Release();
        Step(2);
    }
    static engine::Vector2 CenterOf(engine::GameObject* go) {
        return ui::RectTransform::Of(go)->screenRect().center();
    }
    void Tap(engine::GameObject* go) { Tap(CenterOf(go)); }
};

}  // namespace testsupport
