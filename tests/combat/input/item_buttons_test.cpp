// The item buttons and the power-up button on the own fighter of a PvP match.
#include <gtest/gtest.h>

#include "combat/fighter/FighterTest.h"
#include "combat/input/ItemInMatchUI.h"
#include "combat/input/PowerUpButtonController.h"
#include "combat/items/CombatTemplates.h"
#include "combat/items/ItemRocketController.h"
#include "combat/items/ItemRows.h"
#include "match/screens/UIMatchController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/ItemDataController.h"

namespace {

using namespace fightertest;
using engine::GameObject;

// Sets up a match with the test's own fighter, the text alert and the ground mark, and stands in
// for the player's finger. Tests give items to the inventory, make buttons for them and press or
// release those. Buttons for bombs and rockets also need Arena, the camera assigned to them and
// TouchAt before the press.
class ItemButtonsTest : public FighterTest {
protected:
    void SetUp() override {
        // The returned list has to be empty before the tests rely on any template.
        ASSERT_EQ(CombatTemplates::Register(world().resources()), std::vector<std::string>{});
        // One value for each item. The shield's 5 is the number of seconds its overlay takes to
        // empty.
        itemrows::DesignItems(
            {{"Item_Bomb", 150.0f}, {"Item_Health", 30.0f}, {"Item_Shield", 5.0f}, {"Item_Rocket", 200.0f}});
        me = Own();
        ASSERT_NE(me, nullptr);
        // The buttons act on the match's own character, so it must be set before any press.
        match->characterController = me;
        // The in-match screen's text alert.
        textAlert = world().CreateGameObject("TextAlert");
        alertText = world().CreateGameObject("Text", textAlert)->AddComponent<ui::Text>();
        textAlert->SetActive(false);
        world().CreateGameObject("Screen")->AddComponent<UIMatchController>()->assignObjects.textAlert =
            textAlert;
        // Made under the name constant that the buttons' class declares. Its height of 0.1 stays
        // when it is moved to an aim, as the bomb test checks.
        mark = world().CreateGameObject(ItemInMatchUI::kItemMark);
        mark->transform()->set_position({0, 0.1f, 0});
        Step();
    }

