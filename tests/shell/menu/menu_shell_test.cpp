/*
 * Drives the main menu in a test world and checks what the player would see: texts, active flags,
 * animator states and canvas orders. A test usually sets the player's data with Returning, opens
 * the menu, moves time on with Step or RunFor, and then reads the controller's assigned objects.
 * Data controllers, Save and Master hold the state these steps share, so tests that loop over
 * cases write the values they depend on at the start of a round. The menu's first checks run about
 * half a second after the opening and may put up a tutorial, hence the waits of 0.6 seconds before
 * many tests go on.
 */
#include <gtest/gtest.h>

#include "MenuTest.h"
#include "core/framework/AudioController.h"
#include "core/framework/Save.h"
#include "core/ui/ButtonController.h"
#include "core/ui/DialogController.h"
#include "live/FirstTopUpPanel.h"
#include "live/VIPDataController.h"
#include "match/realtime/RealtimeNetworkManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Light.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/realtime/Client.h"
#include "platform/realtime/Setup.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "progression/StatsDataController.h"

namespace {

using menutest::MenuTest;
using TutorialID = TutorialDataController::TutorialID;
using Part = UIMenuController::UIPart;

// Adds nothing to MenuTest; the name of its own gives these tests their own suite in the results
// and filters.
class MenuShellTest : public MenuTest {};

TEST_F(MenuShellTest, TheOpeningDrawsTheHeaderAndCountsTheOpening) {
    Returning();
    OpenMenu();
    const auto& info = objects().characterInfo;
    const auto& character = CharacterDataController::Instance()->currentCharacterData;
    EXPECT_EQ(Text(info.characterName), character.Name);
    EXPECT_EQ(Text(info.characterLevel), "1");
    EXPECT_EQ(Text(objects().gold), "500");
    EXPECT_EQ(Text(objects().gem), std::to_string(CurrencyController::Instance()->Gem()));
    EXPECT_EQ(Text(objects().energyValue), "100/100");
    // The bare word is the form without a number; with CurrentVIP at 3 the label reads "VIP 3".
    EXPECT_EQ(Text(objects().vipLevel), "VIP");
    EXPECT_EQ(StatsDataController::OpenMenuTimes(), 1);
    EXPECT_TRUE(AudioController::Instance()->audioSource_Background->isPlaying());
    // Asserted, because the next line reads through the clip.
    ASSERT_TRUE(AudioController::Instance()->audioSource_Background->clip());
    EXPECT_EQ(AudioController::Instance()->audioSource_Background->clip()->name, "msc_menu");
    EXPECT_TRUE(Active(objects().characterBaseInfo));
    EXPECT_FALSE(Active(objects().titleRoot));
    EXPECT_FALSE(Active(objects().changeDefaultWeaponRoot));
    // The menu character stands in its show, dressed in the skin in use.
    ASSERT_TRUE(objects().showRoot.Character.ObjectShowing);
    EXPECT_NE(Extension::GetChildByName(objects().showRoot.Character.ObjectShowing.get(), "CharacterSkin_01"),
              nullptr);

    // A change of the balance reaches the header at once.
    CurrencyController::Instance()->set_Gold(480);
    // No frame runs between the change and this read, so the header has to be written during the
    // setter's call and not by a later refresh.
    EXPECT_EQ(Text(objects().gold), "480");
}

TEST_F(MenuShellTest, TheFirstChecksComeHalfASecondAfterTheOpening) {
    Returning();
    OpenMenu();
    engine::GameObject* crate = world().CreateGameObject("Crate");
    // A collider the menu has no part in. It shows that the first checks, when they put up a
    // tutorial, switch off colliders elsewhere in the scene, and that the opening alone leaves
    // them on.
    auto* box = crate->AddComponent<engine::BoxCollider>();
    RunFor(0.4f);
    EXPECT_EQ(currentTutorial(), TutorialID::None);
    EXPECT_EQ(Save::GetInt("timesMenuShowed", 0), 0);
    EXPECT_TRUE(box->enabled());
    // 0.4 + 0.15 puts the clock at 0.55 seconds, so the two waits enclose the half second with
    // room for the length of a frame.
    RunFor(0.15f);
    EXPECT_EQ(currentTutorial(), TutorialID::Tutorial_ShowGunManager);
    EXPECT_NE(world().Find("Tutorial_ShowGunManager"), nullptr);
    // The same saved count decides when the first top-up offer comes, so it must rise once per
    // opening and not before the checks run.
    EXPECT_EQ(Save::GetInt("timesMenuShowed", 0), 1);
    EXPECT_FALSE(box->enabled());
}

TEST_F(MenuShellTest, TheTutorialChainStopsAtTheFirstPendingStep) {
    struct Case {
        const char* done;
        int points;
        TutorialID shown;
    };
    // Both fragments end in a comma because the loop puts "Tutorial_Training" after them; the list
    // stays valid JSON even when the fragment is empty.
    const std::string guns = R"("Tutorial_UpgradeGun","Tutorial_GetGunFrags","Tutorial_BreakthroughGun",)";
    const std::string seconds =
        R"("Tutorial_UpgradeSecondWeapon","Tutorial_GetSecondWeaponFrags","Tutorial_BreakthroughSecondWeapon",)";
    // Entry i is the done list for cases[i], so a row added to one array needs its partner in the
    // other. The last two lists are equal on purpose: with 0 points the match settings step is
    // shown, with 2 points the character step comes before it.
    const std::string chain[] = {
        "",
        guns,
        guns + seconds,
        guns + seconds,
    };
    // With no points the character step is passed over even though its tutorial was never done.
    const Case cases[] = {{"", 0, TutorialID::Tutorial_ShowGunManager},
                          {"", 0, TutorialID::Tutorial_ShowSecondWeaponManager},
                          {"", 0, TutorialID::Tutorial_ShowMatchSettings},
                          {"", 2, TutorialID::Tutorial_ShowCharacterManager}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        TutorialDataController::Instance()->dataOnServer.ListTutorialDone.clear();
        auto parsed = Extension::DeserializeObject<TutorialDataController::DataOnServer>(
            R"({"ListTutorialDone":[)" + chain[i] + R"("Tutorial_Training"]})");
        ASSERT_TRUE(parsed.ok());
        TutorialDataController::Instance()->dataOnServer = parsed.value();
        CharacterDataController::Instance()->dataOnServer.Points = cases[i].points;
        // With false the call just reports that a step is pending. It is made first, so the None
        // on the next line proves that asking has no effect on the screen.
        EXPECT_TRUE(UIMenuController::CheckTutorial(false));
        EXPECT_EQ(currentTutorial(), TutorialID::None);
        EXPECT_TRUE(UIMenuController::CheckTutorial(true));
        EXPECT_EQ(currentTutorial(), cases[i].shown);
        // The tip must be gone before the next round, which again expects None after the asking
        // call.
        TutorialController::HideCurrentTutorial();
        Step();
    }
}

TEST_F(MenuShellTest, TheFindMatchPointerStandsLeftOfTheBattleButtonAndADoneChainShowsNothing) {
    // The done list ends right before the match settings step, so that tip, whose pointer is
    // measured below, is the one the opening shows.
    Returning({{"TutorialData",
                R"({"ListTutorialDone":["Tutorial_Training","Tutorial_UpgradeGun",)"
                R"("Tutorial_GetGunFrags","Tutorial_BreakthroughGun","Tutorial_UpgradeSecondWeapon",)"
                R"("Tutorial_GetSecondWeaponFrags","Tutorial_BreakthroughSecondWeapon"]})"}});
    OpenMenu();
    RunFor(0.6f);
    // Asserted, since the lookup of the pointer below needs this tutorial's object to exist.
    ASSERT_EQ(currentTutorial(), TutorialID::Tutorial_ShowMatchSettings);
    engine::GameObject* pointer =
        Extension::GetChildByName(world().Find("Tutorial_ShowMatchSettings"), "Main");
    const engine::Vector2 button =
        ui::RectTransform::Of(objects().goToMatchPVPButton.get())->anchoredPosition();
    const engine::Vector2 at = ui::RectTransform::Of(pointer)->anchoredPosition();
    // The expected place is taken from the button's actual position and not from fixed
    // coordinates, so it follows a button that has moved: at x 339.1 the pointer would belong at
    // -254.9.
    EXPECT_FLOAT_EQ(at.x, button.x - 594);
    EXPECT_FLOAT_EQ(at.y, button.y);

    TutorialController::HideCurrentTutorial();
    Step();
    auto parsed = Extension::DeserializeObject<TutorialDataController::DataOnServer>(AllMenuTutorialsDone());
    TutorialDataController::Instance()->dataOnServer = parsed.value();
    // False means no step is pending, the opposite of the true that the chain gives while one
    // remains.
    EXPECT_FALSE(UIMenuController::CheckTutorial(true));
    EXPECT_EQ(currentTutorial(), TutorialID::None);
}

TEST_F(MenuShellTest, ANarrowScreenMovesTheBattleButton) {
    struct Case {
        int width;
        bool moved;
    };
    // 1152 x 720 is 1.6 exactly; 1159 x 720 is 1.61.
    for (const Case c : {Case{1152, true}, Case{1159, false}}) {
        SCOPED_TRACE(c.width);
        // The width is set before the scene loads, because the button is placed while the menu
        // opens.
        world().device().screenWidth = c.width;
        world().LoadScene("Menu");
        Step(2);
        const engine::Vector2 at =
            ui::RectTransform::Of(objects().goToMatchPVPButton.get())->anchoredPosition();
        // Both coordinates must match for the button to count as moved, so a shift on one axis
        // alone fails the first case. The exact comparison holds as long as the position is
        // assigned from these same numbers and not calculated.
        EXPECT_EQ(at.x == 339.1f && at.y == 187.2f, c.moved);
    }
}

TEST_F(MenuShellTest, TheEnergyShowsItsRechargeOnlyWhileItRecharges) {
    struct Case {
        int current;
        int remaining;
        bool recharging;
    };
    Returning();
    OpenMenu();
    auto* energy = EnergyDataController::Instance();
    // Two conditions must hold together for the countdown: energy below 100 and time left above 0.
    // The first row fails the one, the second row the other, and 99 with 600 left meets both.
    for (const Case c : {Case{100, 600, false}, Case{99, 0, false}, Case{99, 600, true}}) {
        SCOPED_TRACE(c.current);
        energy->dataOnServer.CurrentEnegies = c.current;
        energy->dataOnServer.TimeRemainingToTheNextRecharge = c.remaining;
        // The header follows at the next tick of its one-second refresh.
        RunFor(1.0f);
        EXPECT_EQ(Text(objects().energyValue), std::to_string(c.current) + "/100");
        EXPECT_EQ(objects().energyTimeRemaininRecharge->gameObject()->activeSelf(), c.recharging);
        EXPECT_EQ(objects().energyAddButtonIcon->activeSelf(), c.recharging);
        // The bar is a fraction of the full 100, so 99 gives 0.99.
        EXPECT_FLOAT_EQ(objects().energyBar->fillAmount(), c.current / 100.0f);
    }
}

TEST_F(MenuShellTest, TheVIPLabelNamesALevelAboveNought) {
    Returning();
    OpenMenu();
    VIPDataController::Instance()->dataOnServer.CurrentVIP = 3;
    // The level was written straight into the data, so the label is redrawn by hand.
    menu()->SetVIP();
    EXPECT_EQ(Text(objects().vipLevel), "VIP 3");
}

TEST_F(MenuShellTest, GroupsShowAndHideWithTheBattleButtons) {
    Returning();
    OpenMenu();
    // The groups have to switch within the call itself, as no frame runs before the checks.
    menu()->ShowUI(false, Part::All, false);
    EXPECT_FALSE(Active(objects().upperUI));
    EXPECT_FALSE(Active(objects().middleUI));
    EXPECT_FALSE(Active(objects().bottomUI));
    // Bringing back one part must leave the others as they were, and the battle button has to be
    // usable once the middle group is shown.
    menu()->ShowUI(true, Part::Middle, false);
    EXPECT_TRUE(Active(objects().middleUI));
    EXPECT_FALSE(Active(objects().upperUI));
    EXPECT_TRUE(objects().goToPVPMatchButton->enabled());
}

// Each panel: the camera move, the wait before the panel shows, and the wait of the way back.
TEST_F(MenuShellTest, PanelMovesKeepTheirTimes) {
    // Pointers to members let one loop run the same script for three panels: open names the
    // controller's method, panel the object that method has to make current.
    struct Case {
        void (UIMenuController::*open)();
        engine::Ref<engine::GameObject> UIMenuController::AssignObjects::Panels::*panel;
        const char* title;
        float openSeconds;
        const char* cameraBack;
        float homeSeconds;
    };
    Returning();
    OpenMenu();
    // Lets the first checks pass, so that they do not fall into the middle of a timed move.
    RunFor(0.6f);
    const Case cases[] = {
        {&UIMenuController::HomeToGunPanel, &UIMenuController::AssignObjects::Panels::gun, "Guns", 1.2f,
         "GunToHome", 1.3f},
        {&UIMenuController::HomeToSecondWeaponPanel, &UIMenuController::AssignObjects::Panels::secondWeapon,
         "Second Weapon", 1.2f, "SecondWeaponToHome", 1.3f},
        {&UIMenuController::HomeToCharacterPanel, &UIMenuController::AssignObjects::Panels::character,
         "Character", 0.8f, "CharacterToHome", 0.9f},
    };
    // Every round ends back at home with the battle button enabled, which is the state the next
    // round starts from.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        engine::GameObject* panel = (objects().panels.*c.panel).get();
        (menu()->*c.open)();
        EXPECT_EQ(objects().panels.current.get(), panel);
        EXPECT_FALSE(objects().goToPVPMatchButton->enabled());
        // A second move while the camera travels is refused.
        menu()->HomeToCharacterPanel();
        // Two targets are tried so that at least one differs from the panel being opened: for the
        // gun panel that is the character call, for the character panel the gun call.
        menu()->HomeToGunPanel();
        EXPECT_EQ(objects().panels.current.get(), panel);
        // The title must appear within a narrow window: for 1.2 seconds it is still hidden at 1.1
        // and shown at 1.25.
        RunFor(c.openSeconds - 0.1f);
        EXPECT_FALSE(Active(objects().titleRoot));
        RunFor(0.15f);
        EXPECT_TRUE(Active(objects().titleRoot));
        EXPECT_EQ(Text(objects().titlePanel), c.title);
        EXPECT_FALSE(Active(objects().characterBaseInfo));
        EXPECT_FALSE(Active(objects().settingButton));
        EXPECT_TRUE(panel->GetComponent<engine::Animator>()->IsPlaying("Show"));
        // The groups come back a little after the panel. While a panel is open the upper group
        // returns and the middle one stays hidden.
        RunFor(0.5f);
        EXPECT_TRUE(Active(objects().upperUI));
        EXPECT_FALSE(Active(objects().middleUI));

        menu()->GoToHome();
        EXPECT_TRUE(objects().animatorCamera->IsPlaying(c.cameraBack));
        EXPECT_TRUE(panel->GetComponent<engine::Animator>()->IsPlaying("Hide"));
        // The same window for the way back: with 1.3 seconds the panel is still current at 1.2 and
        // released at 1.35. Until then the old panel keeps its place, as its Hide animation is
        // playing.
        RunFor(c.homeSeconds - 0.1f);
        EXPECT_EQ(objects().panels.current.get(), panel);
        RunFor(0.15f);
        EXPECT_EQ(objects().panels.current.get(), nullptr);
        EXPECT_FALSE(Active(objects().titleRoot));
        EXPECT_TRUE(Active(objects().characterBaseInfo));
        RunFor(0.5f);
        EXPECT_TRUE(Active(objects().middleUI));
        EXPECT_TRUE(objects().goToPVPMatchButton->enabled());
    }
}

