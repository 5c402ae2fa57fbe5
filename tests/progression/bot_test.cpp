// Bot records: scaled from the player's fighter, with weapons drawn near the player's best and kept within
// the design tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "CharacterTest.h"
#include "core/services/GeoDataController.h"
#include "platform/engine/World.h"

namespace {

using WeaponTypes = GameContrants::WeaponTypes;

class BotTest : public progressiontest::CharacterTest {
protected:
    // The fixed seed makes the draws repeat from run to run. Several tests expect both ends of a
    // range, or a whole set, to turn up, which an unseeded run could miss by chance.
    void SetUp() override {
        LoadAll();
        world().random().Seed(7);
    }

    // A reference into the design data, so a test can write a range and the next bot is drawn from
    // it with no SetData in between.
    CharacterDataController::AIBaseData& ai() { return character()->baseData.AIBaseData; }

    // The weapon ids of `count` bots.
    std::set<std::string> Guns(int count) {
        // The set folds duplicates. Comparing it with an expected set checks two things at once:
        // nothing outside the range is drawn, and everything inside it is. The count must
        // therefore be large against the number of outcomes, such as 300 draws for five guns.
        std::set<std::string> ids;
        for (int i = 0; i < count; ++i) ids.insert(character()->GetCharacterDataForAI()->EquippedGunID);
        return ids;
    }
    std::set<std::string> SecondWeapons(int count) {
        std::set<std::string> ids;
        for (int i = 0; i < count; ++i)
            ids.insert(character()->GetCharacterDataForAI()->EquippedSecondWeaponID);
        return ids;
    }

