// The game's own records as they arrive from outside: the players' saved records and the design tables as
// JSON (from the backend), the fighters' and weapons' records as byte arrays (from other devices). Any
// input reads as an error or as a record that writes back the same.
#include <cstdint>
#include <span>
#include <string_view>

#include "RoundTrip.h"
#include "progression/CharacterDataController.h"
#include "progression/GunDataController.h"
#include "progression/ItemDataController.h"
#include "progression/SecondWeaponDataController.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzzcheck::JsonRoundTrip<CharacterDataController::DataOnServer>(text);
    fuzzcheck::JsonRoundTrip<CharacterDataController::BaseData>(text);
    fuzzcheck::JsonRoundTrip<GunDataController::DataOnServer>(text);
    fuzzcheck::JsonRoundTrip<SecondWeaponDataController::SecondWeaponDataOnServer>(text);
    fuzzcheck::JsonRoundTrip<ItemDataController::ItemDataOnServer>(text);
    const std::span<const std::uint8_t> bytes(data, size);
    fuzzcheck::BytesRoundTrip<CharacterDataController::CharacterDataInMatch>(bytes);
    fuzzcheck::BytesRoundTrip<GunDataController::GunData>(bytes);
    fuzzcheck::BytesRoundTrip<SecondWeaponDataController::SecondWeaponData>(bytes);
    return 0;
}
