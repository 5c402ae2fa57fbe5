#pragma once

namespace engine {
class Resources;
}

// The templates of the zombie match's screens: the in-match screen "ZombieUIMatchController" with its cards
// "PlayerInfoInZombieMatch", the results row "ListPlayerInZombieMatchItem", and the selection dialog
// "ZombieMatchSelectionDialog" with its level buttons "ZombieLevelSelectionButton".
class ZombieScreenResources {
public:
    static void Register(engine::Resources& into);
};
