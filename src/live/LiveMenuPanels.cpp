/*
 * Builds the menu's panels for the treasure chest, the lucky wheel, today's pack and the first
 * top-up under one canvas. Each builder has LiveBuild::MenuPanel make an outer object and a hidden
 * main object, puts the panel's component on the outer one and the widgets under main, and stores
 * in the panel the references it needs later. The wheel differs: its turning part is made of world
 * objects moved by a physics body, next to flat pictures and a button.
 */
#include "live/LiveMenuPanels.h"

#include <cmath>

#include "core/ui/ButtonController.h"
#include "live/FirstTopUpPanel.h"
#include "live/LiveBuild.h"
#include "live/LuckyWheelController.h"
#include "live/MiniGamePanel.h"
#include "live/OpenTreasureChestPanel.h"
#include "live/TodayPackPanel.h"
#include "live/TreasureChestController.h"
#include "live/TreasureChestTemplate.h"
#include "platform/engine/World.h"

using engine::GameObject;
using engine::Vector2;
using engine::World;

namespace {

// The wheel's slots lie on a circle of this radius (world units), slot 0 under the arrow.
constexpr float kWheelRadius = 2.0f;
// Also sets the step between slots: 360 / 10 = 36 degrees.
constexpr int kWheelSlots = 10;
// A spin of 500 to 799 turns the wheel a few times and settles within about ten seconds.
constexpr float kWheelInertia = 1.0f;
constexpr float kWheelAngularDrag = 0.8f;

// The component goes on the outer object, beside the animator, because main is inactive until the
// panel is shown.
template <class Panel>
Panel* MenuPanel(World& w, const char* name, GameObject* canvas, GameObject*& main) {
    GameObject* panel = LiveBuild::MenuPanel(w, name, canvas, main);
    return panel->AddComponent<Panel>();
}

// Places the close button at the bottom centre; the two panels with an action button beside it
// place their own instead.
void Closer(World& w, GameObject* main, engine::Component* panel) {
    UiBuild::MethodButton(w, "CloseButton", main, {0, -280}, "btn_no", "Close", panel, "Close");
}

void BuildChest(World& w, GameObject* canvas, ButtonController* button) {
    // The menu's button is optional: without it the panel is still built, but no timer is
    // attached.
    if (button) {
        auto* timer = button->gameObject()->AddComponent<TreasureChestController>();
        timer->treasureChestButton = button;
        // This label and the next share one spot on the button, so text in both at once would
        // overlap.
        timer->txtTimeRemaining =
            UiBuild::Label(w, "TimeRemaining", button->gameObject(), {140, 24}, {0, -22}, "", 18);
        timer->txtOpen = UiBuild::Label(w, "Open", button->gameObject(), {140, 24}, {0, -22}, "Open", 18);
    }
    // Filled by the MenuPanel call, which therefore has to come before any widget is put under
    // main.
    GameObject* main = nullptr;
    auto* panel = MenuPanel<OpenTreasureChestPanel>(w, "OpenTreasureChestPanel", canvas, main);
    UiBuild::Label(w, "Title", main, {600, 60}, {0, 300}, "TREASURE CHEST", 40);
    panel->description = UiBuild::Label(w, "Description", main, {700, 40}, {0, 250}, "", 24);
    TreasureChestTemplate::Build(w, main, panel, panel->chest);
    Closer(w, main, panel);
}

void BuildWheel(World& w, GameObject* main) {
    // A child of main, so the wheel appears and disappears with the panel's content.
    GameObject* wheel = w.CreateGameObject("LuckyWheel", main);
    auto* controller = wheel->AddComponent<LuckyWheelController>();
    auto& a = controller->assignObjects;
    a.border_1 = UiBuild::Picture(UiBuild::Node(w, "Border_1", main, {420, 420}, {0, 20}), w, "");
    // Both borders have the same place and size; the second starts inactive so that only one is
    // seen.
    a.border_2 = UiBuild::Picture(UiBuild::Node(w, "Border_2", main, {420, 420}, {0, 20}), w, "");
    a.border_2->gameObject()->SetActive(false);
    GameObject* part = w.CreateGameObject("RotationPart", wheel);
    // The body sits on the part that holds the slots, so they turn with it while the wheel object
    // itself stays still.
    auto* body = part->AddComponent<engine::Rigidbody2D>();
    body->set_bodyType(engine::RigidbodyType2D::Dynamic);
    body->inertia = kWheelInertia;
    body->angularDrag = kWheelAngularDrag;
    a.rotationPart = body;
    GameObject* pieces = w.CreateGameObject("Pieces", part);
    a.pieces = pieces;
    for (int i = 0; i < kWheelSlots; ++i) {
        GameObject* slot = w.CreateGameObject("Slot_" + std::to_string(i), pieces);
        // Sine for x and cosine for y start at the top and run clockwise: slot 0 lies at (0, 2),
        // slot 5 at half a turn, (0, -2).
        const float angle = 2.0f * engine::Mathf::PI * static_cast<float>(i) / kWheelSlots;
        slot->transform()->set_localPosition(
            {kWheelRadius * std::sin(angle), kWheelRadius * std::cos(angle), 0});
        w.CreateGameObject("RewardPosition", slot);
    }
    GameObject* arrow = w.CreateGameObject("ArrowPosition", wheel);
    // The same point as slot 0 before a spin, but under the wheel object and not the turning part,
    // so the arrow keeps its place while slots pass it.
    arrow->transform()->set_localPosition({0, kWheelRadius, 0});
    a.arrowPosition = arrow;
    // The button lies under main, yet its press goes to the controller on the wheel object.
    a.spinButton = LiveBuild::Button(w, "SpinButton", main, {0, -230}, {200, 60}, "Spin", controller,
                                     &LuckyWheelController::Spin);
}

void BuildMiniGame(World& w, GameObject* canvas) {
    GameObject* main = nullptr;
    auto* panel = MenuPanel<MiniGamePanel>(w, "MiniGamePanel", canvas, main);
    UiBuild::Label(w, "Title", main, {600, 60}, {0, 300}, "LUCKY WHEEL", 40);
    // The two ticket counts stand 60 to the left and right of the slash and are empty until they
    // are written through these references.
    panel->assignObjects.ticketHave = UiBuild::Label(w, "TicketHave", main, {100, 40}, {-60, 250}, "", 28);
    UiBuild::Label(w, "Slash", main, {40, 40}, {0, 250}, "/", 28);
    panel->assignObjects.ticketRequire =
        UiBuild::Label(w, "TicketRequire", main, {100, 40}, {60, 250}, "", 28);
    BuildWheel(w, main);
    Closer(w, main, panel);
}

void BuildTodayPack(World& w, GameObject* canvas) {
    GameObject* main = nullptr;
    auto* panel = MenuPanel<TodayPackPanel>(w, "TodayPackPanel", canvas, main);
    UiBuild::Label(w, "Title", main, {600, 60}, {0, 240}, "TODAY'S PACK", 40);
    // One row of 150 fits the view's height of 200. A fifth reward starts a second row, and the
    // block of 150 + 8 + 150 = 308 then has to scroll.
    panel->assignObjects.listRewardRoot =
        LiveBuild::List(w, "ListReward", main, {700, 200}, {0, 40}, {130, 150}, 4);
    panel->assignObjects.pf_rewardItem = w.LoadTemplate("RewardItem");
    // Receives the label of the buy button, built empty; the panel keeps it to show the price.
    ui::Text* price = nullptr;
    LiveBuild::Button(w, "BuyTodayPackButton", main, {140, -180}, {200, 60}, "", panel, &TodayPackPanel::Buy,
                      &price);
    panel->assignObjects.price = price;
    UiBuild::MethodButton(w, "CloseButton", main, {-140, -180}, "btn_no", "Close", panel, "Close");
}

void BuildFirstTopUp(World& w, GameObject* canvas) {
    GameObject* main = nullptr;
    auto* panel = MenuPanel<FirstTopUpPanel>(w, "FirstTopUpPanel", canvas, main);
    UiBuild::Label(w, "Title", main, {600, 60}, {0, 240}, "FIRST TOP-UP", 40);
    panel->assignObjects.description = UiBuild::Label(w, "Description", main, {700, 40}, {0, 180}, "", 24);
    // The same list size and cells as in today's pack, so here too a fifth reward starts a second,
    // scrolled row.
    panel->assignObjects.listRewardRoot =
        LiveBuild::List(w, "ListReward", main, {700, 200}, {0, 30}, {130, 150}, 4);
    panel->assignObjects.pf_rewardItem = w.LoadTemplate("RewardItem");
    LiveBuild::Button(w, "DoTopUpButton", main, {140, -180}, {200, 60}, "Top Up", panel,
                      &FirstTopUpPanel::DoTopUp);
    UiBuild::MethodButton(w, "CloseButton", main, {-140, -180}, "btn_no", "Close", panel, "Close");
}

}  // namespace

// Only the chest needs something from the menu itself, the button that carries its timer, and that
// may be null; the other panels need just the world and the canvas.
void LiveMenuPanels::Build(World& w, GameObject* canvas, ButtonController* treasureChestButton) {
    BuildChest(w, canvas, treasureChestButton);
    BuildMiniGame(w, canvas);
    BuildTodayPack(w, canvas);
    BuildFirstTopUp(w, canvas);
}