    void SetPlayerLevel(int level) {
        // Writing the stored level changes nothing computed by itself; SetData rebuilds the
        // character from it.
        character()->dataOnServer.Level = level;
        character()->SetData(true);
    }
};

TEST_F(BotTest, ABotIsANewRecordWithADrawnIdentity) {
    const std::string names = *world().resources().LoadText("Names");
    std::set<int> levels;
    for (int i = 0; i < 300; ++i) {
        const auto bot = character()->GetCharacterDataForAI();
        const int id = std::stoi(bot->ID);
        EXPECT_GE(id, 100);
        EXPECT_LE(id, 99998);
        EXPECT_FALSE(bot->Name.empty());
        EXPECT_NE(names.find(bot->Name), std::string::npos) << bot->Name;
        EXPECT_GE(bot->AchievementRank, 1);
        EXPECT_LE(bot->AchievementRank, 9);
        EXPECT_NE(skins()->GetDataByID(bot->CharacterSkinID, false), nullptr) << bot->CharacterSkinID;
        EXPECT_EQ(bot->DefaultWeapon, WeaponTypes::Gun);
        EXPECT_EQ(bot->Team, 1);
        ASSERT_TRUE(bot->ItemsHaving);
        EXPECT_TRUE(bot->ItemsHaving->empty());
        EXPECT_EQ(bot->BuffItemsUsing, nullptr);
        ASSERT_TRUE(bot->Stats);
        // A Stats object shared with the player's fighter would mix the bot's match counts with
        // the player's.
        EXPECT_NE(bot->Stats, inMatch().Stats);
        EXPECT_EQ(bot->CountryCode.size(), 2u);
        levels.insert(bot->Level);
    }
    // LevelDiff [-5, 10]: draws of -5 to 0 give level 1, the highest draw level 10.
    EXPECT_EQ(*levels.begin(), 1);
    // The upper end of LevelDiff is left out of the draw: the highest difference is 9, and 1 + 9 =
    // 10.
    EXPECT_EQ(*levels.rbegin(), 10);
}

TEST_F(BotTest, StatsScaleByTheLevelDifference) {
    struct Case {
        std::vector<int> levelDiff;
        int level;
        float factor;
    };
    // Each level of difference is worth 5 percent: 4 gives 1.2, 3 gives 1.15. The level stops at 1
    // but the factor does not: -5 gives 1 - 5 = -4, shown as level 1, while the stats still fall
    // to 0.75.
    const Case cases[] = {
        {{4, 5}, 5, 1.2f},
        {{-5, -4}, 1, 0.75f},
        {{3, 3}, 4, 1.15f},  // equal ends: the difference is the first
        {{}, 1, 1.0f},       // no range: no difference
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ai().LevelDiff = c.levelDiff;
        const auto bot = character()->GetCharacterDataForAI();
        EXPECT_EQ(bot->Level, c.level);
        EXPECT_FLOAT_EQ(bot->MaxHealth, 200 * c.factor);
        EXPECT_FLOAT_EQ(bot->CurrentHealth, 200 * c.factor);
        EXPECT_FLOAT_EQ(bot->Armor, 200 * c.factor);
        EXPECT_FLOAT_EQ(bot->MoveSpeed, 7 * c.factor);
        EXPECT_FLOAT_EQ(bot->Dodge, 2 * c.factor);
    }
}

TEST_F(BotTest, GunsAreDrawnNearThePlayersBestAndWithinTheTable) {
    EXPECT_EQ(Guns(200), (std::set<std::string>{"Gun_01", "Gun_02", "Gun_03"}));  // a level-1 player

    // With the same GunIndex a level-1 player met guns up to Gun_03, so the player's level moves
    // the range.
    SetPlayerLevel(5);
    // The best owned gun is Gun_02: from max(2 - 2, 1) up to 1 + 4.
    EXPECT_EQ(Guns(300), (std::set<std::string>{"Gun_01", "Gun_02", "Gun_03", "Gun_04", "Gun_05"}));
    struct Case {
        std::vector<int> gunIndex;
        std::string only;
    };
    // The low end counts from the best owned gun, number 2: 2 + 7 = 9 and 2 + 10 = 12. Each case
    // narrows the range to one gun, so thirty draws are enough.
    const Case cases[] = {
        {{7, 0}, "Gun_09"},
        {{10, 0}, "Gun_12"},
        {{20, 4}, "Gun_12"},   // the table ends at 12
        {{-2, -5}, "Gun_01"},  // the low end never passes the high end
    };
    for (const Case& c : cases) {
        ai().GunIndex = c.gunIndex;
        EXPECT_EQ(Guns(30), std::set<std::string>{c.only});
    }
}

TEST_F(BotTest, SecondWeaponsAreSwordsOrAxesUpToTheSixth) {
    // The best owned is number 1: from 1 up to 1 + 2.
    EXPECT_EQ(SecondWeapons(300),
              (std::set<std::string>{"Sword_01", "Sword_02", "Sword_03", "Axe_01", "Axe_02", "Axe_03"}));
    // 1 + 10 = 11 is held to the sixth weapon, and both kinds are still drawn.
    ai().SecondWeaponIndex = {10, 2};
    EXPECT_EQ(SecondWeapons(60), (std::set<std::string>{"Sword_06", "Axe_06"}));
}

TEST_F(BotTest, ABotTakesThePlayersCountryOrOneOfTheList) {
    GeoDataController::Instance()->geoData.countryCode = "ZZ";  // in no list
    // The country reaches the bots through the computed character, so it has to be rebuilt after
    // the change.
    character()->SetData(true);
    int players = 0;
    for (int i = 0; i < 220; ++i)
        if (character()->GetCharacterDataForAI()->CountryCode == "ZZ") ++players;
    // Five in eleven, give or take.
    EXPECT_GT(players, 60);
    // 220 × 5 / 11 = 100 is the expected count; the bounds leave 40 on either side for chance.
    EXPECT_LT(players, 140);

    GeoDataController::Instance()->geoData.countryCode = "";
    character()->SetData(true);
    // With no player country a bot still gets a two-letter code, not the empty one.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(character()->GetCharacterDataForAI()->CountryCode.size(), 2u);
}

}  // namespace