TEST_F(MenuShellTest, TheFirstTopUpOfferKeepsItsRhythmAndANoughtDivisorMeansNever) {
    struct Case {
        int every;
        std::vector<int> offeredAt;
    };
    Returning();
    OpenMenu();
    RunFor(0.6f);
    // Takes down the tutorial that the first checks have put up, so the offers are tried on a
    // clear menu.
    TutorialController::HideCurrentTutorial();
    Step();
    Master::GameInfo& info = Master::Instance()->gameInfo;
    info.minTimesToShowTopUpDialog = 3;
    // An opening gets the offer when its number is at least 3 and a multiple of the divisor. With
    // 2 that gives 4, 6 and 8, while opening 2 is a multiple but too early. With 0 there is no
    // offer at all, so the divisor has to be tested before it is used.
    for (const Case& c : {Case{2, {4, 6, 8}}, Case{0, {}}}) {
        SCOPED_TRACE(c.every);
        info.timesToShowTopUpDialog = c.every;
        Save::SetInt("timesMenuShowed", 0);
        std::vector<int> offered;
        auto* offer =
            world().FindObjectOfType<FirstTopUpPanel>()->gameObject()->GetComponent<engine::Animator>();
        for (int opening = 1; opening <= 8; ++opening) {
            // Resets the animator, so a Show left from the opening before is not counted again.
            offer->Play("Close");
            // Nothing else in the loop touches the saved count, so this call is also what moves it
            // on by one opening.
            menu()->CheckShowTopUpDialog();
            if (offer->currentStateName() == "Show") offered.push_back(opening);
        }
        EXPECT_EQ(offered, c.offeredAt);
    }
}

