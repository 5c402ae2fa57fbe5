#pragma once

#include <string>

#include "core/backend/GameContrants.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "progression/CharacterDataController.h"

namespace engine {
class Animator;
class Resources;
}  // namespace engine

// The player's character as the menu and the match-over screen show it: the skin in use holding the
// equipped weapon of its default kind in that weapon's idle pose. A display object: no physics, no input.
class CharacterControllerInMenu : public engine::Component {
    ENGINE_CLASS(CharacterControllerInMenu, engine::Component)

    struct WeaponRoot {
        engine::Ref<engine::GameObject> Gun;
        engine::Ref<engine::GameObject> Sword;
        engine::Ref<engine::GameObject> Axe;
    };
    // The weapon models shown; their components (GunController, SwordController, AxeController) are kept
    // here with the weapons.
    struct Weapon {
        engine::Ref<engine::GameObject> Gun;
        engine::Ref<engine::GameObject> Sword;
        engine::Ref<engine::GameObject> Axe;
    };

    static inline const std::string TEMPLATE = "CharacterInMenu";
    // A gun is held a little smaller than its template.
    static constexpr float kGunScale = 0.95f;
    // The render layer "Player" where no other part has named it yet.
    static constexpr int kPlayerLayer = 9;

    CharacterDataController::CharacterData data;
    engine::Ref<engine::GameObject> modelRoot;
    engine::Ref<engine::GameObject> model;
    engine::Ref<engine::Animator> animator;
    WeaponRoot weaponRoot;
    Weapon weapon;
    std::string layerName = "Player";

    void SetCharacter();
    void SetWeapon(GameContrants::WeaponTypes weaponType);
    void SetAnimation();
    static void SetLayerRecursively(engine::GameObject* go, int newLayer);
    void RemoveAllRigidbody();

    // The template "CharacterInMenu". Safe to call more than once.
    static void RegisterTemplate(engine::Resources& resources);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    // Empties `root`, mounts the template named `id` under it and shows only that root.
    engine::GameObject* Mount(const engine::Ref<engine::GameObject>& root, const std::string& id,
                              float scale);
};
