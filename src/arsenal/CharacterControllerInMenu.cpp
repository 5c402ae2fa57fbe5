/*
 * Dresses the displayed character from the player's current data: the skin first, then the weapon
 * under its matching root, then the idle pose, and last the render layer and the removal of rigid
 * bodies. Both enabling and starting run this whole pass through SetCharacter, so each step has to
 * bear repeating. The weapon and the pose are chosen from `data`, a copy taken during the pass, so
 * equipment changed elsewhere shows only after the next SetCharacter.
 */
#include "arsenal/CharacterControllerInMenu.h"

#include <algorithm>
#include <cctype>

#include "core/framework/Extension.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/Rigidbody.h"
#include "progression/CharacterSkinDataController.h"

using engine::GameObject;
using WeaponTypes = GameContrants::WeaponTypes;

namespace {

// Missing roots are skipped. A hidden root keeps its model, which goes only when something is next
// mounted there.
void ShowOnly(const CharacterControllerInMenu::WeaponRoot& roots, const engine::Ref<GameObject>& shown) {
    for (const engine::Ref<GameObject>* root : {&roots.Gun, &roots.Sword, &roots.Axe})
        if (*root) (*root)->SetActive(*root == shown);
}

}  // namespace

void CharacterControllerInMenu::Awake() {
    modelRoot = Extension::GetChildByName(gameObject(), "ModelRoot", true);
}

void CharacterControllerInMenu::OnEnable() {
    data = CharacterDataController::Instance()->currentCharacterData;
    SetCharacter();
}

void CharacterControllerInMenu::Start() {
    SetCharacter();
}

void CharacterControllerInMenu::SetCharacter() {
    modelRoot = Extension::GetChildByName(gameObject(), "ModelRoot", true);
    data = CharacterDataController::Instance()->currentCharacterData;
    CharacterSkinDataController::Instance()->SetCharacterSkin(gameObject(), "", false, true);
    SetWeapon(data.DefaultWeapon);
    // Names the layer only when the name is unknown and slot 9 is free, so an existing name isn't
    // overwritten. If slot 9 has another name, the lookup below stays negative and the layers are
    // left as they are.
    if (engine::Layers::NameToLayer(layerName) < 0 && engine::Layers::LayerToName(kPlayerLayer).empty())
        engine::Layers::SetName(kPlayerLayer, layerName);
    // This and the next step come after the skin and the weapon, since models added later would
    // keep their own layer and rigid bodies.
    SetLayerRecursively(gameObject(), engine::Layers::NameToLayer(layerName));
    RemoveAllRigidbody();
}

GameObject* CharacterControllerInMenu::Mount(const engine::Ref<GameObject>& root, const std::string& id,
                                             float scale) {
    if (!root) return nullptr;
    // Emptying the root first keeps repeated passes from stacking one weapon on another.
    Extension::RemoveAllChild(root.get());
    GameObject* mounted = Extension::AddChild(root.get(), world().LoadTemplate(id), scale);
    if (mounted) mounted->transform()->set_localPosition({0, 0, 0});
    ShowOnly(weaponRoot, root);
    return mounted;
}

void CharacterControllerInMenu::SetWeapon(WeaponTypes weaponType) {
    if (weaponType == WeaponTypes::Gun && !data.EquippedGunID.empty()) {
        weapon.Gun = Mount(weaponRoot.Gun, data.EquippedGunID, kGunScale);
    } else {
        // Reached for a second weapon and also for a gun default with no gun equipped. Only the
        // search uses the lowered ID; the template is loaded by the ID as stored. An ID with
        // neither word in it mounts nothing.
        const std::string id = Extension::ToLower(data.EquippedSecondWeaponID);
        if (id.find("sword") != std::string::npos)
            weapon.Sword = Mount(weaponRoot.Sword, data.EquippedSecondWeaponID, -1);
        else if (id.find("axe") != std::string::npos)
            weapon.Axe = Mount(weaponRoot.Axe, data.EquippedSecondWeaponID, -1);
    }
    SetAnimation();
}

void CharacterControllerInMenu::SetAnimation() {
    engine::Animator* a = animator.get();
    if (!a) return;
    const char* kind = data.DefaultWeapon != WeaponTypes::SecondWeapon                  ? "Gun"
                       : data.EquippedSecondWeaponID.find("Sword") != std::string::npos ? "Sword"
                                                                                        : "Axe";
    // A default second weapon whose ID contains "Sword" plays "Base-Sword-Idle"; any other second
    // weapon plays "Base-Axe-Idle".
    a->Play(std::string("Base-") + kind + "-Idle");
}

void CharacterControllerInMenu::SetLayerRecursively(GameObject* go, int newLayer) {
    if (!go || newLayer < 0) return;
    go->set_layer(newLayer);
    for (engine::Transform* child : go->transform()->children())
        SetLayerRecursively(child->gameObject(), newLayer);
}

void CharacterControllerInMenu::RemoveAllRigidbody() {
    // Passing true takes in inactive children too, such as a weapon under a root that ShowOnly has
    // hidden.
    for (engine::Rigidbody* body : gameObject()->GetComponentsInChildren<engine::Rigidbody>(true))
        world().Destroy(body);
}

void CharacterControllerInMenu::RegisterTemplate(engine::Resources& resources) {
    resources.RegisterTemplate(TEMPLATE, [](engine::World& w) {
        GameObject* root = w.CreateGameObject(TEMPLATE);
        w.CreateGameObject("ModelRoot", root);
        root->AddComponent<CharacterControllerInMenu>();
        return root;
    });
}
