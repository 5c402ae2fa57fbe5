// The in-match weapon picker: its lists, its tabs, equipping the own fighter, the training's weapon step, and
// its place in the map scenes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "combat/fighter/FighterTest.h"
#include "core/framework/AudioController.h"
#include "core/ui/ButtonController.h"
#include "core/ui/UiResources.h"
#include "match/controller/MatchTest.h"
#include "match/screens/MatchScreenResources.h"
#include "match/screens/UIMatchController.h"
#include "match/screens/WeaponSelectionDialog.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Input.h"
#include "platform/engine/ResourceFiles.h"
#include "platform/ui/RectTransform.h"
#include "progression/TutorialController.h"

namespace {

using fightertest::Gun;
using fightertest::Melee;
using fightertest::WeaponTypes;
using Cell = WeaponItemInWeaponSelection;
using TutorialID = TutorialDataController::TutorialID;

// An empty reference counts as inactive, so callers may ask about a weapon root that was not set.
bool Active(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeSelf();
}

// The fighter can keep a gun object while the sword is out, so the gun counts as in hand only when
// its root is shown too. The result is "" otherwise, which is what the tests expect while the
// sword is held.
std::string GunInHand(fightertest::Fighter* f) {
    return f->weapon.Gun && Active(f->weaponRoot.Gun) ? f->weapon.Gun->gunID : "";
}

// The screens' templates and the shipped clips and sprites.
void InstallResources() {
    // The templates and files go into registries that outlive a single test. The static local runs
    // the lambda on the first call only, however many fixtures ask for it.
    static const bool installed = [] {
        RegisterUiResources();
        RegisterMatchScreenResources();
        engine::LoadResourceFolder(engine::Resources::Global(), engine::DefaultResourceFolder());
        return true;
    }();
    (void)installed;
}

// The player owns Gun_01 and Gun_11 of five guns (Gun_02 listed first) and Sword_01 and Axe_01 of three
// second weapons; the own fighter holds Gun_01 with Sword_01 equipped; the picker is in the scene, closed.
class PickerTest : public fightertest::FighterTest {
protected:
    PickerTest() {
        InstallResources();
        // Marks the weapon as locked and hands the same one back, so it can stand inside the lists
        // below; generic, because guns and second weapons are different types.
        auto locked = [](auto weapon) {
            weapon->IsUnlocked = false;
            return weapon;
        };
        GunDataController::Instance()->listGunData = {locked(Gun("Gun_02", 10, 50)), Gun("Gun_01", 30, 60),
                                                      locked(Gun("Gun_03", 10, 50)), Gun("Gun_11", 10, 60),
                                                      locked(Gun("Gun_04", 10, 50))};
        SecondWeaponDataController::Instance()->listSecondWeaponData = {
            Melee("Sword_01", 40), locked(Melee("sword_02", 40)), Melee("Axe_01", 50)};
        GunDataController::Instance()->dataOnServer.EquippedGunID = "Gun_01";
        SecondWeaponDataController::Instance()->dataOnServer.EquippedSecondWeaponID = "Sword_01";
        CharacterDataController::Instance()->dataOnServer.DefaultWeapon = WeaponTypes::Gun;
        // The only icon whose path a test reads back.
        world().resources().RegisterSprite("Gun_01_Icon");
        // The lists and the stored ids are set by now, before the fighter and the picker are
        // created.
        me = Own();
        // Outside the training, this is the fighter that the picker rearms.
        match->characterController = me;
        picker = world().Instantiate("WeaponSelectionDialog")->GetComponent<WeaponSelectionDialog>();
        Step();
    }

    std::vector<Cell*> Cells(const engine::Ref<ui::GridLayoutGroup>& grid) {
        std::vector<Cell*> cells;
        // Refilling a list destroys its old cells, but they stay children of the grid until the
        // frame ends. Without this filter, a test that reads the cells right after a second Show
        // would see old and new ones together.
        for (engine::Transform* t : grid->transform()->children())
            if (!t->gameObject()->IsPendingDestroy()) cells.push_back(t->gameObject()->GetComponent<Cell>());
        return cells;
    }
    std::vector<Cell*> GunCells() { return Cells(picker->listGunGridGroup); }
    std::vector<Cell*> SecondWeaponCells() { return Cells(picker->listSecondWeaponGridGroup); }
    // Returns null for an id that has no cell, so a caller that isn't sure should check first.
    static Cell* ByID(const std::vector<Cell*>& cells, const std::string& id) {
        for (Cell* c : cells)
            if (c->weaponID == id) return c;
        return nullptr;
    }
    static std::vector<std::string> IDs(const std::vector<Cell*>& cells) {
        std::vector<std::string> ids;
        for (Cell* c : cells) ids.push_back(c->weaponID);
        return ids;
    }