    void Give(const std::string& id, int quantity) {
        ItemDataController::Instance()->AddItem(id, quantity, false, nullptr, nullptr);
    }
    // Reads the inventory itself, not the count a button shows, which can lag behind. The entry is
    // dereferenced unchecked, so call it only for items that were given.
    int Owned(const std::string& id) {
        return ItemDataController::Instance()->GetItemDataByID(id, false)->Quantity;
    }
    // The two children exist before the component is added and set; the tests later read them
    // through assignObjects without assigning them. Give the item first if the button is to start
    // enabled.
    ItemInMatchUI* Button(const std::string& id) {
        GameObject* root = world().CreateGameObject("Button_" + id);
        world().CreateGameObject("BGSelecting", root)->AddComponent<ui::Image>();
        world().CreateGameObject("DetectTouch", root)->AddComponent<ui::RectTransform>();
        auto* button = root->AddComponent<ItemInMatchUI>();
        button->Set(id, false);
        return button;
    }
    void Press(ItemInMatchUI* b) { b->OnPointerDown(finger); }
    void Release(ItemInMatchUI* b) { b->OnPointerUp(finger); }
    // A camera 20 units above the origin looking down, and the ground.
    void Arena() {
        // Looks straight down from a height of 20.
        GameObject* eye = world().CreateGameObject("Camera");
        eye->transform()->set_position({0, 20, 0});
        eye->transform()->set_rotation(engine::Quaternion::Euler(90, 0, 0));
        camera = eye->AddComponent<engine::Camera>();
        GameObject* ground = world().CreateGameObject("Ground");
        ground->set_tag(ItemInMatchUI::kTerrainTag);
        // The box is 1 high and centered at -0.5, so its top lies at y = 0 and aim points come out
        // at that height.
        ground->transform()->set_position({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->set_size({100, 1, 100});
    }
    // The finger on the screen point that shows the world point, the button's touch area in a plane through
    // it.
    void TouchAt(ItemInMatchUI* b, Vector3 at) {
        // The touch area moves with the finger, because a button turns the screen point into a
        // world point on that area's plane.
        b->assignObjects.detectTouch->transform()->set_position(at);
        const Vector3 screen = camera->WorldToScreenPoint(at);
        finger.position = {screen.x, screen.y};
    }

    Fighter* me = nullptr;
    GameObject* mark = nullptr;
    engine::Camera* camera = nullptr;
    // Shared by press, drag and release, so a position set by TouchAt holds until the next one.
    ui::PointerEventData finger;
    // The screen's text alert, when it shows, goes into the list and is hidden again.
    void NoteAlert() {
        // Hiding the alert after noting it lets a later call tell a new alert from the old one.
        if (!textAlert->activeSelf()) return;
        alerts.push_back(alertText->text());
        textAlert->SetActive(false);
    }
    std::vector<std::string> alerts;
    GameObject* textAlert = nullptr;
    ui::Text* alertText = nullptr;
};

TEST_F(ItemButtonsTest, TheLastHealthItemHealsOnceAndAStaleButtonNeverSpendsBelowZero) {
    Give("Item_Health", 1);
    // Both buttons are made while one item is owned, so each starts out showing it.
    ItemInMatchUI* a = Button("Item_Health");
    ItemInMatchUI* b = Button("Item_Health");
    me->data->CurrentHealth = 100;
    Press(a);
    EXPECT_FLOAT_EQ(me->data->CurrentHealth, 160);
    EXPECT_EQ(Owned("Item_Health"), 0);
    EXPECT_TRUE(a->isDisabled);
    EXPECT_EQ(a->quantity, 0);

    EXPECT_FALSE(b->isDisabled);  // still shows the one the other button spent
    // The press meets an empty inventory: it heals nothing, leaves the count at 0 rather than -1,
    // and only brings the button up to date.
    Press(b);
    EXPECT_FLOAT_EQ(me->data->CurrentHealth, 160);
    EXPECT_EQ(Owned("Item_Health"), 0);
    EXPECT_TRUE(b->isDisabled);

    // A pickup's refresh lights the buttons again.
    Give("Item_Health", 1);
    ItemInMatchUI::RefreshButtons("Item_Health");
    EXPECT_FALSE(a->isDisabled);
    EXPECT_FALSE(b->isDisabled);
}

TEST_F(ItemButtonsTest, AShieldsOverlayEmptiesOverTheShieldsSeconds) {
    Give("Item_Shield", 1);
    ItemInMatchUI* shield = Button("Item_Shield");
    Press(shield);
    EXPECT_TRUE(me->status.UsingShield);
    ui::Image* overlay = shield->assignObjects.bgSelecing.get();
    EXPECT_TRUE(overlay->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(overlay->fillAmount(), 1);
    // 4.8 of 5 seconds leave about 0.04 of the overlay; the 0.3 that follow bring the total to
    // 5.1, just past the end.
    RunFor(4.8f);
    EXPECT_GT(overlay->fillAmount(), 0);
    EXPECT_TRUE(shield->isStartCountdown);
    RunFor(0.3f);
    EXPECT_NEAR(overlay->fillAmount(), 0, 1e-3f);
    EXPECT_FALSE(shield->isStartCountdown);
}

TEST_F(ItemButtonsTest, TheBombIsAimedAtTheGroundSeenBehindTheFingerAndThrownThere) {
    Arena();
    Give("Item_Bomb", 1);
    ItemInMatchUI* bomb = Button("Item_Bomb");
    bomb->gameplayCamera = camera;
    TouchAt(bomb, {3, 10, 4});  // halfway down the camera's line of sight to (6, 0, 8)
    Press(bomb);
    EXPECT_TRUE(bomb->startShowItemMarkInMap);
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_TRUE(me->status.HoldingItem);
    // The sight line drops 10 units from (0, 20, 0) to (3, 10, 4); another 10 doubles the sideways
    // part and meets the ground at (6, 0, 8).
    EXPECT_LT((bomb->mousePointOnMap - Vector3{6, 0, 8}).magnitude(), 1e-3f);
    EXPECT_LT((mark->transform()->position() - Vector3{6, 0.1f, 8}).magnitude(), 1e-3f);
    // The fighter turns toward the aim at the press already, before anything is thrown.
    EXPECT_LT((me->transform()->forward() - Vector3{6, 0, 8}.normalized()).magnitude(), 1e-3f);

    // Dragged where no ground is seen: the aim stays at the last ground point.
    TouchAt(bomb, {40, 10, 0});
    bomb->OnPointerDrag(finger);
    EXPECT_LT((bomb->mousePointOnMap - Vector3{6, 0, 8}).magnitude(), 1e-3f);

    // The release, not the press, spends the item and hands the last aim point to the fighter.
    Release(bomb);
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_FALSE(bomb->startShowItemMarkInMap);
    EXPECT_TRUE(me->status.ThrowingItem);
    EXPECT_LT((me->throwItemToPosition - Vector3{6, 0, 8}).magnitude(), 1e-3f);
    EXPECT_EQ(Owned("Item_Bomb"), 0);
    EXPECT_TRUE(bomb->isDisabled);
}

TEST_F(ItemButtonsTest, ARocketGoesToEveryEnemyNearTheAimForOneItemAndNoneToTeammates) {
    Arena();
    Give("Item_Rocket", 2);
    ItemInMatchUI* rocket = Button("Item_Rocket");
    rocket->gameplayCamera = camera;
    Fighter* mate = Bot("Mate", 1);
    // Exactly on the aim, so distance can't be the reason the teammate is passed over.
    mate->transform()->set_position({6, 0, 8});
    Step();

    TouchAt(rocket, {3, 10, 4});
    Press(rocket);
    EXPECT_FALSE(me->status.HoldingItem);  // nothing in the hand
    Release(rocket);
    NoteAlert();
    EXPECT_EQ(alerts, std::vector<std::string>{ItemInMatchUI::kNoTarget});
    // A release without a target costs nothing.
    EXPECT_EQ(Owned("Item_Rocket"), 2);

    Fighter* e1 = Bot("E1", 2);
    // 1 unit from the aim at (6, 0, 8); the second enemy is about 1.41 away.
    e1->transform()->set_position({7, 0, 8});
    Fighter* e2 = Bot("E2", 3);
    e2->transform()->set_position({5, 0, 9});
    Step();
    TouchAt(rocket, {3, 10, 4});  // the touch area went back to the button at the release
    Press(rocket);
    Release(rocket);
    NoteAlert();
    // Still the one alert from the first try, so this release raised none.
    EXPECT_EQ(alerts.size(), 1u);
    // One item is spent for the two targets, not one for each.
    EXPECT_EQ(Owned("Item_Rocket"), 1);
    EXPECT_TRUE(e1->lockedTarget->activeSelf());
    EXPECT_TRUE(e2->lockedTarget->activeSelf());
    EXPECT_FALSE(mate->lockedTarget->activeSelf());
    // The lock marks show right at the release; the rockets are counted 2.05 seconds later, one
    // for each enemy.
    RunFor(2.05f);
    EXPECT_EQ(world().FindObjectsOfType<ItemRocketController>().size(), 2u);
}

TEST_F(ItemButtonsTest, ThePowerUpButtonStartsOnlyAtFullEnergyAndItsBarDrainsOverThePowerUp) {
    CharacterDataController::Instance()->baseData.PowerUpTime = 2;
    GameObject* root = world().CreateGameObject("PowerUp");
    auto* button = root->AddComponent<PowerUpButtonController>();
    button->energyProgressBar = world().CreateGameObject("Bar", root)->AddComponent<ui::Image>();
    Step();
    me->data->MaxEnergyToPowerUp = 100;
    // One short of the maximum: the bar shows 99 / 100 = 0.99 and the click must do nothing.
    me->data->CurrentEnergy = 99;
    button->EnergyIncreased();
    EXPECT_NEAR(button->energyProgressBar->fillAmount(), 0.99f, 1e-5f);
    button->OnClick();
    EXPECT_FALSE(me->status.UsingPowerUp);

    me->data->CurrentEnergy = 100;
    button->EnergyIncreased();
    button->OnClick();
    EXPECT_TRUE(me->status.UsingPowerUp);
    EXPECT_TRUE(button->isUsingPowerUp);
    // After 1.8 of the 2 seconds some of the bar is left; a further 0.25 passes the end.
    RunFor(1.8f);
    EXPECT_GT(button->energyProgressBar->fillAmount(), 0);
    RunFor(0.25f);
    EXPECT_FALSE(me->status.UsingPowerUp);  // the end resets the button from the energy now
    EXPECT_FALSE(button->isUsingPowerUp);
    EXPECT_FLOAT_EQ(button->energyProgressBar->fillAmount(), 0);
}

}  // namespace
