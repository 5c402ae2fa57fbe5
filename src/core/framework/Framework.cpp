#include "core/framework/Framework.h"

#include "core/framework/Extension.h"
#include "core/framework/LoadScene.h"
#include "core/ui/TouchController.h"
#include "core/ui/UiResources.h"
#include "platform/engine/World.h"

void InstallFramework() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    RegisterUiResources();
    LoadScene::RegisterResources();
    TouchController::RegisterTemplates(engine::Resources::Global());
    engine::World::AddStartHook([](engine::World& world) {
        engine::GameObject* go = world.CreateGameObject("Extension");
        go->AddComponent<Extension>();
        world.DontDestroyOnLoad(go);
    });
}