TEST_F(MenuShellTest, TheRatingPromptFollowsPlayedMatchesUntilRated) {
    struct Case {
        int played;
        int rated;
        int every;
        bool prompted;
    };
    Returning({{"TutorialData", AllMenuTutorialsDone()}});
    OpenMenu();
    RunFor(0.6f);
    // With an interval of 5 the prompt comes at 5 matches but not at 4. Zero matches do not count
    // although 0 is a multiple of 5, a rated game is not asked again at 10, and an interval of 0
    // turns the prompt off.
    for (const Case c : {Case{5, 0, 5, true}, Case{4, 0, 5, false}, Case{0, 0, 5, false},
                         Case{10, 1, 5, false}, Case{5, 0, 0, false}}) {
        SCOPED_TRACE(c.played);
        StatsDataController::set_PlayedMatchTimes(c.played);
        Save::SetInt("RatedGame", c.rated);
        Master::Instance()->gameInfo.timesLevelCompleteToShowRatingDialog = c.every;
        menu()->CheckRating();
        engine::GameObject* found = world().Find("RateGameDialog");
        DialogController* prompt = found ? found->GetComponent<DialogController>() : nullptr;
        // A dialog that was not created and one that exists but is closed both count as not
        // prompted.
        EXPECT_EQ(prompt && prompt->isShowing, c.prompted);
        // Closed at once, so that isShowing does not carry over into the next row.
        if (prompt) prompt->CloseImmediately();
    }
}

