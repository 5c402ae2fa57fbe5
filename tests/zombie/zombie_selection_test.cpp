// The zombie level and difficulty selection: the detail, the locks, the energy test, the shop's Go, the team
// search and the hand-over to the level scene.
#include "arsenal/FragsIcon.h"
#include "arsenal/GemstoneIcon.h"
#include "core/framework/Extension.h"
#include "core/framework/LoadScene.h"
#include "core/ui/LoadingAlertDialog.h"
#include "core/ui/UiResources.h"
#include "live/ShopDialog.h"
#include "platform/engine/Transform.h"
#include "zombie/ZombieLevelSelectionButton.h"
#include "zombie/ZombieMatchSelectionDialog.h"
#include "zombie/ZombieTest.h"

namespace zombietest {
namespace {

// Builds on the match fixture and adds what the dialogs need: the UI templates, the shop, a second
// level and a character of level 4. The tests change the level table first and open the dialog
// afterwards, since the dialog fills its detail from that table.
class ZombieSelectionTest : public ZombieMatchTest {
protected:
    void SetUp() override {
        // The base set-up has to succeed first: the lines below use its world and its level table
        // without testing them.
        ASSERT_NO_FATAL_FAILURE(ZombieMatchTest::SetUp());
        RegisterUiResources();
        ShopDialog::Register(world().resources());
        // A second level after the City, as the shipped table lists them.
        auto& table = *ZombieMatchDataController::Instance()->baseData;
        // Copying the level copies its details too, as they are held by value. A later change
        // through DetailOf(0, ...) touches the City and leaves the Forest as it was.
        auto forest = std::make_shared<Level>(*table.ListLevelData[0]);
        forest->LevelID = "Zombie_Level_Forest";
        forest->MapID = "Map_Zombie_Forest";
        table.ListLevelData.push_back(forest);
        // Level 4 lies between the unlock levels used below: a difficulty of level 4 is open, one
        // of level 5 is locked.
        CharacterDataController::Instance()->currentCharacterData.Level = 4;
    }

    // Without an argument the dialog is shown with no parameters at all, which is a different case
    // from an empty list. The step gives it a frame before the tests look at it, and a dialog that
    // cannot be shown comes back as null.
    ZombieMatchSelectionDialog* Open(std::optional<std::vector<std::string>> parameters = std::nullopt) {
        engine::GameObject* go = DialogController::Show("ZombieMatchSelectionDialog", parameters);
        Step();
        return go ? go->GetComponent<ZombieMatchSelectionDialog>() : nullptr;
    }

    // Neither index is checked. Level 0 is the City and 1 the Forest, and the mode must still be
    // in the list: after resize(2) Mode::Hard may not be asked for.
    Detail& DetailOf(int level, Mode mode) {
        return ZombieMatchDataController::Instance()
            ->baseData->ListLevelData[static_cast<size_t>(level)]
            ->ListDetailData[static_cast<size_t>(mode)];
    }

    // Looks at the object's own flag and not at its parents', and treats an empty or destroyed
    // reference as hidden.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

    // A shop that has been closed may still be found in the world, so isShowing decides whether it
    // counts as open.
    ShopDialog* OpenShop() {
        auto* shop = world().FindObjectOfType<ShopDialog>();
        return shop && shop->isShowing ? shop : nullptr;
    }

