#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "core/backend/GameContrants.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/realtime/View.h"
#include "progression/CharacterDataController.h"
#include "progression/GunDataController.h"
#include "progression/SecondWeaponDataController.h"

namespace realtime {
class Client;
}

// What every networked part of a match shares: the fixed network ids, the player properties, the calls that
// any member may send, and the records that travel as byte arrays.
class RealtimeConventions {
public:
    static constexpr int32_t kRoomManagerViewID = 46;
    static constexpr int32_t kNetworkManagerViewID = 47;
    static constexpr int32_t kMatchControllerViewID = 123;
    static constexpr int32_t kMatchEventsLogViewID = 124;

    static inline const std::string PlayerIDKey = "PlayerID";
    static inline const std::string PlayerStatusKey = "Status";
    static inline const std::string PlayerPlaying = "Playing";
    static inline const std::string PlayerLostFocus = "LostFocus";

    // The single instance of a manager with a fixed view: the cached one, else the one of the loaded scenes,
    // else a new object carrying a view and the manager (which keeps itself across scene changes).
    template <class T>
    static T* FindOrMakeWithView(engine::Ref<T>& slot, const char* objectName) {
        engine::World& world = engine::World::CurrentOrFail();
        if (!slot) slot = world.FindObjectOfType<T>();
        if (!slot) {
            engine::GameObject* go = world.CreateGameObject(objectName);
            go->AddComponent<realtime::View>();
            slot = go->AddComponent<T>();
        }
        return slot.get();
    }

    // Calls on the four fixed views come from any member of the room, but for the match's clock, item spawns
    // and match over, which only the master sends.
    static void RegisterSenderRights(realtime::Client& client);

    using WeaponRecord =
        std::variant<GunDataController::GunData, SecondWeaponDataController::SecondWeaponData>;
    // The equipped weapon as "RPC_SetWeapon" carries it: the kind follows the weapon type; none gives no
    // bytes.
    static json::Bytes WeaponToByteArray(const WeaponRecord* weapon);
    // The record of the kind the weapon type names; none for no bytes, bad bytes or another kind.
    static std::optional<WeaponRecord> ByteArrayToWeapon(GameContrants::WeaponTypes type,
                                                         std::span<const std::uint8_t> bytes);
    static std::optional<CharacterDataController::CharacterDataInMatch> ByteArrayToCharacter(
        std::span<const std::uint8_t> bytes);
};
