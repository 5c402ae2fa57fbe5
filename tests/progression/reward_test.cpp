/*
 * Checks how RewardDataController turns reward ids into grants, dialogs and signals. An id first
 * decides a kind, GotRewards then passes the quantity on to the controller that owns that kind,
 * and the optional congratulation dialog starts a chain of level-up and gift pack dialogs. Random
 * tables, kill rewards and the saved record are checked beside that path. The tests read the
 * results back from the owning controllers, so Load has to run first, and the dialog tests run
 * frames because the dialogs open and close over time.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CharacterTest.h"
#include "core/ui/CongratulationDialog.h"
#include "live/OpenGiftPackDialog.h"
#include "progression/RewardDataController.h"

namespace {

using Rewards = RewardDataController;
using Reward = Rewards::RewardData;
using Kind = Rewards::RewardKind;
using Type = CongratulationDialog::Type;

// Adds dialog lookup to the character fixture. The helpers search the world again on each call and
// keep no pointers, because dialogs are destroyed and replaced while a test runs.
class RewardTest : public progressiontest::CharacterTest {
protected:
    Rewards* rewards() { return Rewards::Instance(); }

    // Brings up the other controllers before the reward controller, which hands its grants to
    // them.
    void Load(const std::map<std::string, std::string>& stored = {}) {
        LoadAll(stored);
        ASSERT_TRUE(LoadOne<Rewards>(*this).completed);
    }

    // The congratulation dialogs showing now, oldest first.
    std::vector<CongratulationDialog*> Congratulations() {
        // A closed dialog can still be found until its destruction is carried out, so pending ones
        // are left out, as are dialogs that exist but have not been shown yet. Sorting by show
        // sequence makes the order independent of the search.
        std::vector<CongratulationDialog*> open;
        for (auto* d : world().FindObjectsOfType<CongratulationDialog>())
            if (!d->gameObject()->IsPendingDestroy() && d->isShowing) open.push_back(d);
        std::sort(open.begin(), open.end(),
                  [](auto* a, auto* b) { return a->showSequence() < b->showSequence(); });
        return open;
    }
    OpenGiftPackDialog* GiftPackDialog() {
        for (auto* d : world().FindObjectsOfType<OpenGiftPackDialog>())
            if (!d->gameObject()->IsPendingDestroy()) return d;
        return nullptr;
    }
    // Closes the one congratulation dialog showing, as the player does.
    void CloseCongratulation() {
        // Waits for exactly one dialog, so two open at once fail here instead of one being closed
        // at random. The half second afterwards gives the close, and whatever follows it, time to
        // happen.
        ASSERT_TRUE(RunUntil([&] { return Congratulations().size() == 1; }));
        Congratulations().front()->Close();
        RunFor(0.5f);
    }
    int GunFrags(const std::string& id) { return guns()->GetGunFrags(id); }
};

TEST_F(RewardTest, TheIdGrammarDecidesTheKindInItsOrder) {
    Load();
    // Many ids share a beginning, so the order of the tests inside KindOf matters:
    // "GunFragsBoxID_01" also starts like frags and like a gun, yet must come out as a box.
    // "Golden" shows that Gold is matched as a whole id and not as a prefix.
    const std::pair<const char*, Kind> cases[] = {
        {"Gold", Kind::Gold},
        {"Gem", Kind::Gem},
        {"Golden", Kind::Nothing},
        {"BuffItem_EXP", Kind::BuffItem},
        {"Item_Bomb", Kind::Item},
        {"MiniGameTicket", Kind::Ticket},
        {"EXP", Kind::EXP},
        {"GiftPack_02", Kind::GiftPack},
        {"CharacterSkin_01", Kind::CharacterSkin},
        {"GunFragsBoxID_01", Kind::GunFragsBox},
        {"GunFrags_Gun_01", Kind::GunFrags},
        {"Gun_01", Kind::Gun},
        {"SecondWeaponFragsBoxID_01", Kind::SecondWeaponFragsBox},
        {"SecondWeaponFrags_Sword_01", Kind::SecondWeaponFrags},
        {"Sword_01", Kind::SecondWeapon},
        {"Axe_01", Kind::SecondWeapon},
        {"Gemstone_Main_Damage_1_-1", Kind::Gemstone},
        {"GemstoneChest_01", Kind::Gemstone},
        {"Nothing_01", Kind::Nothing},
    };
    for (const auto& [id, kind] : cases) EXPECT_EQ(Rewards::KindOf(id), kind) << id;
    EXPECT_EQ(Rewards::WeaponIDOfFrags("GunFrags_Gun_01"), "Gun_01");
    EXPECT_EQ(Rewards::WeaponIDOfFrags("SecondWeaponFrags_Axe_03"), "Axe_03");
    // With no weapon part after the frags word the answer is an empty string.
    EXPECT_EQ(Rewards::WeaponIDOfFrags("GunFrags"), "");
}

TEST_F(RewardTest, AGrantReachesEveryController) {
    Load();
    // The player already owns things after loading, so the amounts are noted first and the checks
    // look at the difference.
    const int gold = currency()->Gold();
    const int gems = currency()->Gem();
    const int frags = GunFrags("Gun_03");
    const int exp = character()->dataOnServer.EXP;
    const size_t stacks = gemstones()->dataOnServer.ListGemstone.size();
    // One list covers twelve entries of different kinds, ending with an unknown id that must be
    // passed over without disturbing the others.
    rewards()->GotRewards({{"Gold", 100},
                           {"Gem", 5},
                           {"BuffItem_Gold", 2},
                           {"Item_Bomb", 3},
                           {"GunFrags_Gun_03", 4},
                           {"Gun_05", 1},
                           {"SecondWeaponFrags_Axe_02", 2},
                           {"Sword_03", 1},
                           {"CharacterSkin_02", 1},
                           {"Gemstone_Main_Damage_1_-1", 3},
                           {"EXP", 10},
                           {"Nothing_01", 7}},
                          false);
    RunFor(1);
    EXPECT_EQ(currency()->Gold(), gold + 100);
    EXPECT_EQ(currency()->Gem(), gems + 5);
    EXPECT_EQ(Balance("GO"), gold + 100);
    EXPECT_EQ(items()->GetBuffItemDataByID("BuffItem_Gold", false)->Quantity, 2);
    EXPECT_EQ(items()->GetItemDataByID("Item_Bomb", false)->Quantity, 3);
    EXPECT_EQ(GunFrags("Gun_03"), frags + 4);
    EXPECT_TRUE(guns()->GetGunDataByID("Gun_05", false)->IsUnlocked);
    EXPECT_EQ(secondWeapons()->GetSecondWeaponFrags("Axe_02"), 2);
    EXPECT_TRUE(secondWeapons()->GetSecondWeaponDataByID("Sword_03", false)->IsUnlocked);
    const auto& skinList = skins()->dataOnServer.ListCharacterSkin;
    EXPECT_TRUE(std::any_of(skinList.begin(), skinList.end(),
                            [](const auto& s) { return s.CharacterSkinID == "CharacterSkin_02"; }));
    // One gemstone per entry, whatever its quantity.
    ASSERT_EQ(gemstones()->dataOnServer.ListGemstone.size(), stacks + 1);
    // The entry asked for 3, but the list grows by one gemstone with quantity 1.
    EXPECT_EQ(gemstones()->dataOnServer.ListGemstone.back().Quantity, 1);
    EXPECT_EQ(character()->dataOnServer.EXP, exp + 10);
    EXPECT_TRUE(Congratulations().empty());  // no dialog was asked for
}

TEST_F(RewardTest, AFragsBoxGrantsItsFirstRollAndTheDialogShowsTheFrags) {
    Load();
    const std::vector<Reward> design{{"GunFragsBoxID_01", 1}};
    std::vector<Reward> handed = design;
    int before = 0;
    // The box may roll frags of any of these five guns, so the sum over all five is compared and
    // the test holds whatever the roll.
    for (int n = 1; n <= 5; ++n) before += GunFrags("Gun_0" + std::to_string(n));
    CongratulationDialog* dialog = rewards()->GotRewards(handed, true);
    EXPECT_EQ(handed[0].RewardID, "GunFragsBoxID_01");  // the caller's list stays as it was
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->type, Type::GotWeaponFrags);
    ASSERT_TRUE(dialog->listReward && dialog->listReward->size() == 1);
    // The dialog must show the rolled frags and not the box. If it shows 4 frags of Gun_02, the
    // sum must have risen by exactly 4, which proves that the grant and the display use the same
    // roll.
    const Reward shown = dialog->listReward->front();
    EXPECT_EQ(shown.RewardID.rfind("GunFrags_Gun_0", 0), 0u) << shown.RewardID;
    int after = 0;
    for (int n = 1; n <= 5; ++n) after += GunFrags("Gun_0" + std::to_string(n));
    EXPECT_EQ(after, before + shown.Quantity);
}

TEST_F(RewardTest, TheFirstRewardDecidesTheDialogKind) {
    Load();
    struct Case {
        std::vector<Reward> list;
        Type type;
    };
    // Only the first entry counts: the first case also holds frags and a gemstone, but Gold leads
    // and gives the general dialog. An empty list falls back to that general dialog too.
    const Case cases[] = {
        {{{"Gold", 10}, {"GunFrags_Gun_01", 1}, {"Gemstone_Main_Damage_1_-1", 1}}, Type::GotReward},
        {{{"SecondWeaponFrags_Sword_01", 2}}, Type::GotWeaponFrags},
        {{{"Gemstone_Main_Damage_1_-1", 1}}, Type::GotGemstone},
        {{}, Type::GotReward},
    };
    for (const Case& c : cases) {
        CongratulationDialog* dialog = rewards()->GotRewards(c.list, true);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->type, c.type);
        // Closed at once so that the next case does not start with this dialog still open.
        dialog->CloseImmediately();
    }
}

TEST_F(RewardTest, ALevelUpAndGiftPacksFollowTheCongratulationInTurn) {
    Load();
    const int level = character()->dataOnServer.Level;
    // The EXP is enough to raise the level, and the quantities make 3 + 1 = 4 packs, so all three
    // stages of the chain occur in one grant.
    rewards()->GotRewards({{"EXP", 150}, {"GiftPack_01", 3}, {"GiftPack_03", 1}}, true);
    ASSERT_GT(character()->dataOnServer.Level, level);
    // Also waits for the opening to complete, so the check that no pack dialog exists yet is made
    // while the first dialog is fully open.
    ASSERT_TRUE(
        RunUntil([&] { return Congratulations().size() == 1 && Congratulations()[0]->isOpenCompleted; }));
    EXPECT_EQ(Congratulations()[0]->type, Type::GotReward);
    EXPECT_FALSE(GiftPackDialog());

    CloseCongratulation();
    ASSERT_EQ(Congratulations().size(), 1u);
    EXPECT_EQ(Congratulations()[0]->type, Type::LevelUp);
    EXPECT_EQ(Congratulations()[0]->assignObjects.levelUpPanel.level->text(),
              std::to_string(character()->currentCharacterData.Level));
    EXPECT_FALSE(GiftPackDialog());

    CloseCongratulation();
    std::vector<std::string> opened;
    // For each pack the opening dialog appears, goes away by itself and leaves one congratulation
    // with the contents. The next pack comes only after that is closed. The id is noted while the
    // pack dialog still exists.
    for (int pack = 0; pack < 4; ++pack) {
        ASSERT_TRUE(RunUntil([&] { return GiftPackDialog() != nullptr; }, 100)) << pack;
        opened.push_back(GiftPackDialog()->giftPackID);
        ASSERT_TRUE(
            RunUntil([&] { return GiftPackDialog() == nullptr && Congratulations().size() == 1; }, 200));
        // A dialog without a list counts as empty here, so a missing list fails in the same way as
        // an empty one.
        EXPECT_EQ(Congratulations()[0]->listReward.value_or(std::vector<Reward>{}).empty(), false);
        CloseCongratulation();
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"GiftPack_01", "GiftPack_01", "GiftPack_01", "GiftPack_03"}));
    // Three more seconds show that no fifth pack follows.
    RunFor(3);
    EXPECT_FALSE(GiftPackDialog());
    EXPECT_TRUE(Congratulations().empty());
}

TEST_F(RewardTest, WithoutTheDialogThePacksOpenTwoSecondsLater) {
    Load();
    rewards()->GotRewards({{"GiftPack_02", 1}}, false);
    // Just short of two seconds nothing may be open yet; the wait below then allows ample time for
    // the pack to appear.
    RunFor(1.9f);
    EXPECT_FALSE(GiftPackDialog());
    EXPECT_TRUE(Congratulations().empty());
    ASSERT_TRUE(RunUntil([&] { return GiftPackDialog() != nullptr; }, 10));
    EXPECT_EQ(GiftPackDialog()->giftPackID, "GiftPack_02");
}

TEST_F(RewardTest, RollsOfNothingGrantNothing) {
    Load();
    Rewards::RandomRewardData table;
    table.NumberOfRewards = {2};
    table.ListRewardDetail = {{"Gold", 50, {10}}, {"Gem", 50, {1}}};
    // A negative count gives nothing, while 0 means the table's own number, here 2.
    EXPECT_TRUE(Rewards::GetRandomRewards(table, -1).empty());
    EXPECT_EQ(Rewards::GetRandomRewards(table, 0).size(), 2u);
    // The rolls are random, so they are repeated fifty times to make a stray id likely to show up.
    for (int i = 0; i < 50; ++i)
        for (const Reward& r : Rewards::GetRandomRewards(table, 3))
            EXPECT_TRUE(r.RewardID == "Gold" || r.RewardID == "Gem");

    Rewards::RandomRewardData empty;
    EXPECT_TRUE(Rewards::GetRandomRewards(empty, 0).empty());
    EXPECT_TRUE(Rewards::GetRandomRewards(empty, 3).empty());

    // Every in-match item excluded.
    auto energy = std::make_shared<ItemDataController::ItemBaseData>();
    // The item list is replaced by this single entry, which the roll does not hand out. That
    // leaves nothing to choose from, and five rolls must end with an empty list.
    energy->ID = "Item_Energy";
    items()->baseData.listItem = {energy};
    Rewards::RandomRewardData items;
    items.ListRewardDetail = {{"Item", 100, {1}}};
    EXPECT_TRUE(Rewards::GetRandomRewards(items, 5).empty());

    EXPECT_EQ(rewards()->GetGiftPackRewards("GiftPack_03").size(), 3u);
    EXPECT_TRUE(rewards()->GetGiftPackRewards("GiftPack_99").empty());
    EXPECT_TRUE(log().Contains("no gift pack \"GiftPack_99\""));
}

TEST_F(RewardTest, KillRewardsFollowTheLevelDifference) {
    Load();
    // The enemy is 3 levels higher, which adds 30 percent: 10 becomes 13 EXP and 20 becomes 26
    // gold. A weaker enemy does not lower the base of 10, and a gap of 49 levels stops at double.
    EXPECT_FLOAT_EQ(rewards()->GetEXPKilledEnemy(3, 6), 13);
    EXPECT_EQ(rewards()->GetGoldKilledEnemy(3, 6), 26);
    EXPECT_FLOAT_EQ(rewards()->GetEXPKilledEnemy(6, 3), 10);
    EXPECT_EQ(rewards()->GetGoldKilledEnemy(6, 6), 20);
    EXPECT_FLOAT_EQ(rewards()->GetEXPKilledEnemy(1, 50), 20);  // capped
    EXPECT_EQ(rewards()->GetGoldKilledEnemy(1, 50), 40);
    // Level 0 gives 0, not the plain 12. At level 5 the bonus is 50 percent, so 12 becomes 18, and
    // the bonus stops at double, so 100 becomes 200.
    EXPECT_FLOAT_EQ(rewards()->GetEXPKilledZombie(12, 0), 0);
    EXPECT_FLOAT_EQ(rewards()->GetEXPKilledZombie(12, 5), 18);       // 10 percent per level
    EXPECT_FLOAT_EQ(rewards()->GetEXPKilledZombie(100, 1000), 200);  // capped

    rewards()->EarnEXP(13);
    rewards()->EarnGold(26);
    EXPECT_FLOAT_EQ(rewards()->currentRewardInMatch.EXPEarned, 13);
    EXPECT_FLOAT_EQ(rewards()->currentRewardInMatch.GoldEarned, 26);

    const std::vector<Reward> list{{"Gold", 100}, {"Gem", 5}};
    // The last argument decides whether the quantity must match as well: {"Gold", 1} is found in a
    // list holding 100 Gold by id alone, but not when the amount counts.
    EXPECT_TRUE(Rewards::CheckRewardInListReward(list, {"Gold", 1}, false));
    EXPECT_FALSE(Rewards::CheckRewardInListReward(list, {"Gold", 1}, true));
    EXPECT_TRUE(Rewards::CheckRewardInListReward(list, {"Gem", 5}, true));
    EXPECT_FALSE(Rewards::CheckRewardInListReward(list, {"EXP", 5}, false));
}

TEST_F(RewardTest, FirstPlayWritesAnEmptyRecord) {
    Load();
    EXPECT_EQ(Stored("RewardData_2.0"), "{}");
    ASSERT_EQ(rewards()->baseData.trainingRewards.size(), 4u);
    EXPECT_EQ(rewards()->baseData.giftPackRewards.listGiftPack.size(), 3u);
}

// A screen that only listens.
class Listener : public engine::Component {
    ENGINE_CLASS(Listener, engine::Component)
};

// The screens that show what a grant changed hear it: each kind of grant raises its own signal once.
TEST_F(RewardTest, AGrantTellsTheScreensOfWhatItChanged) {
    Load();
    engine::GameObject* screen = world().CreateGameObject("Screen");
    auto* listener = screen->AddComponent<Listener>();
    int character = 0, gunsGranted = 0, weaponsGranted = 0, gunFrags = 0;
    // The listener component is handed over as the receiver of each connection, so it has to exist
    // before connecting.
    RewardDataController::characterGranted->Connect(listener, [&](Listener*) { ++character; });
    GunDataController::granted->Connect(listener, [&](Listener*) { ++gunsGranted; });
    SecondWeaponDataController::granted->Connect(listener, [&](Listener*) { ++weaponsGranted; });
    GunDataController::fragsChanged->Connect(listener, [&](Listener*) { ++gunFrags; });
    struct Case {
        Reward reward;
        int character, guns, weapons, frags;
    };
    // Gun frags raise two signals, the general gun one and the frags one, while a whole gun raises
    // only the first. EXP and a skin share the character signal, and Gold raises none of the four.
    const Case cases[] = {{{"Gold", 10}, 0, 0, 0, 0},
                          {{"EXP", 10}, 1, 0, 0, 0},
                          {{"CharacterSkin_03", 1}, 1, 0, 0, 0},
                          {{"GunFrags_Gun_04", 3}, 0, 1, 0, 1},
                          {{"Gun_05", 1}, 0, 1, 0, 0},
                          {{"SecondWeaponFrags_Axe_02", 2}, 0, 0, 1, 0}};
    for (const Case& c : cases) {
        character = gunsGranted = weaponsGranted = gunFrags = 0;
        // The counters are read without running a frame, so the signals must be raised inside the
        // call itself.
        rewards()->GotRewards({c.reward}, false);
        EXPECT_EQ(character, c.character) << c.reward.RewardID;
        EXPECT_EQ(gunsGranted, c.guns) << c.reward.RewardID;
        EXPECT_EQ(weaponsGranted, c.weapons) << c.reward.RewardID;
        EXPECT_EQ(gunFrags, c.frags) << c.reward.RewardID;
    }
}

}  // namespace
