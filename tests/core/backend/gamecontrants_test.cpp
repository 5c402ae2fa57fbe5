#include <gtest/gtest.h>

#include "core/backend/GameContrants.h"
#include "platform/json/Json.h"

namespace {

TEST(GameContrantsTest, ColourValuesAndHexTexts) {
    EXPECT_EQ(GameContrants::Colors::Green, engine::Color(0.0f, 0.8666667f, 0.21960784f, 1.0f));
    EXPECT_EQ(GameContrants::Colors::Red, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(GameContrants::Colors::Yellow, engine::Color(1.0f, 0.972549f, 0.0f, 1.0f));
    EXPECT_EQ(GameContrants::Colors::Green_Hex, "#00FF2CFF");
    EXPECT_EQ(GameContrants::Colors::Red_Hex, "#FF0000FF");
    EXPECT_EQ(GameContrants::Colors::Yellow_Hex, "#FFF800FF");
}

TEST(GameContrantsTest, BackendCodes) {
    EXPECT_EQ(GameContrants::Backend::GEM_CODE, "GE");
    EXPECT_EQ(GameContrants::Backend::GOLD_CODE, "GO");
    EXPECT_EQ(GameContrants::Backend::GUN_CATALOG, "GUNS");
    EXPECT_EQ(GameContrants::Backend::SWORD_CATALOG, "SWORDS");
}

struct Loadout {
    GameContrants::WeaponTypes weapon = GameContrants::WeaponTypes::SecondWeapon;
    JSON_RECORD(Loadout, JSON_FIELD(weapon))
};

TEST(GameContrantsTest, WeaponTypesAreStoredAsTheirNumbers) {
    EXPECT_EQ(json::Serialize(Loadout{}), R"({"weapon":1})");
    auto read = json::Deserialize<Loadout>(R"({"weapon":0})");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value().weapon, GameContrants::WeaponTypes::Gun);
}

}  // namespace
