#include "core/framework/Framework.h"

#include "core/framework/Extension.h"
#include "platform/engine/World.h"

void InstallFramework() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::World::AddStartHook([](engine::World& world) {
        engine::GameObject* go = world.CreateGameObject("Extension");
        go->AddComponent<Extension>();
        world.DontDestroyOnLoad(go);
    });
}