TEST_F(MenuShellTest, ButtonsOfScreensStillToComeSayTheirTemplateIsMissing) {
    Returning({{"TutorialData", AllMenuTutorialsDone()}});
    OpenMenu();
    menu()->GemButtonOnClick();
    EXPECT_TRUE(log().Contains("Can not find dialog <TopUpDialog>!"));
    menu()->ShowMatchSettings();
    EXPECT_TRUE(log().Contains("Can not find dialog <GoToBattleDialog>!"));
}

TEST_F(MenuShellTest, ShowBadgesStopWithTheirLightDimmed) {
    Returning();
    OpenMenu();
    auto& show = objects().showRoot.Character;
    menu()->ShowAlertCharacter(true);
    EXPECT_TRUE(show.ParentRoot->GetComponent<engine::Animator>()->IsPlaying(AlertController::BADGESTATE));
    // Set away from the expected 50, so the value read at the end must have been written by the
    // call that stops the badge.
    show.Light->set_intensity(1);
    menu()->ShowAlertCharacter(false);
    EXPECT_FALSE(show.ParentRoot->GetComponent<engine::Animator>()->IsPlaying(AlertController::BADGESTATE));
    EXPECT_FLOAT_EQ(show.Light->intensity(), 50);
}

TEST_F(MenuShellTest, TheMenuLeavesTheRealtimeService) {
    std::string error;
    ASSERT_TRUE(realtime::InstallClient(world(), "", error)) << error;
    bool connected = false;
    RealtimeNetworkManager::Instance()->Connect([&] { connected = true; }, nullptr, false);
    // Asserted before the menu opens: without a connection the last expectation would hold from
    // the start and prove nothing.
    ASSERT_TRUE(RunUntil([&] { return connected; }, 300));
    Returning({{"TutorialData", AllMenuTutorialsDone()}});
    OpenMenu();
    EXPECT_TRUE(RunUntil([] { return !RealtimeNetworkManager::Client()->connected(); }, 300));
}

}  // namespace