    bool Loading(const std::string& scene) {
        auto* screen = world().FindObjectOfType<LoadScene>();
        return screen && log().Contains(scene);
    }
};

TEST_F(ZombieSelectionTest, AQuestsLevelIsSelectedWithEasyAndAnUnknownOneFallsBackToTheFirst) {
    ZombieMatchSelectionDialog* dialog = Open();
    ASSERT_TRUE(dialog);
    EXPECT_EQ("Zombie_Level_City", dialog->currentLevelData->LevelID) << "the first level without parameters";
    EXPECT_EQ(2u, dialog->listZombieLevelSelectionButtons.size());
    // Hard is chosen before closing so that the next opening has something to reset. Without this
    // the later check for Easy would pass even if the old choice were carried over.
    dialog->DifficultModeSelected(2);
    dialog->CloseImmediately();

    dialog = Open(std::vector<std::string>{"Zombie_Level_Forest"});
    EXPECT_EQ("Zombie_Level_Forest", dialog->currentLevelData->LevelID);
    EXPECT_EQ(Mode::Easy, dialog->currentDifficultMode);
    // Both borders are checked, since selecting one level must also clear the mark of the other.
    EXPECT_TRUE(dialog->listZombieLevelSelectionButtons["Zombie_Level_Forest"]
                    ->assignObjects.borderSelected->activeSelf());
    EXPECT_FALSE(dialog->listZombieLevelSelectionButtons["Zombie_Level_City"]
                     ->assignObjects.borderSelected->activeSelf());
    dialog->CloseImmediately();

    dialog = Open(std::vector<std::string>{"Zombie_Level_Moon"});
    EXPECT_EQ("Zombie_Level_City", dialog->currentLevelData->LevelID);
    EXPECT_TRUE(log().Contains("no level \"Zombie_Level_Moon\""));
}

TEST_F(ZombieSelectionTest, TheDetailShowsTheTimeAsMinutesAndSecondsWithHoursDropped) {
    struct Case {
        int limit;
        const char* shown;
    };
    // 300 s is 5 full minutes. 3600 s is one hour with no minutes or seconds beside it, so with
    // the hour dropped it reads 00:00.
    for (const Case c : {Case{300, "05:00"}, Case{3600, "00:00"}, Case{59, "00:59"}}) {
        DetailOf(0, Mode::Easy).LimitTime = c.limit;
        ZombieMatchSelectionDialog* dialog = Open();
        EXPECT_EQ(c.shown, dialog->assignObjects.levelDetail.maxTime->text()) << c.limit;
        dialog->CloseImmediately();
    }
}

TEST_F(ZombieSelectionTest, ADifficultyAboveTheCharactersLevelIsLockedAndShowsTheLevelItNeeds) {
    // The limits are inclusive: a character of level 4 may play a difficulty that unlocks at 4,
    // and is one short for 5.
    DetailOf(0, Mode::Normal).UnlockAtLevel = 5;
    DetailOf(0, Mode::Easy).UnlockAtLevel = 4;
    ZombieMatchSelectionDialog* dialog = Open();
    auto& a = dialog->assignObjects;
    ASSERT_EQ(3u, a.difficultModeButtons.size());
    EXPECT_FALSE(Shown(a.difficultModeButtons[0].lockIcon)) << "level 4 plays a difficulty of level 4";
    EXPECT_TRUE(Shown(a.difficultModeButtons[1].lockIcon));
    EXPECT_TRUE(Shown(a.buttons));
    // A locked difficulty can still be selected. The selection moves to it, but the play buttons
    // give way to the level it needs.
    dialog->DifficultModeSelected(1);
    EXPECT_FALSE(Shown(a.buttons));
    EXPECT_TRUE(a.unlockAtLevel->transform()->parent()->gameObject()->activeSelf());
    EXPECT_EQ("5", a.unlockAtLevel->text());
    EXPECT_TRUE(Shown(a.difficultModeButtons[1].activeIcon));
    EXPECT_FALSE(Shown(a.difficultModeButtons[0].activeIcon));
    // A level button resets the difficulty to Easy.
    dialog->listZombieLevelSelectionButtons["Zombie_Level_Forest"]->OnClick();
    EXPECT_EQ(Mode::Easy, dialog->currentDifficultMode);
    EXPECT_EQ("Zombie_Level_Forest", dialog->currentLevelData->LevelID);
}

TEST_F(ZombieSelectionTest, AMissingDifficultyOrOneWithoutWavesStaysLocked) {
    // This removes Hard altogether, while the next line keeps Normal but empties its waves. Both
    // must lock, whatever the character's level.
    ZombieMatchDataController::Instance()->baseData->ListLevelData[0]->ListDetailData.resize(2);
    DetailOf(0, Mode::Normal).ListZombieWave.clear();
    ZombieMatchSelectionDialog* dialog = Open();
    auto& a = dialog->assignObjects;
    EXPECT_TRUE(Shown(a.difficultModeButtons[1].lockIcon));
    EXPECT_TRUE(Shown(a.difficultModeButtons[2].lockIcon));
    for (int mode : {1, 2}) {
        dialog->DifficultModeSelected(mode);
        EXPECT_FALSE(Shown(a.buttons)) << mode;
        // Called directly although the buttons are hidden: the method itself has to refuse a
        // locked difficulty and not rely on the screen.
        dialog->GoToSolo();
        EXPECT_FALSE(OpenShop()) << mode;
    }
    EXPECT_TRUE(log().Contains("stays locked"));
}

TEST_F(ZombieSelectionTest, TheEnergyTestOpensTheShopWithExactlyEnoughAndTheEnergyDialogWithOneLess) {
    struct Case {
        bool team;
        int energy;
        bool shop;
    };
    // Solo needs 10 energy and a team 15, and having exactly that much is enough. Each pair tests
    // the limit and one below it.
    for (const Case c :
         {Case{false, 10, true}, Case{false, 9, false}, Case{true, 15, true}, Case{true, 14, false}}) {
        EnergyDataController::Instance()->dataOnServer.CurrentEnegies = c.energy;
        ZombieMatchSelectionDialog* dialog = Open();
        // The energy dialog is not registered here, so asking for it shows up as this log line.
        // The log keeps growing over the cases, hence a count before and a comparison with one
        // more.
        const size_t askedBefore = log().Count("Can not find dialog <BuyEnergyDialog>!");
        if (c.team)
            dialog->GoToFindTeam();
        else
            dialog->GoToSolo();
        Step();
        ShopDialog* shop = OpenShop();
        EXPECT_EQ(c.shop, shop != nullptr) << c.team << " " << c.energy;
        EXPECT_EQ(c.shop ? askedBefore : askedBefore + 1,
                  log().Count("Can not find dialog <BuyEnergyDialog>!"));
        if (shop) {
            EXPECT_EQ(ShopDialog::BuffItems, shop->currentTab);
            shop->CloseImmediately();
        }
        dialog->CloseImmediately();
        Step();
    }
}

TEST_F(ZombieSelectionTest, SoloGoHandsTheChoiceOverAndLoadsTheLevelBehindTheLoadingScreen) {
    ZombieMatchSelectionDialog* dialog = Open();
    dialog->DifficultModeSelected(0);
    dialog->GoToSolo();
    Step();
    ShopDialog* shop = OpenShop();
    ASSERT_TRUE(shop);
    // Go closes the shop and passes the choice on through statics, because the match controller
    // lives in another scene and cannot be handed arguments.
    shop->GoButtonOnClick();
    EXPECT_FALSE(shop->isShowing);
    EXPECT_EQ("Zombie_Level_City", *ZombieMatchController::levelID);
    EXPECT_EQ(Mode::Easy, *ZombieMatchController::difficultMode);
    EXPECT_EQ(1, *ZombieMatchController::maxPlayer);
    EXPECT_EQ(Master::GameMode::Zombie, *Master::currentGameMode);
    auto* loading = world().FindObjectOfType<LoadScene>();
    ASSERT_TRUE(loading);
    EXPECT_EQ("Easy", loading->description->text());
    // Entering costs energy once, when the match starts. If the dialog took it as well, a solo
    // match would cost 20 and not 10.
    EXPECT_EQ(40, EnergyDataController::Instance()->dataOnServer.CurrentEnegies)
        << "the match pays, not the dialog";
    // Waiting for the match controller shows that the level scene really loads and not just that
    // the loading screen appears.
    ASSERT_TRUE(RunUntil([&] { return ZombieMatchController::Find() != nullptr; }, 30 * 10));
}

TEST_F(ZombieSelectionTest, ATeamSearchCancelledBeforeTwoSecondsLoadsNothingAndCanStartAgain) {
    ZombieMatchSelectionDialog* dialog = Open();
    dialog->GoToFindTeam();
    Step();
    ASSERT_TRUE(OpenShop());
    OpenShop()->GoButtonOnClick();
    Step();
    auto* alert = world().FindObjectOfType<LoadingAlertDialog>();
    ASSERT_TRUE(alert);
    EXPECT_EQ("Finding Team...",
              Extension::GetChildByName(alert->gameObject(), "Text", true)->GetComponent<ui::Text>()->text());
    EXPECT_TRUE(dialog->isFindingTeam);
    // 1.9 s is just short of the shortest search of 2 s, so the search is certainly still open
    // when the alert is closed.
    RunFor(1.9f);
    DialogController::CloseLoadingAlertDialog();
    // 1.9 + 4 = 5.9 s is beyond the longest search of 4 s. A search that had survived the cancel
    // would have loaded the level by now.
    RunFor(4);
    EXPECT_FALSE(dialog->isFindingTeam);
    EXPECT_FALSE(world().FindObjectOfType<LoadScene>());
    // Again, to the end: found after 2 to 4 s, a team of "MaxPlayersInTeam".
    dialog->GoToFindTeam();
    Step();
    OpenShop()->GoButtonOnClick();
    // Taken right after the click, with no frame between, so the measured time is that of the
    // search alone.
    const double start = world().time().time;
    ASSERT_TRUE(RunUntil([&] { return world().FindObjectOfType<LoadScene>() != nullptr; }, 30 * 5));
    EXPECT_GE(world().time().time - start, 2 - kSlack);
    EXPECT_LE(world().time().time - start, 4 + kSlack);
    EXPECT_EQ(5, *ZombieMatchController::maxPlayer);
}

TEST_F(ZombieSelectionTest, TheRewardPreviewShowsTheLaterGunBoxsFragsAndTheGemstoneRanges) {
    auto& rewards = DetailOf(0, Mode::Easy).bonusRewardsWhenComplete.RandomPickRewards.ListRewardDetail;
    // The box 02 stands before the box 01, so the later one is told by its place in the list and
    // not by its number. The ID Gemstone_Main_1_3 carries its levels, while Gemstone_Broken does
    // not.
    rewards = {{"Gold", 50, {100}},
               {"GunFragsBoxID_02", 10, {1}},
               {"GunFragsBoxID_01", 10, {1}},
               {"Gemstone_Main_1_3", 10, {1}},
               {"Gemstone_Broken", 10, {1}}};
    ZombieMatchSelectionDialog* dialog = Open();
    engine::GameObject* grid = dialog->assignObjects.levelDetail.rewardGrid.get();
    const std::vector<std::string> frags =
        GunDataController::Instance()->GetListFragsInGunFragsBox("GunFragsBoxID_01");
    size_t fragsIcons = 0, gemstoneIcons = 0;
    for (engine::Transform* child : grid->transform()->children()) {
        // Destroyed icons stay among the children until their destruction is carried out. Counting
        // them would include icons the dialog has already dropped.
        if (child->gameObject()->IsPendingDestroy()) continue;
        fragsIcons += child->gameObject()->GetComponent<FragsIcon>() ? 1 : 0;
        gemstoneIcons += child->gameObject()->GetComponent<GemstoneIcon>() ? 1 : 0;
    }
    // Equal counts mean that the first box adds no icons of its own beside those of the second.
    EXPECT_EQ(frags.size(), fragsIcons);
    EXPECT_EQ(1u, gemstoneIcons) << "the id without its levels is not previewed";
    EXPECT_TRUE(log().Contains("\"Gemstone_Broken\""));
}

}  // namespace
}  // namespace zombietest
