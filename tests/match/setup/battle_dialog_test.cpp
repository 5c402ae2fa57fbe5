// The battle setup dialog: its lists and selection, the map strip, and quick match through the shop's Go
// button into matchmaking, with and without the find-match tutorial.
#include "SetupTest.h"

using Mode = MatchController::GameMode;

namespace {

class BattleDialogTest : public SetupTest {
protected:
    // The x of the map strip's root, which is the value that slides towards
    // newListMapGridPositionX.
    float StripX(GoToBattleDialog* d) {
        return Me([&] { return ui::RectTransform::Of(d->listMapRoot.get())->anchoredPosition().x; });
    }
    void SetStripX(GoToBattleDialog* d, float x) {
        Me([&] { ui::RectTransform::Of(d->listMapRoot.get())->set_anchoredPosition({x, 0}); });
    }
    // Names in row order, so comparing the whole vector checks the count and the order as well as
    // the texts.
    std::vector<std::string> ModeNames(GoToBattleDialog* d) {
        std::vector<std::string> out;
        for (auto& row : d->listGameModeItem) out.push_back(TextOf(row->gameModeName));
        return out;
    }
    std::vector<std::string> MapNames(GoToBattleDialog* d) {
        std::vector<std::string> out;
        for (auto& card : d->listMapItems) out.push_back(TextOf(card->mapName));
        return out;
    }
};

}  // namespace

// Changes both selections, closes the dialog and shows it again, to prove that a showing builds
// its rows afresh and drops the earlier choice.
TEST_F(BattleDialogTest, ListsTheTableAndStartsEveryShowingAtTheFirstModeAndMap) {
    GoToBattleDialog* d = Open<GoToBattleDialog>("GoToBattleDialog");
    ASSERT_TRUE(d);
    EXPECT_EQ("7", TextOf(d->txtEnergyRequire));
    // The first row, Random, has an empty name. It is still a row, so the table's two modes sit at
    // indexes 1 and 2.
    EXPECT_EQ((std::vector<std::string>{"", "Every fighter alone", "Two teams"}), ModeNames(d))
        << "mode names have no fallback";
    // Random takes index 0 here too, which puts the table's first map at index 1.
    EXPECT_EQ((std::vector<std::string>{"Random", "City Streets", "Desert", "Forest"}), MapNames(d))
        << "a map without a term shows the table's name";
    EXPECT_EQ("BG_Map_City", Me([&] { return d->listMapItems[1]->image->sprite().path(); }));

    Me([&] {
        d->listGameModeItem[2]->OnClick();
        d->listMapItems[3]->OnClick();
    });
    EXPECT_EQ(Mode::TeamDeathmatch, Local(MatchController::currentGameMode));
    EXPECT_EQ("Map_Forest", Local(MatchController::currentMapID));
    // A click has to reach both holders of the selection, MatchController and
    // MatchMatchingManager, or the two would disagree about what was picked.
    EXPECT_EQ("Map_Forest", Local(MatchMatchingManager::mapSelected));
    EXPECT_EQ(Mode::TeamDeathmatch, Local(MatchMatchingManager::gameModeSelected));
    EXPECT_EQ(3, d->currentSelectedMapItemIndex);
    Me([&] {
        EXPECT_TRUE(d->listGameModeItem[2]->activeIcon->activeSelf());
        EXPECT_FALSE(d->listGameModeItem[0]->activeIcon->activeSelf());
        EXPECT_TRUE(d->listGameModeItem[0]->inActiveIcon->activeSelf());
        // The selected card is enlarged to 1.15 and ticked, while an unselected one stays at scale
        // 1 without a tick.
        EXPECT_FLOAT_EQ(1.15f, d->listMapItems[3]->transform()->localScale().x);
        EXPECT_FLOAT_EQ(1.0f, d->listMapItems[0]->transform()->localScale().x);
        EXPECT_TRUE(d->listMapItems[3]->tickIcon->activeSelf());
        EXPECT_FALSE(d->listMapItems[0]->tickIcon->activeSelf());
    });

    Press(d, "CloseButton");
    // Gives the closing time to finish, so that the next Open is a new showing and not a repeat on
    // an open dialog.
    net.Step(20);
    ASSERT_FALSE(Showing<GoToBattleDialog>());
    ASSERT_EQ(d, Open<GoToBattleDialog>("GoToBattleDialog")) << "the closed dialog is reused";
    // Index 2 and index 3 were selected before the close; both selections are back at index 0.
    EXPECT_EQ(Mode::Random, Local(MatchController::currentGameMode));
    EXPECT_EQ("Random", Local(MatchController::currentMapID));
    EXPECT_EQ(0, d->currentSelectedMapItemIndex);
    // Random plus three maps makes 4. Rows kept from the first showing would make it 8.
    EXPECT_EQ(4u, d->listMapItems.size()) << "the rows are built again, not added to";
    EXPECT_EQ(3u, d->listGameModeItem.size());
}

