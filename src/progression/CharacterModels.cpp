/*
 * Supplies the builders for skin models and for the two mount roots placed in a character's hand.
 * Registering stores functions that take a world, so no game object is made until a builder is run
 * with one. The names given to states and children here are a contract:
 * CharacterSkinDataController finds the hand and the weapon mounts by these exact texts.
 */
#include "progression/CharacterModels.h"

#include <string>

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace {

// The skins of the sample design table.
constexpr const char* kSkins[] = {"CharacterSkin_01", "CharacterSkin_02", "CharacterSkin_03",
                                  "CharacterSkin_04", "CharacterSkin_05", "CharacterSkin_06"};
constexpr float kIdleSeconds = 2.0f;

engine::GameObject* Model(engine::World& world, const std::string& skinID) {
    engine::GameObject* root = world.CreateGameObject(skinID);
    auto* animator = root->AddComponent<engine::Animator>();
    // The idle pose of each weapon kind, which the menu character plays.
    for (const char* kind : {"Gun", "Sword", "Axe"})
        animator->AddState(std::string("Base-") + kind + "-Idle", kIdleSeconds, true);
    // The children form a chain, root to "Body" to "RightArm" to "RightHand", so the hand lies
    // three levels below the root.
    engine::GameObject* body = world.CreateGameObject("Body", root);
    engine::GameObject* arm = world.CreateGameObject("RightArm", body);
    world.CreateGameObject("RightHand", arm);
    return root;
}

engine::GameObject* WeaponRoot(engine::World& world) {
    engine::GameObject* root = world.CreateGameObject("WeaponRoot");
    for (const char* mount : {"GunRoot", "SwordRoot", "AxeRoot"}) world.CreateGameObject(mount, root);
    return root;
}

}  // namespace

void CharacterModels::Register(engine::Resources& resources) {
    for (const char* skin : kSkins) {
        const std::string id = skin;
        // The id is captured by value because the builder needs it after this loop's string has
        // gone.
        resources.RegisterTemplate("CharacterModels/" + id, [id](engine::World& w) { return Model(w, id); });
    }
    resources.RegisterTemplate("CharacterModels/WeaponRoot", [](engine::World& w) { return WeaponRoot(w); });
    resources.RegisterTemplate("CharacterModels/ItemRoot",
                               [](engine::World& w) { return w.CreateGameObject("ItemRoot"); });
}