    // A finger's press and release over the widget, as the screen lays it out.
    void Tap(engine::GameObject* go) {
        engine::Input& input = engine::Input::Of(world());
        // The point comes from the laid-out rectangle, so the picker must have had a frame to
        // place its cells before a tap. The two steps afterwards let the screen handle the press
        // and the release.
        input.Press(ui::RectTransform::Of(go)->screenRect().center());
        input.Release();
        Step(2);
    }

    // The last argument includes inactive children; without it Main could not be found while the
    // picker is closed.
    engine::GameObject* Main() { return Extension::GetChildByName(picker->gameObject(), "Main", true); }
    engine::Animator* PickerAnimator() { return picker->gameObject()->GetComponent<engine::Animator>(); }

    fightertest::Fighter* me = nullptr;
    WeaponSelectionDialog* picker = nullptr;
};

// Needs no world, as the function looks only at the id. The words are found anywhere and in any
// case, "MiniGUN" for instance, and gun is tested before the others, so "GunAxe" is a gun. An id
// with none of them gives no type, which leaves the decision to the cell.
TEST(WeaponTypeOfID, GunWinsThenSwordOrAxeAnythingElseKeepsTheCellsType) {
    struct Case {
        const char* id;
        std::optional<WeaponTypes> type;
    };
    const Case cases[] = {{"Gun_01", WeaponTypes::Gun},
                          {"gun_beam", WeaponTypes::Gun},
                          {"MiniGUN", WeaponTypes::Gun},
                          {"Sword_01", WeaponTypes::SecondWeapon},
                          {"AXE_02", WeaponTypes::SecondWeapon},
                          {"GunAxe", WeaponTypes::Gun},
                          {"Mace_01", std::nullopt},
                          {"", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(Cell::WeaponTypeOfID(c.id), c.type) << c.id;
}

// With an id of no known kind, Set leaves weaponType as it was. "Mace_01" therefore gives Gun on a
// cell that has shown just a gun, and SecondWeapon on the same cell after "Sword_01": the type
// depends on what the cell showed before.
TEST_F(PickerTest, ACellOfAnUnknownIdIsAGunWhenNewAndKeepsItsTypeOtherwise) {
    picker->Show(WeaponTypes::Gun);
    Cell* cell = GunCells().front();
    cell->Set("Mace_01", false, false);
    EXPECT_EQ(cell->weaponType, WeaponTypes::Gun);
    cell->Set("Sword_01", false, false);
    cell->Set("Mace_01", false, false);
    EXPECT_EQ(cell->weaponType, WeaponTypes::SecondWeapon);
}

// Gun_02 stands first in the data but third in the picker: the owned weapons are moved to the
// front, and inside both groups the order of the data is kept.
TEST_F(PickerTest, OwnedWeaponsComeFirstThenTheLockedOnesGreyedAndNotClickable) {
    picker->Show(WeaponTypes::Gun);
    Step();
    const std::vector<Cell*> guns = GunCells();
    EXPECT_EQ(IDs(guns), (std::vector<std::string>{"Gun_01", "Gun_11", "Gun_02", "Gun_03", "Gun_04"}));
    EXPECT_EQ(IDs(SecondWeaponCells()), (std::vector<std::string>{"Sword_01", "Axe_01", "sword_02"}));

    Cell* owned = guns[0];
    EXPECT_TRUE(owned->isEquiping);
    EXPECT_FALSE(owned->isLocked);
    EXPECT_EQ(owned->bg->color(), owned->equipingColor);
    EXPECT_EQ(owned->icon->sprite().path(), "Gun_01_Icon");
    EXPECT_FALSE(owned->lockedIcon->gameObject()->activeSelf());
    EXPECT_TRUE(owned->gameObject()->GetComponent<ButtonController>()->enabled());
    EXPECT_FALSE(guns[1]->isEquiping);
    EXPECT_EQ(guns[1]->bg->color(), guns[1]->normalColor);

    // The cells from index 2 on are the three locked guns.
    for (size_t i = 2; i < guns.size(); ++i) {
        Cell* locked = guns[i];
        SCOPED_TRACE(locked->weaponID);
        EXPECT_TRUE(locked->isLocked);
        EXPECT_FALSE(locked->isEquiping);
        EXPECT_EQ(locked->bg->color(), locked->lockedColor);
        EXPECT_FLOAT_EQ(locked->icon->color().a, Cell::kLockedIconAlpha);
        EXPECT_TRUE(locked->lockedIcon->gameObject()->activeSelf());
        EXPECT_FALSE(locked->gameObject()->GetComponent<ButtonController>()->enabled());
    }

    // A tap on a locked cell must change neither the stored id nor the gun in hand. The tap on
    // Gun_11 after it does change both, which shows that taps reach the cells and that the first
    // result is not just a missed press.
    Tap(guns[2]->gameObject());
    EXPECT_EQ(GunDataController::Instance()->dataOnServer.EquippedGunID, "Gun_01");
    EXPECT_EQ(GunInHand(me), "Gun_01");
    Tap(guns[1]->gameObject());
    EXPECT_EQ(GunDataController::Instance()->dataOnServer.EquippedGunID, "Gun_11");
    EXPECT_EQ(GunInHand(me), "Gun_11");
}

// A choice is written to the fighter's record, the player's in-match record and the stored data at
// once, but the model in hand changes only if the chosen kind is the one being held. Take the last
// case: with the sword out, choosing Gun_11 updates the records, the sword stays in hand, and the
// next weapon switch brings out Gun_11.
TEST_F(PickerTest, ChoosingWritesTheThreeRecordsAndRearmsOnlyTheKindInHand) {
    struct Case {
        const char* name;
        WeaponTypes holding;
        WeaponTypes tab;
        const char* choose;
        // In hand right after choosing, and after the next switch (none: not tried).
        const char* gunNow;
        bool secondWeaponNow;
        const char* afterSwitch;
    };
    const Case cases[] = {
        {"gun while holding the gun", WeaponTypes::Gun, WeaponTypes::Gun, "Gun_11", "Gun_11", false, nullptr},
        {"second weapon while holding the gun", WeaponTypes::Gun, WeaponTypes::SecondWeapon, "Axe_01",
         "Gun_01", false, "Axe_01"},
        {"gun while holding the sword", WeaponTypes::SecondWeapon, WeaponTypes::Gun, "Gun_11", "", true,
         "Gun_11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fighter holds a record of its own; the weapon switch's recomputation writes the stored ids into
        // it and makes it the player's.
        me->data = std::make_shared<fightertest::Fighter::CharacterDataInMatch>(*me->data);
        // Earlier cases leave their choice in the stored data, Gun_11 after the first one, so both
        // ids are put back before the fighter is prepared again.
        GunDataController::Instance()->dataOnServer.EquippedGunID = "Gun_01";
        SecondWeaponDataController::Instance()->dataOnServer.EquippedSecondWeaponID = "Sword_01";
        CharacterDataController::Instance()->ChangeDefaultWeaponTo(c.holding, false, false);
        // A precondition of the checks below: from here on the fighter's record and the player's
        // in-match record are the same object, with the sword as its second weapon.
        ASSERT_EQ(me->data, CharacterDataController::Instance()->currentCharacterDataInMatch);
        ASSERT_EQ("Sword_01", me->data->EquippedSecondWeaponID);
        me->SetWeapon(c.holding);
        Step();

        picker->Show(c.tab);
        Cell* cell = ByID(c.tab == WeaponTypes::Gun ? GunCells() : SecondWeaponCells(), c.choose);
        ASSERT_TRUE(cell);
        // Called directly and not tapped, so the grid does not need a frame to lay the cells out.
        cell->EquipWeapon();
        EXPECT_TRUE(cell->isEquiping);

        const auto& inMatch = *CharacterDataController::Instance()->currentCharacterDataInMatch;
        if (c.tab == WeaponTypes::Gun) {
            EXPECT_EQ(me->data->EquippedGunID, c.choose);
            EXPECT_EQ(inMatch.EquippedGunID, c.choose);
            EXPECT_EQ(GunDataController::Instance()->dataOnServer.EquippedGunID, c.choose);
        } else {
            EXPECT_EQ(me->data->EquippedSecondWeaponID, c.choose);
            EXPECT_EQ(inMatch.EquippedSecondWeaponID, c.choose);
            EXPECT_EQ(SecondWeaponDataController::Instance()->dataOnServer.EquippedSecondWeaponID, c.choose);
        }
        EXPECT_EQ(GunInHand(me), c.gunNow);
        EXPECT_EQ(Active(me->weaponRoot.Sword), c.secondWeaponNow);
        // Holds for the second case as well: Axe_01 is already written to the records but not yet
        // in the fighter's hand.
        EXPECT_FALSE(Active(me->weaponRoot.Axe));
        if (c.holding == WeaponTypes::SecondWeapon) {
            // The second weapon held must still be the old sword after a gun was chosen.
            EXPECT_EQ(me->weapon.SecondWeapon->secondWeaponID, "Sword_01");
        }

        // The first case has no switch to try, since its gun was already changed in hand.
        if (!c.afterSwitch) continue;
        me->ChangeDefaultWeapon();
        if (c.tab == WeaponTypes::Gun) {
            EXPECT_EQ(GunInHand(me), c.afterSwitch);
        } else {
            EXPECT_EQ(me->weapon.SecondWeapon->secondWeaponID, c.afterSwitch);
        }
    }
}

// The mark moves within one list only. The old gun's cell goes back to the normal colour, the
// locked cells must keep their grey and not be reset along with it, and the second weapons keep
// their own mark on Sword_01.
TEST_F(PickerTest, ChoosingAGunUnmarksTheOldGunCellOnly) {
    picker->Show(WeaponTypes::Gun);
    ByID(GunCells(), "Gun_11")->EquipWeapon();
    const std::vector<Cell*> guns = GunCells();
    EXPECT_FALSE(ByID(guns, "Gun_01")->isEquiping);
    EXPECT_EQ(ByID(guns, "Gun_01")->bg->color(), ByID(guns, "Gun_01")->normalColor);
    EXPECT_TRUE(ByID(guns, "Gun_11")->isEquiping);
    for (Cell* locked : {ByID(guns, "Gun_02"), ByID(guns, "Gun_03")}) {
        EXPECT_TRUE(locked->isLocked);
        EXPECT_EQ(locked->bg->color(), locked->lockedColor) << locked->weaponID;
    }
    EXPECT_TRUE(ByID(SecondWeaponCells(), "Sword_01")->isEquiping);
    EXPECT_FALSE(ByID(SecondWeaponCells(), "Axe_01")->isEquiping);

    // Opened again, the lists follow the fighter's equipped ids.
    picker->Show(WeaponTypes::Gun);
    EXPECT_EQ(picker->equipedGunID, "Gun_11");
    EXPECT_TRUE(ByID(GunCells(), "Gun_11")->isEquiping);
    EXPECT_FALSE(ByID(GunCells(), "Gun_01")->isEquiping);
}

TEST_F(PickerTest, ShowOpensTheTabAskedForTheTabButtonsSwitchAndCloseHidesItAgain) {
    ASSERT_FALSE(Main()->activeSelf());
    // Kept so that the checks can show that switching tabs changes only the alpha of a tab button,
    // not its red, green or blue.
    const engine::Color gunTab = picker->bgGunButton->color();
    picker->Show(WeaponTypes::SecondWeapon);
    EXPECT_TRUE(Main()->activeSelf());
    EXPECT_EQ(PickerAnimator()->currentStateName(), "Show");
    EXPECT_TRUE(Active(picker->listSecondWeaponRoot));
    EXPECT_FALSE(Active(picker->listGunRoot));
    EXPECT_FLOAT_EQ(picker->bgGunButton->color().a, WeaponSelectionDialog::kOtherTabAlpha);
    EXPECT_FLOAT_EQ(picker->bgSecondWeaponButton->color().a, WeaponSelectionDialog::kOpenTabAlpha);
    EXPECT_EQ(picker->bgGunButton->color().r, gunTab.r);
    EXPECT_EQ(picker->bgGunButton->color().g, gunTab.g);
    EXPECT_EQ(picker->bgGunButton->color().b, gunTab.b);
    // The last entry of the one-shot log, so no other sound may follow the opening before this
    // check.
    EXPECT_EQ(AudioController::Instance()->audioSource_OneShot->playLog().back().clip,
              "Audio/Sounds/snd_showHide");

    Step(12);  // the opening has played and the grid has laid the cells out
    Tap(picker->bgGunButton->gameObject());
    EXPECT_TRUE(Active(picker->listGunRoot));
    EXPECT_FALSE(Active(picker->listSecondWeaponRoot));
    EXPECT_FLOAT_EQ(picker->bgGunButton->color().a, WeaponSelectionDialog::kOpenTabAlpha);
    EXPECT_FLOAT_EQ(picker->bgSecondWeaponButton->color().a, WeaponSelectionDialog::kOtherTabAlpha);

    Tap(Extension::GetChildByName(picker->gameObject(), "CloseButton"));
    EXPECT_EQ(PickerAnimator()->currentStateName(), "Close");
    // Main is hidden only after the closing animation, hence the wait. The dialog object itself
    // stays in the scene, where Find must still return it for the next opening.
    RunFor(0.4f);
    EXPECT_FALSE(Main()->activeSelf());
    EXPECT_EQ(WeaponSelectionDialog::Find(), picker);
}

TEST_F(PickerTest, TheInMatchScreensWeaponButtonsOpenThePickerOnTheirTab) {
    // The screen is not told about the picker, so its buttons have to find the one already in the
    // scene.
    auto* screen = world().Instantiate("UIMatchController")->GetComponent<UIMatchController>();
    screen->SecondWeaponSelectionButtonOnClick();
    EXPECT_TRUE(Main()->activeSelf());
    EXPECT_TRUE(Active(picker->listSecondWeaponRoot));
    // Pressed while the picker is still open on the other tab: it must switch over without a close
    // in between.
    screen->GunSelectionButtonOnClick();
    EXPECT_TRUE(Active(picker->listGunRoot));
    EXPECT_FALSE(Active(picker->listSecondWeaponRoot));
    EXPECT_EQ(IDs(GunCells()).front(), "Gun_01");
}

// The training: the own fighter is the scene's fighter of the player, not the match's.
class PickerInTrainingTest : public PickerTest {
protected:
    // The base fixture has already made the fighter and given it to the match. Clearing it here
    // leaves the picker with just the scene to find the fighter in.
    PickerInTrainingTest() {
        *Master::currentGameMode = Master::GameMode::Training;
        match->characterController = nullptr;
    }
    // The search includes inactive objects, so false means that the overlay was destroyed and not
    // merely hidden.
    static bool Present(TutorialID id) {
        return engine::World::CurrentOrFail().Find(TutorialDataController::IDName(id), true) != nullptr;
    }
    // The step's end is visible to the test only as a log line, so it is counted; the count also
    // shows a step that ends twice.
    size_t DoneLines() { return log().Count("the training's weapon step is done"); }
};

TEST_F(PickerInTrainingTest, ClosingWithoutChoosingArmsTheGunAndGoesOnOneRealSecondLater) {
    // The fighter starts with the second weapon in hand, so that the gun armed by closing is a
    // visible change.
    CharacterDataController::Instance()->ChangeDefaultWeaponTo(WeaponTypes::SecondWeapon, false, false);
    me->SetWeapon(WeaponTypes::SecondWeapon);
    world().CreateGameObject(TutorialDataController::IDName(TutorialID::Tutorial_SelectWeapon_OK));
    *TutorialController::currentTutorialID = TutorialID::Tutorial_SelectWeapon_OK;
    picker->Show(WeaponTypes::Gun);
    Step();

    picker->Close();
    EXPECT_EQ(me->data->DefaultWeapon, WeaponTypes::Gun);
    EXPECT_EQ(GunInHand(me), "Gun_01");
    // The current id is cleared inside Close, but the overlay is checked only after a step, since
    // a destroyed object is removed at the end of the frame.
    EXPECT_EQ(*TutorialController::currentTutorialID, TutorialID::None);
    Step();
    EXPECT_FALSE(Present(TutorialID::Tutorial_SelectWeapon_OK));

    // The wait runs on the real clock: a paused game still goes on.
    world().time().timeScale = 0;
    // 0.9 s and then 1.1 s bracket the wait of one second. With timeScale at 0 the game clock
    // stands still, so a wait on that clock would not end at all. The further two seconds show
    // that the line is logged once per close.
    RunFor(0.9f);
    EXPECT_EQ(DoneLines(), 0u);
    RunFor(0.2f);
    EXPECT_EQ(DoneLines(), 1u);
    RunFor(2);
    EXPECT_EQ(DoneLines(), 1u);
}

TEST_F(PickerInTrainingTest, ChoosingSwapsTheOverlaysAndEveryCloseEndsTheStep) {
    world().CreateGameObject(TutorialDataController::IDName(TutorialID::Tutorial_SelectWeapon));
    // The second overlay starts hidden; choosing a weapon has to destroy the first one and switch
    // this one on.
    world()
        .CreateGameObject(TutorialDataController::IDName(TutorialID::Tutorial_SelectWeapon_OK))
        ->SetActive(false);
    *TutorialController::currentTutorialID = TutorialID::Tutorial_SelectWeapon;
    picker->Show(WeaponTypes::Gun);
    ByID(GunCells(), "Gun_11")->EquipWeapon();
    EXPECT_EQ(GunInHand(me), "Gun_11");
    Step();
    EXPECT_FALSE(Present(TutorialID::Tutorial_SelectWeapon));
    ASSERT_TRUE(Present(TutorialID::Tutorial_SelectWeapon_OK));
    // This search leaves out inactive objects, unlike Present, so it shows that the overlay is
    // visible and not just there.
    EXPECT_TRUE(world().Find(TutorialDataController::IDName(TutorialID::Tutorial_SelectWeapon_OK)));
    EXPECT_EQ(*TutorialController::currentTutorialID, TutorialID::Tutorial_SelectWeapon_OK);

    picker->Close();
    Step();
    EXPECT_FALSE(Present(TutorialID::Tutorial_SelectWeapon_OK));
    RunFor(1.1f);
    EXPECT_EQ(DoneLines(), 1u);
    // By now both overlays are gone, and closing still reports the end of the step, so the count
    // goes to 2.
    picker->Show(WeaponTypes::SecondWeapon);
    picker->Close();
    RunFor(1.1f);
    EXPECT_EQ(DoneLines(), 2u);
}

// The picker in the map scenes as the game plays them; the match fills it when the own fighter appears.
class PickerInMapTest : public testsupport::WorldTest {
protected:
    // Unlike the other fixtures, this one creates neither fighter nor picker: both have to come
    // from the loaded map and the match.
    PickerInMapTest() {
        InstallResources();
        matchtest::PrepareMatchWorld(world(), told, "Player_01");
        *MatchController::currentGameMode = MatchController::GameMode::FreeKilling;
    }
    matchtest::Told told;
};

TEST_F(PickerInMapTest, EveryMapHasOneAndTheMatchFillsItWhenTheOwnFighterAppears) {
    for (const char* map : {"Map_Training", "Map_City"}) {
        world().LoadScene(map);
        Step(2);
        // Exactly one after the second map too, so the picker of the first map must have gone with
        // its scene.
        EXPECT_EQ(world().FindObjectsOfType<WeaponSelectionDialog>().size(), 1u) << map;
    }
    WeaponSelectionDialog* picker = WeaponSelectionDialog::Find();
    ASSERT_TRUE(picker);
    // Until the own fighter exists there are no equipped ids to show, so the grid is still empty.
    EXPECT_EQ(picker->listGunGridGroup->transform()->children().size(), 0u);
    MatchController* match = MatchController::Instance();
    // The own fighter appears some frames after the map has loaded, so the test waits for it, up
    // to the limit given.
    ASSERT_TRUE(RunUntil([&] { return match->characterController; }, 600));
    EXPECT_EQ(picker->equipedGunID, "Gun_01");
    ASSERT_EQ(picker->listGunGridGroup->transform()->children().size(), 1u);
    // Filling the lists must not open the picker; Main stays hidden until a Show.
    EXPECT_FALSE(Extension::GetChildByName(picker->gameObject(), "Main", true)->activeSelf());
}

}  // namespace
