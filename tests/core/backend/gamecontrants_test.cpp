/*
 * Compares shared text constants with their literal values and checks that a weapon type is
 * written to and read from JSON as its number.
 */
#include <gtest/gtest.h>

#include "core/backend/GameContrants.h"
#include "platform/json/Json.h"
#include "progression/CurrencyController.h"

namespace {

// The texts that other systems know too: the backend's currency codes and catalogues, and the rich-text
// colour tags.
TEST(GameContrantsTest, TheTextsOthersRelyOn) {
    // The value refers to the constant itself, and the name goes into the failure message to tell
    // which row differs. Both currency codes appear twice, because two classes define them and
    // must agree.
    struct Fixed {
        const char* name;
        const std::string& value;
        const char* expected;
    };
    const Fixed fixed[] = {
        {"GEM_CODE", GameContrants::Backend::GEM_CODE, "GE"},
        {"GOLD_CODE", GameContrants::Backend::GOLD_CODE, "GO"},
        {"CurrencyController::GEMCODE", CurrencyController::GEMCODE, "GE"},
        {"CurrencyController::GOLDCODE", CurrencyController::GOLDCODE, "GO"},
        {"GUN_CATALOG", GameContrants::Backend::GUN_CATALOG, "GUNS"},
        {"SWORD_CATALOG", GameContrants::Backend::SWORD_CATALOG, "SWORDS"},
        {"Green_Hex", GameContrants::Colors::Green_Hex, "#00FF2CFF"},
        {"Red_Hex", GameContrants::Colors::Red_Hex, "#FF0000FF"},
        {"Yellow_Hex", GameContrants::Colors::Yellow_Hex, "#FFF800FF"},
    };
    for (const Fixed& f : fixed) EXPECT_EQ(f.value, f.expected) << f.name;
}

// The default is SecondWeapon, stored as 1, while the test reads 0. A reader that skipped the
// field would leave 1 in place and fail the comparison with Gun.
struct Loadout {
    GameContrants::WeaponTypes weapon = GameContrants::WeaponTypes::SecondWeapon;
    JSON_RECORD(Loadout, JSON_FIELD(weapon))
};

TEST(GameContrantsTest, WeaponTypesAreStoredAsTheirNumbers) {
    EXPECT_EQ(json::Serialize(Loadout{}), R"({"weapon":1})");
    auto read = json::Deserialize<Loadout>(R"({"weapon":0})");
    // Stops the test with the parse error before value() is used on a failed result.
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value().weapon, GameContrants::WeaponTypes::Gun);
}

}  // namespace
