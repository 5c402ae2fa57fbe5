#pragma once

namespace engine {
class Resources;
}

// The character model templates: "CharacterModels/" + skin id for every sample skin (a model with its
// animator and a "RightHand" to hold weapons), "CharacterModels/WeaponRoot" with "GunRoot", "SwordRoot" and
// "AxeRoot", and "CharacterModels/ItemRoot". Safe to call more than once.
class CharacterModels {
public:
    static void Register(engine::Resources& resources);
};