// Checks the target position alone, without waiting for the strip to arrive, and then the arrows
// at both ends of the list.
TEST_F(BattleDialogTest, TheStripTargetPutsTheSelectedCardInTheSecondPlace) {
    // The maps are added before the dialog opens because the cards are built from the table when
    // it is shown. With Random and the three standard maps this makes six cards, indexes 0 to 5.
    Me([] {
        auto& maps = MatchDataController::Instance()->baseData.listMap;
        for (const char* id : {"Map_Extra1", "Map_Extra2"})
            maps.push_back(
                std::make_shared<MatchDataController::MapBaseData>(MatchDataController::MapBaseData{id, id}));
    });
    GoToBattleDialog* d = Open<GoToBattleDialog>("GoToBattleDialog");
    ASSERT_TRUE(d);
    struct Case {
        int index;
        float target;
    };
    // Cards are 300 units apart and index 1 already sits in the second place, so the target is
    // 592.5603 - 300 * (index - 1). Index 2 gives 292.5603 and index 5 gives 592.5603 - 1200 =
    // -607.4397. Index 0 has no card before it and shares the target of index 1.
    for (const Case& c : {Case{0, 592.5603f}, Case{1, 592.5603f}, Case{2, 292.5603f}, Case{5, -607.4397f}}) {
        SCOPED_TRACE(c.index);
        Me([&] { d->SetSelectedMap(c.index); });
        EXPECT_FLOAT_EQ(c.target, d->newListMapGridPositionX);
        EXPECT_EQ(c.index, d->currentSelectedMapItemIndex);
        // Set even when the target stays the same, as between index 0 and index 1.
        EXPECT_TRUE(d->selectChanged);
    }
    // Index 5 is the last card: the right arrow keeps it; from the first, the left arrow keeps it.
    Press(d, "NextMapButton");
    EXPECT_EQ(5, d->currentSelectedMapItemIndex);
    EXPECT_EQ("Map_Extra2", Local(MatchController::currentMapID));
    // Goes straight to the first card, so the left arrow is tried at the other end of the list.
    Me([&] { d->SetSelectedMap(0); });
    Press(d, "PrevMapButton");
    EXPECT_EQ(0, d->currentSelectedMapItemIndex);
    Press(d, "NextMapButton");
    EXPECT_EQ(1, d->currentSelectedMapItemIndex);
    EXPECT_EQ("Map_City", Local(MatchController::currentMapID));
}

// Places the strip 250 units off its target on either side and follows the slide in steps of a
// tenth of a second.
TEST_F(BattleDialogTest, TheStripSlidesAThousandUnitsASecondAndStopsExactlyOnTarget) {
    GoToBattleDialog* d = Open<GoToBattleDialog>("GoToBattleDialog");
    ASSERT_TRUE(d);
    net.Step(60);
    // Compared exactly, since even a small drift would mean that the strip had moved.
    EXPECT_EQ(592.5603f, StripX(d)) << "already at the first two cards' place: nothing moves";

    // With -1 the strip starts at 842.5603 and slides left; with 1 it starts at 342.5603 and
    // slides right.
    for (float direction : {-1.0f, 1.0f}) {
        SCOPED_TRACE(direction);
        const float target = 592.5603f;
        SetStripX(d, target - direction * 250);
        // Selecting again sets selectChanged, which arriving at the target clears. Moving the
        // strip by hand does not start a slide.
        Me([&] { d->SetSelectedMap(1); });
        // At 1000 units a second, 0.1 s covers 100 units, so the distance left goes from 250 to
        // 150 and then to 50.
        me.tw.Step(1, 0.1f);
        EXPECT_NEAR(target - direction * 150, StripX(d), 1e-3);
        me.tw.Step(1, 0.1f);
        EXPECT_NEAR(target - direction * 50, StripX(d), 1e-3);
        EXPECT_TRUE(d->selectChanged);
        // Only 50 units are left but a full step would cover 100. The strip must land on the
        // target without overshooting, hence the exact comparison.
        me.tw.Step(1, 0.1f);
        EXPECT_EQ(target, StripX(d));
        EXPECT_FALSE(d->selectChanged);
    }
}