namespace {

// Gives -1 when the object or its canvas is missing. A missing tip would therefore pass a plain
// "less than" check, which is why the test below also compares the home tip with the menu canvas.
int SortingOrderOf(engine::World& world, const char* name) {
    engine::GameObject* go = world.Find(name);
    auto* canvas = go ? go->GetComponent<ui::Canvas>() : nullptr;
    return canvas ? canvas->effectiveSortingOrder() : -1;
}

// A new player who opens the battle first sees its dialogs whole: the home view's tip lies under them,
// while the tips that point into a dialog stay over it.
TEST_F(MenuShellTest, AHomeTipLiesUnderTheDialogsAndADialogsTipOverThem) {
    Returning();
    OpenMenu();
    RunFor(0.6f);
    ASSERT_EQ(currentTutorial(), TutorialID::Tutorial_ShowGunManager);
    DialogController::Show("GoToBattleDialog");
    Step();
    const int dialogs = SortingOrderOf(world(), "DialogRoot");
    // Rules out the -1 of a missing dialog root before the other orders are compared with it.
    ASSERT_GT(dialogs, 0);
    EXPECT_LT(SortingOrderOf(world(), "Tutorial_ShowGunManager"), dialogs);
    EXPECT_GT(SortingOrderOf(world(), "Tutorial_ShowGunManager"), SortingOrderOf(world(), "MenuCanvas"));
    for (TutorialID tip : {TutorialID::Tutorial_FindMatch, TutorialID::Tutorial_SelectZombieLevel}) {
        TutorialController::Show(tip, -1, -1);
        // The tip's order is read after a frame, once the shown tutorial is in place.
        Step();
        const std::string name = TutorialDataController::IDName(tip);
        EXPECT_GT(SortingOrderOf(world(), name.c_str()), dialogs) << name;
    }
}

}  // namespace
