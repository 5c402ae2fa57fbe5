/*
 * Decides which room members may send which calls, and turns weapon and character records into the
 * byte arrays that calls carry and back again. A payload that cannot be read comes back as an
 * empty optional, so each caller decides what a bad record means.
 */
#include "match/realtime/RealtimeConventions.h"

#include "core/framework/Master.h"
#include "platform/realtime/Client.h"

void RealtimeConventions::RegisterSenderRights(realtime::Client& client) {
    for (int32_t id :
         {kRoomManagerViewID, kNetworkManagerViewID, kMatchControllerViewID, kMatchEventsLogViewID})
        client.senderRules().Allow(id, "", realtime::Right::AnyMember);
    // The clock, the item spawns and the match over are the master's word.
    for (const char* call : {"GetRemainingTime", "SendCurrentRemainingTime", "SpawnItem", "MatchOver"})
        client.senderRules().Allow(kMatchControllerViewID, call, realtime::Right::Master);
    // Whichever device first sees a fighter at 0 health announces its death.
    client.senderRules().Allow(0, "Dead", realtime::Right::AnyMember);
}

json::Bytes RealtimeConventions::WeaponToByteArray(const WeaponRecord* weapon) {
    if (!weapon) return {};
    // The visitor encodes whichever record the variant holds. The receiver needs the weapon type
    // beside these bytes, because ByteArrayToWeapon picks the record to decode by it.
    return std::visit([](const auto& record) { return Master::ObjectToByteArray(record); }, *weapon);
}

std::optional<RealtimeConventions::WeaponRecord> RealtimeConventions::ByteArrayToWeapon(
    GameContrants::WeaponTypes type, std::span<const std::uint8_t> bytes) {
    // A type other than these two falls through to the empty result, just as a failed decode does,
    // so a caller cannot tell the two apart.
    switch (type) {
        case GameContrants::WeaponTypes::Gun:
            if (auto gun = Master::ByteArrayToObject<GunDataController::GunData>(bytes))
                return WeaponRecord(*gun);
            break;
        case GameContrants::WeaponTypes::SecondWeapon:
            if (auto weapon = Master::ByteArrayToObject<SecondWeaponDataController::SecondWeaponData>(bytes))
                return WeaponRecord(*weapon);
            break;
    }
    return std::nullopt;
}

std::optional<CharacterDataController::CharacterDataInMatch> RealtimeConventions::ByteArrayToCharacter(
    std::span<const std::uint8_t> bytes) {
    return Master::ByteArrayToObject<CharacterDataController::CharacterDataInMatch>(bytes);
}