// Follows an online quick match from the battle dialog through the shop to the listed room, with
// Random left selected for both map and mode.
TEST_F(BattleDialogTest, QuickMatchGoesThroughTheShopsGoWithTheSelectionUnchangedAndNoEnergyTest) {
    List({.name = "open", .map = "Map_Desert", .mode = "TeamDeathmatch"});
    // None left, although the table asks for 7: the search must start all the same.
    Me([] { EnergyDataController::Instance()->dataOnServer.CurrentEnegies = 0; });
    GoToBattleDialog* d = Open<GoToBattleDialog>("GoToBattleDialog");
    ASSERT_TRUE(d);

    Press(d, "QuickMatchButton");
    ShopDialog* shop = Showing<ShopDialog>();
    ASSERT_TRUE(shop);
    EXPECT_EQ("BuffItems", shop->currentTab);
    EXPECT_TRUE(Me([&] { return shop->goButton->activeSelf(); }));
    EXPECT_TRUE(Showing<GoToBattleDialog>()) << "the battle dialog waits beneath the shop";
    // Pressing quick match only opens the shop; matchmaking waits for Go.
    EXPECT_FALSE(Loading());
    // Leaves time for an overlay to appear, so that its absence means something.
    net.Step(20);
    EXPECT_FALSE(OverlayShown(TutorialID::Tutorial_GoToMatch)) << "no tutorial step is current";

    Press(shop, "GoButton");
    EXPECT_FALSE(Showing<GoToBattleDialog>()) << "closed at once";
    EXPECT_TRUE(Showing<ShopDialog>()) << "the shop stays open";
    ASSERT_TRUE(Loading());
    EXPECT_TRUE(Me([&] {
        return Extension::GetChildByName(Loading()->gameObject(), "CancelButton", true)->activeSelf();
    })) << "an online search can be cancelled";
    // "Random" and Random reach matchmaking as they are and find the listed room.
    ASSERT_TRUE(RunUntilScene("Map_Desert"));
    EXPECT_EQ("open", me.client->room()->name);
    EXPECT_FALSE(me.client->offlineMode());
    // The selection was Random until now; once in the room, the current mode is the room's own.
    EXPECT_EQ(Mode::TeamDeathmatch, Local(MatchController::currentGameMode));
}

// The same road while the find-match step is current: the dialog's selection is overridden and the
// match is played offline.
TEST_F(BattleDialogTest, TheTutorialsQuickMatchPlaysOfflineOnTheSecondMapInFreeKilling) {
    List({.name = "open", .map = "Map_Forest", .mode = "TeamDeathmatch"});
    ShowTutorial(TutorialID::Tutorial_FindMatch);
    GoToBattleDialog* d = Open<GoToBattleDialog>("GoToBattleDialog");
    ASSERT_TRUE(d);
    // Selects exactly what the listed room offers. A search that used this selection would join
    // that room, so ending up offline on Map_City shows that the tutorial's choice wins.
    Me([&] {
        d->SetSelectedMap(std::string("Map_Forest"));
        d->SetSelectedGameMode("TeamDeathmatch");
    });

    Press(d, "QuickMatchButton");
    EXPECT_FALSE(OverlayShown(TutorialID::Tutorial_FindMatch));
    EXPECT_EQ(TutorialID::Tutorial_FindMatch, CurrentTutorial()) << "hidden but kept current";
    ShopDialog* shop = Showing<ShopDialog>();
    ASSERT_TRUE(shop);
    // The shop moves the tutorial on only when its opening has completed, so the step must not be
    // checked earlier.
    ASSERT_TRUE(net.RunUntil([&] { return shop->isOpenCompleted; }));
    EXPECT_EQ(TutorialID::Tutorial_GoToMatch, CurrentTutorial()) << "the shop points at its Go";
    EXPECT_TRUE(OverlayShown(TutorialID::Tutorial_GoToMatch));

    Press(shop, "GoButton");
    EXPECT_FALSE(OverlayShown(TutorialID::Tutorial_GoToMatch));
    EXPECT_EQ(TutorialID::None, CurrentTutorial());
    // Go ends the tutorial: no step is current any more, and the find-match step is recorded as
    // done.
    EXPECT_TRUE(TutorialDone(TutorialID::Tutorial_FindMatch));
    EXPECT_FALSE(Showing<GoToBattleDialog>());
    ASSERT_TRUE(Loading());
    // The offline start offers no cancel, unlike the online search.
    EXPECT_FALSE(Me([&] {
        return Extension::GetChildByName(Loading()->gameObject(), "CancelButton", true)->activeSelf();
    }));
    // Map_City is index 1 of the dialog's list, the place after Random.
    ASSERT_TRUE(RunUntilScene("Map_City"));
    EXPECT_TRUE(me.client->offlineMode()) << "even with a fitting room listed";
    EXPECT_EQ("Map_City", Property("MapID"));
    EXPECT_EQ("FreeKilling", Property("GameMode"));
    EXPECT_TRUE(Local(MatchController::isCreateAIFromStartMatch));
}
