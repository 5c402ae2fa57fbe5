/*
 * Turns an item key and an optional way into finger input on the battle's own buttons. Parse reads
 * the text into a Use; Press then runs Begin, steps the world once and either lets go or calls
 * Aim. Nothing is kept here between calls: the held finger lives in the world's Input, and the
 * item's own flag tells that it is aiming. After Press reports `aiming`, the finger is still down
 * and the caller has to release it.
 */
#include "app/arena/ItemKeys.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "app/arena/TerminalScreen.h"
#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/input/ItemInMatchUI.h"
#include "core/framework/Extension.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace arena {

namespace {

struct Way {
    std::string_view name;
    std::string_view shortName;
    float x, y;
};
// The square root of one half, which gives the diagonals the same length of 1 as the straight
// ways.
constexpr float kDiagonal = 0.70710678f;
// clang-format off
constexpr std::array<Way, 8> kWays{{
    {"north", "n", 0, 1},
    {"north-east", "ne", kDiagonal, kDiagonal},
    {"east", "e", 1, 0},
    {"south-east", "se", kDiagonal, -kDiagonal},
    {"south", "s", 0, -1},
    {"south-west", "sw", -kDiagonal, -kDiagonal},
    {"west", "w", -1, 0},
    {"north-west", "nw", -kDiagonal, kDiagonal},
}};
// clang-format on
constexpr const char* kUsage =
    "item needs a key from 1 to 9 and maybe a way: item 1, item 2 north, item 2 0.5 1";

std::string Fail(engine::World& world, std::string why) {
    world.console().Log("Terminal: " + why);
    return why;
}

// The first item whose mark is showing on the map. That flag is the only thing separating a throw
// in progress from an item used at once.
ItemInMatchUI* AimingButton(engine::World& world) {
    for (ItemInMatchUI* item : world.FindObjectsOfType<ItemInMatchUI>())
        if (item->startShowItemMarkInMap) return item;
    return nullptr;
}

}  // namespace

// Names are tried first, then two numbers, scaled to length 1 so that only their direction counts:
// "0.5 1" has length 1.118 and becomes about (0.447, 0.894). "0 0" points nowhere and gives none.
std::optional<engine::Vector2> ItemKeys::Direction(const std::string& text) {
    const std::string lower = Extension::ToLower(text);
    for (const Way& w : kWays)
        if (lower == w.name || lower == w.shortName) return engine::Vector2{w.x, w.y};
    std::istringstream in(text);
    float h = 0, v = 0;
    std::string rest;
    // Reading a further word must fail; if it succeeds, there is text after the two numbers, as in
    // "1 0 5", and the way is refused.
    if (!(in >> h >> v) || (in >> rest) || !std::isfinite(h) || !std::isfinite(v)) return std::nullopt;
    const float length = std::hypot(h, v);
    if (length < 1e-3f) return std::nullopt;
    return engine::Vector2{h / length, v / length};
}

std::optional<ItemKeys::Use> ItemKeys::Parse(const std::string& args, std::string& error) {
    std::istringstream in(args);
    std::string key;
    in >> key;
    Use use;
    // The key has to be exactly one character, so "10" and an empty line are refused before key[0]
    // is compared.
    if (key.size() != 1 || key[0] < '1' || key[0] > '0' + TerminalScreen::kItemKeys) {
        error = kUsage;
        return std::nullopt;
    }
    use.key = key[0] - '0';
    std::string way;
    // Takes the whole rest of the line, since a way may hold a blank: "2 0.5 1" leaves "0.5 1".
    // For a lone "2" it stays empty and the direction stays unset, which Aim reads as the
    // fighter's facing.
    std::getline(in >> std::ws, way);
    if (!way.empty()) {
        use.direction = Direction(way);
        if (!use.direction) {
            error = kUsage;
            return std::nullopt;
        }
    }
    return use;
}

std::string ItemKeys::Begin(engine::World& world, const Use& use) {
    TerminalScreen screen = TerminalScreen::Draw(world);
    // `w` comes from `screen`, so `screen` is kept for as long as `w` is used. The finger goes
    // down only after every test has passed; a refusal leaves the input untouched.
    const TerminalScreen::Widget* w = screen.ItemButton(use.key);
    if (!w) return Fail(world, "No item button " + std::to_string(use.key) + " on the screen.");
    const std::string name = TerminalScreen::ItemName(w->itemID);
    if (w->quantity <= 0) return Fail(world, "No " + name + " left.");
    if (!w->interactable) return Fail(world, name + " cannot be used now.");
    if (std::string over = TerminalScreen::CoveredBy(world, *w); !over.empty())
        return Fail(world,
                    name + " is under " + over + " on the screen: a press there reaches " + over + ".");
    engine::Input::Of(world).Press(w->center);
    return "";
}

bool ItemKeys::Aiming(engine::World& world) {
    return AimingButton(world) != nullptr;
}

void ItemKeys::Aim(engine::World& world, const Use& use) {
    ItemInMatchUI* item = AimingButton(world);
    CharacterControllerInMatch* own = item ? item->characterController() : nullptr;
    // Without an aiming item, its fighter or its camera, the finger stays where it is.
    if (!own || !item->gameplayCamera) return;
    const engine::Vector3 at = own->transform()->position();
    engine::Vector2 way = use.direction.value_or(engine::Vector2{});
    // The facing is flattened onto the ground and scaled back to length 1, so looking up or down
    // does not shorten the throw. A fighter facing almost straight up or down has no ground
    // direction and aims north.
    if (!use.direction) {
        const engine::Vector3 facing = own->transform()->forward();
        const float length = std::hypot(facing.x, facing.z);
        way = length > 1e-3f ? engine::Vector2{facing.x / length, facing.z / length} : engine::Vector2{0, 1};
    }
    // The way's y runs along the world's z. From (10, 0, 4), north gives the point (10, 0, 10),
    // which the item's camera then turns into the screen position the finger needs.
    const engine::Vector3 point{at.x + way.x * kAimDistance, at.y, at.z + way.y * kAimDistance};
    const engine::Vector3 screen = item->gameplayCamera->WorldToScreenPoint(point);
    engine::Input::Of(world).Move({screen.x, screen.y});
}

std::string ItemKeys::Press(engine::World& world, const Use& use, bool& aiming) {
    aiming = false;
    if (std::string why = Begin(world, use); !why.empty()) return why;
    // The button takes the press during a frame, so this step has to come before Aiming is asked;
    // otherwise a bomb would look like an item used at once and be let go without an aim.
    world.Step(0);
    if (Aiming(world)) {
        Aim(world, use);
        aiming = true;
        return "";
    }
    engine::Input::Of(world).Release();
    return "";
}

}  // namespace arena
