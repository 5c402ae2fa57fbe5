/*
 * Each test builds one kind of row or pop-up, hands it fighter data and reads back texts, colours,
 * sprite paths and active flags. The results row and the room row are given a record, the
 * scoreboard row an id that it resolves to a fighter of the match, and the in-game row the fighter
 * itself. Fighters from AddFighter land in the match's ListPlayer, and a fighter's position there
 * decides its medal, so the order of adding matters. Time moves only through RunFor, which the
 * pop-ups and the in-game row need to expire or refresh.
 */
#include <gtest/gtest.h>

#include "ScreensTest.h"
#include "match/controller/MatchController.h"
#include "match/screens/PlayerRows.h"

namespace {

using screenstest::ScreensTest;
using Role = MatchController::PlayerRole;
using Record = CharacterDataController::CharacterDataInMatch;

class PlayerRowsTest : public ScreensTest {
protected:
    PlayerRowsTest() {
        // Registered before a row is set, because the tests compare the sprite paths that the rows
        // end up with.
        for (const char* sprite : {"CharacterSkin_03_Icon", "achievement_rank_4_icon", "us"})
            world().resources().RegisterSprite(sprite);
    }

    ListPlayerInMatchOverItem* MatchOverRow() {
        return world().Instantiate("ListPlayerInMatchOverItem")->GetComponent<ListPlayerInMatchOverItem>();
    }
    ListPlayerInGameMatchItem* InGameRow() {
        return world().Instantiate("ListPlayerInGameMatchItem")->GetComponent<ListPlayerInGameMatchItem>();
    }
    // Kills is written through the Stats pointer, so a default-built record has to arrive with a
    // Stats object already in place.
    static Record RecordOf(const std::string& id, int kills) {
        Record r;
        r.ID = id;
        r.Name = "Ann";
        r.CharacterSkinID = "CharacterSkin_03";
        r.AchievementRank = 4;
        r.CountryCode = "US";
        r.Stats->Kills = kills;
        return r;
    }
};

TEST_F(PlayerRowsTest, AResultsRowShowsTheRecordInItsRoleColour) {
    const std::pair<Role, engine::Color> cases[] = {
        {Role::Me, {1, 0.9215686f, 0.0156863f, 1}},
        {Role::Teammate, {0, 1, 0, 1}},
        {Role::Enemy, {1, 0, 0, 1}},
    };
    for (const auto& [role, colour] : cases) {
        ListPlayerInMatchOverItem* row = MatchOverRow();
        // The three unequal channels show that Set and SetNoPlayer touch the alpha alone: red,
        // green and blue must come back as 0.2, 0.3 and 0.4, with 150/255 for a filled row and
        // 60/255 for an empty one.
        row->bg->set_color({0.2f, 0.3f, 0.4f, 1});
        row->Set(RecordOf("P1", 3), role);
        EXPECT_EQ(row->playerName->text(), "Ann");
        EXPECT_EQ(row->playerName->color(), colour);
        EXPECT_EQ(row->killCount->text(), "3");
        EXPECT_EQ(row->characterIcon->sprite().path(), "CharacterSkin_03_Icon");
        EXPECT_EQ(row->achievementRankIcon->sprite().path(), "achievement_rank_4_icon");
        EXPECT_EQ(row->countryIcon->sprite().path(), "us");  // the code in lower case
        EXPECT_TRUE(row->mainRoot->activeSelf());
        EXPECT_FALSE(row->noPlayer->gameObject()->activeSelf());
        EXPECT_EQ(row->bg->color(), (engine::Color{0.2f, 0.3f, 0.4f, 150.0f / 255.0f}));

        // Called on a row that has just been filled, so both roots have to flip back; a row can be
        // emptied after use.
        row->SetNoPlayer();
        EXPECT_FALSE(row->mainRoot->activeSelf());
        EXPECT_TRUE(row->noPlayer->gameObject()->activeSelf());
        EXPECT_EQ(row->bg->color(), (engine::Color{0.2f, 0.3f, 0.4f, 60.0f / 255.0f}));
    }
}

// The medal: places 1 and 2 of fighters with kills, the second only in a match of six or more.
TEST_F(PlayerRowsTest, MedalsGoToTheLeaderAndToTheSecondOfABigMatch) {
    struct Case {
        int fighters;
        int index;  // of the row's fighter in ListPlayer
        int kills;
        bool medal;
        const char* sprite;
    };
    // The place is the position in ListPlayer, not a ranking by kills. The others have 1 kill
    // each, so in {6, 1, 3} the fighter at index 1 leads on kills and still gets icon_rank_2; in
    // {5, 1, 3} the same fighter gets nothing, as five fighters are too few for a second medal.
    const Case cases[] = {
        {5, 0, 4, true, "icon_rank_1"}, {5, 0, 0, false, ""}, {5, 1, 3, false, ""},
        {6, 1, 3, true, "icon_rank_2"}, {6, 2, 2, false, ""}, {6, 1, 0, false, ""},
    };
    for (const Case& c : cases) {
        // Fighters left from the previous case would change both the size of the match and the
        // positions.
        match->ListPlayer.clear();
        for (int i = 0; i < c.fighters; ++i)
            AddFighter("F" + std::to_string(i), 1, i == c.index ? c.kills : 1);
        // The row receives a copy, so it can't recognise its fighter in ListPlayer by the address
        // of the record.
        Record record = *match->ListPlayer[static_cast<size_t>(c.index)]->data;
        ListPlayerInMatchOverItem* row = MatchOverRow();
        row->Set(record, Role::Enemy);
        EXPECT_EQ(row->rankRoot->activeSelf(), c.medal) << c.fighters << " fighters, index " << c.index;
        if (c.medal) {
            EXPECT_EQ(row->rankIcon->sprite().path(), c.sprite);
        }
    }
}

// Side 1 uses the left name and the left rank icon, side 2 the right ones, and the opposite pair
// has to be switched off. The second half checks that a row follows the fighter when its record
// object is exchanged for another.
TEST_F(PlayerRowsTest, AScoreboardRowFacesTheCentreAndFollowsAReplacedRecord) {
    CharacterControllerInMatch* bot = AddFighter("Bot", 2, 0);
    bot->data->CharacterSkinID = "CharacterSkin_03";
    bot->data->AchievementRank = 4;
    for (int side : {1, 2}) {
        ListPlayerInGameMatchItem* row = InGameRow();
        row->Set("Bot", Role::Enemy, side);
        ui::Text* shown = side == 1 ? row->txtCharacterNameLeft.get() : row->txtCharacterNameRight.get();
        ui::Text* hidden = side == 1 ? row->txtCharacterNameRight.get() : row->txtCharacterNameLeft.get();
        ui::Image* rank =
            side == 1 ? row->achievementRankLeftIcon.get() : row->achievementRankRightIcon.get();
        ui::Image* noRank =
            side == 1 ? row->achievementRankRightIcon.get() : row->achievementRankLeftIcon.get();
        EXPECT_TRUE(shown->gameObject()->activeSelf());
        EXPECT_FALSE(hidden->gameObject()->activeSelf());
        EXPECT_EQ(shown->text(), "Name Bot");
        EXPECT_EQ(shown->color(), MatchController::PlayerRoleColors[static_cast<size_t>(Role::Enemy)]);
        EXPECT_TRUE(rank->gameObject()->activeSelf());
        EXPECT_FALSE(noRank->gameObject()->activeSelf());
        EXPECT_EQ(rank->sprite().path(), "achievement_rank_4_icon");
        EXPECT_EQ(row->imgcharacterIcon->sprite().path(), "CharacterSkin_03_Icon");
        EXPECT_EQ(row->txtKilledCount->text(), "0");
        // Bot is alone and therefore first, but without a kill there is no medal.
        EXPECT_FALSE(row->rankRoot->activeSelf());
    }

    ListPlayerInGameMatchItem* row = InGameRow();
    row->Set("Bot", Role::Enemy, 1);
    auto replaced = std::make_shared<Record>(*bot->data);
    // With Stats of its own, the 4 kills below are written to the new record and can't show up
    // through the old one.
    replaced->Stats = std::make_shared<StatsDataController::StatsInMatch>();
    replaced->Stats->Kills = 4;
    bot->data = replaced;
    // SetInfo has to fetch the record from the fighter again: the pointer kept from Set still
    // leads to the old one with 0 kills. With 4 kills in first place the medal appears too.
    row->SetInfo();
    EXPECT_EQ(row->characterData, replaced);
    EXPECT_EQ(row->txtKilledCount->text(), "4");
    EXPECT_TRUE(row->rankRoot->activeSelf());
}

TEST_F(PlayerRowsTest, KillPopUpsShowTheirNumbersAndGoAfterFourSeconds) {
    auto* kill = world().Instantiate("KilledEnemyAlert")->GetComponent<KilledEnemyAndDeadAlert>();
    // Experience is printed with no needless decimals: 12.5 gives "12.5", while 10 further down
    // gives "10" and not "10.0".
    kill->SetKilledEnemy("Bob", 12.5f, 20);
    EXPECT_EQ(kill->assignObjects.enemyName->text(), "Bob");
    EXPECT_EQ(kill->assignObjects.expEarn->text(), "12.5");
    EXPECT_EQ(kill->assignObjects.goldEarn->text(), "20");
    auto* other = world().Instantiate("KilledEnemyAlert")->GetComponent<KilledEnemyAndDeadAlert>();
    other->SetKilledEnemy("Bob", 10, 5);
    EXPECT_EQ(other->assignObjects.expEarn->text(), "10");

    // An engine::Ref turns false once its object is destroyed, which a plain pointer could not
    // tell; the checks at the end depend on that.
    engine::Ref<KilledEnemyAndDeadAlert> death =
        world().Instantiate("WereKilledEnemyAlert")->GetComponent<KilledEnemyAndDeadAlert>();
    death->SetDead("Eve");
    EXPECT_EQ(death->assignObjects.enemyName->text(), "Eve");
    // The death pop-up has no experience text, so SetDead must manage with that field empty.
    EXPECT_FALSE(death->assignObjects.expEarn);
    // The two runs bracket the four seconds: still there at 3.8, gone by 4.2.
    RunFor(3.8f);
    EXPECT_TRUE(death);
    RunFor(0.4f);
    EXPECT_FALSE(death);
}

TEST_F(PlayerRowsTest, TheRowsNothingCreatesFillThemselves) {
    // These components are put on bare objects, so the test itself assigns the widgets it reads.
    engine::GameObject* go = world().CreateGameObject("Row");
    auto* room = go->AddComponent<ListPlayerInRoomItem>();
    room->txtPlayerName = go->AddComponent<ui::Text>();
    Record record = RecordOf("P1", 0);
    room->Set(record, {0, 1, 0, 1});
    EXPECT_EQ(room->txtPlayerName->text(), "Ann");
    EXPECT_EQ(room->txtPlayerName->color(), (engine::Color{0, 1, 0, 1}));

    CharacterControllerInMatch* bot = AddFighter("Bot", 1, 2);
    bot->data->Stats->Dead = 5;
    bot->data->CurrentHealth = 50;
    bot->data->MaxHealth = 200;
    engine::GameObject* live = world().CreateGameObject("Live");
    auto* item = live->AddComponent<ListPlayersItemInGameplay>();
    item->KDATxt = world().CreateGameObject("KDA")->AddComponent<ui::Text>();
    item->healthBarImg = world().CreateGameObject("Health")->AddComponent<ui::Image>();
    item->Set(bot, 7, "ignored");
    // Set alone writes no text; the row fills itself as time passes. After 0.15 s it shows "2/5",
    // kills over deaths, and a health fill of 50 / 200 = 0.25.
    EXPECT_EQ(item->KDATxt->text(), "");
    RunFor(0.15f);
    EXPECT_EQ(item->KDATxt->text(), "2/5");
    EXPECT_FLOAT_EQ(item->healthBarImg->fillAmount(), 0.25f);
    bot->data->Stats->Kills = 3;
    // Set is not called again: a changed kill count has to reach the text by the row's own
    // refresh, within 0.2 s.
    RunFor(0.2f);
    EXPECT_EQ(item->KDATxt->text(), "3/5");
}

}  // namespace
