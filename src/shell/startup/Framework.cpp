/*
 * Sets up process-wide state once: the templates and the master's callbacks are put in place
 * during the call itself, while work that needs a world waits in a start hook.
 */
#include "shell/startup/Framework.h"

#include <utility>

#include "core/backend/BackendManager.h"
#include "core/framework/Extension.h"
#include "core/framework/Master.h"
#include "core/ui/TouchController.h"
#include "core/ui/UiResources.h"
#include "platform/engine/World.h"
#include "shell/login/UILoginController.h"
#include "shell/startup/LoadSceneTemplate.h"

void InstallFramework() {
    // The flag is set before the work, so a repeated call returns early and cannot add a second
    // start hook, which would give a world two Extension objects.
    static bool installed = false;
    if (installed) return;
    installed = true;
    RegisterUiResources();
    RegisterLoadSceneTemplate();
    TouchController::RegisterTemplates(engine::Resources::Global());
    Master::titleDataReader = [](const std::string& key, std::function<void(const std::string&)> onText,
                                 std::function<void(const std::string&)> onFail) {
        BackendManager::Instance()->GetTitleData(key, std::move(onText), std::move(onFail));
    };
    Master::reconnectFlagWriter = [](bool isReconnect) { *UILoginController::isReconnect = isReconnect; };
    engine::World::AddStartHook([](engine::World& world) {
        engine::GameObject* go = world.CreateGameObject("Extension");
        go->AddComponent<Extension>();
        world.DontDestroyOnLoad(go);
        BackendManager::reLoginAsked->Add([] { Master::Instance()->ReLogin(true); });
    });
}
