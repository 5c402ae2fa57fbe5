#include "app/arena/MatchView.h"
#include "app/arena/TerminalWords.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/input/JoystickController.h"
#include "combat/items/ItemBombController.h"
#include "combat/items/ItemRocketController.h"
#include "core/framework/DetectCollision.h"
#include "match/controller/MatchController.h"
#include "match/screens/UIMatchController.h"
#include "match/training/TrainingController.h"
#include "match/training/TrainingTargetController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/Collider.h"
#include "zombie/ZombieController.h"
#include "zombie/ZombieKinds.h"
#include "zombie/ZombieMatchController.h"
#include "zombie/ZombieUIMatchController.h"

namespace arena {

namespace {

// How the templates of the combat objects name them; a pooled or cloned copy may add to the name.
struct NameRule {
    MatchView::Paint paint;
    enum class Where { Starts, Contains } where;
    std::string_view text;
};
// clang-format off
constexpr std::array<NameRule, 9> kNameRules{{
    {MatchView::Paint::Bullet, NameRule::Where::Starts, "Bullet_"},
    {MatchView::Paint::Health, NameRule::Where::Starts, "Item_Health_Show"},
    {MatchView::Paint::Shield, NameRule::Where::Starts, "Item_Shield_Show"},
    {MatchView::Paint::Magnet, NameRule::Where::Starts, "Item_Magnet_Show"},
    {MatchView::Paint::BombPickup, NameRule::Where::Starts, "Item_Bomb_Show"},
    {MatchView::Paint::RocketPickup, NameRule::Where::Starts, "Item_Rocket_Show"},
    {MatchView::Paint::Item, NameRule::Where::Contains, "_Show"},
    {MatchView::Paint::Coin, NameRule::Where::Starts, "GoldDrop"},
    {MatchView::Paint::AimMark, NameRule::Where::Starts, "ItemMarkInMap"},
}};
// clang-format on

struct Look {
    char glyph;
    MatchView::Colour colour;
    const char* meaning;
};
#define MATCH_VIEW_PAINT_LOOK(name, glyph, colour, meaning) {glyph, MatchView::Colour::colour, meaning},
constexpr Look kLooks[] = {MATCH_VIEW_PAINTS(MATCH_VIEW_PAINT_LOOK)};
#undef MATCH_VIEW_PAINT_LOOK

// Fighters other than the own one, in the scene's order.
// Capitals only: the small letters mark pickups.
constexpr std::string_view kFighterGlyphs = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Around things when there is no ground to frame them.
constexpr float kMargin = 1;
// Around the training's places, and the least size of the part of its ground the view shows.
constexpr float kTrainingMargin = 3;
constexpr float kTrainingLeast = 16;

std::optional<MatchView::Paint> PaintByName(const std::string& name) {
    for (const NameRule& r : kNameRules) {
        size_t at = name.find(r.text);
        if (at == 0 || (at != std::string::npos && r.where == NameRule::Where::Contains)) return r.paint;
    }
    return std::nullopt;
}

MatchView::Area AreaOf(const engine::Collider& c) {
    engine::shapes::Aabb box = engine::shapes::Bounds(c.WorldShape());
    return {box.min.x, box.min.z, box.max.x, box.max.z};
}

void Grow(std::optional<MatchView::Area>& a, float x, float z) {
    if (!a) a = MatchView::Area{x, z, x, z};
    a->minX = std::min(a->minX, x);
    a->minZ = std::min(a->minZ, z);
    a->maxX = std::max(a->maxX, x);
    a->maxZ = std::max(a->maxZ, z);
}

// One walk over the scene's active objects for the ground, the obstacles and the marks.
class SceneWalk {
public:
    explicit SceneWalk(MatchView& view)
        : view_(view), environment_(engine::Layers::NameToLayer("Environment")) {}

    void Visit(engine::GameObject* go) {
        if (!go->activeInHierarchy() || go->IsPendingDestroy()) return;
        auto* collider = go->GetComponent<engine::Collider>();
        if (collider && !collider->enabled()) collider = nullptr;
        if (collider && go->CompareTag("Terrain")) ground = AreaOf(*collider);
        if (collider && environment_ >= 0 && go->layer() == environment_)
            view_.obstacles.push_back(AreaOf(*collider));
        if (std::optional<MatchView::Paint> paint = PaintByName(go->name())) {
            engine::Vector3 p = go->transform()->position();
            view_.marks.push_back({*paint, p.x, p.z, p.y});
        }
        for (engine::Transform* child : go->transform()->children()) Visit(child->gameObject());
    }

    std::optional<MatchView::Area> ground;

private:
    MatchView& view_;
    int environment_;
};

void ReadFighters(engine::World& world, MatchView& view) {
    size_t others = 0;
    for (CharacterControllerInMatch* c : world.FindObjectsOfType<CharacterControllerInMatch>()) {
        if (c->gameObject()->IsPendingDestroy() || !c->data) continue;
        const auto& d = *c->data;
        MatchView::Fighter f;
        f.mine = c->isMine;
        f.glyph = f.mine ? '@' : kFighterGlyphs[others++ % kFighterGlyphs.size()];
        f.name = d.Name;
        f.team = d.Team;
        f.health = d.CurrentHealth;
        f.maxHealth = d.MaxHealth;
        f.kills = d.Stats ? d.Stats->Kills : 0;
        f.dead = c->action == CharacterControllerInMatch::Actions::Dead || c->status.Respawning;
        engine::Vector3 p = c->transform()->position();
        f.x = p.x;
        f.z = p.z;
        f.y = p.y;
        const engine::Vector3 forward = c->transform()->forward();
        if (forward.x != 0 || forward.z != 0) {
            f.faceX = forward.x;
            f.faceZ = forward.z;
        }
        f.id = c->gameObject()->GetInstanceID();
        if (f.mine) view.ownTeam = f.team;
        view.fighters.push_back(f);
    }
}

void ReadThrown(engine::World& world, MatchView& view) {
    const auto add = [&view](const engine::Component* c) {
        if (c->gameObject()->IsPendingDestroy()) return;
        engine::Vector3 p = c->transform()->position();
        view.marks.push_back({MatchView::Paint::Thrown, p.x, p.z, p.y});
    };
    for (const ItemBombController* bomb : world.FindObjectsOfType<ItemBombController>()) add(bomb);
    for (const ItemRocketController* rocket : world.FindObjectsOfType<ItemRocketController>()) add(rocket);
}

// The training's locations shown now, and its standing targets.
void ReadTraining(engine::World& world, MatchView& view) {
    if (const TrainingController* training = TrainingController::Find())
        for (const engine::Ref<engine::GameObject>& location : training->targetLocations)
            if (location && location->activeInHierarchy())
                if (auto* box = location->GetComponent<engine::Collider>())
                    view.locations.push_back(AreaOf(*box));
    for (const TrainingTargetController* t : world.FindObjectsOfType<TrainingTargetController>()) {
        if (t->gameObject()->IsPendingDestroy() || t->currentHealth <= 0) continue;
        engine::Vector3 p = t->transform()->position();
        view.targets.push_back({t->gameObject()->name(), p.x, p.z, t->currentHealth, t->maxHealth,
                                t->gameObject()->GetInstanceID()});
    }
}

// The training's places lie close together in a corner of its ground: the view shows the part around all of
// them (where they will show as well as where they are), so that a location or target is cells wide.
std::optional<MatchView::Area> TrainingArea() {
    const TrainingController* training = TrainingController::Find();
    if (!training) return std::nullopt;
    std::optional<MatchView::Area> area;
    const auto add = [&](const engine::Ref<engine::GameObject>& go) {
        if (!go) return;
        const engine::Vector3 p = go->transform()->position();
        Grow(area, p.x - kTrainingMargin, p.z - kTrainingMargin);
        Grow(area, p.x + kTrainingMargin, p.z + kTrainingMargin);
    };
    for (const auto& go : training->targetLocations) add(go);
    for (const auto& go : training->attackTargets) add(go);
    for (const auto& go : {training->usingItemTarget, training->secondWeaponTarget,
                           training->changedGunTarget, training->itemShowPosition})
        add(go);
    if (!area) return std::nullopt;
    // At least this wide and deep, about its middle, so the walls near the places show too.
    const float cx = (area->minX + area->maxX) / 2, cz = (area->minZ + area->maxZ) / 2;
    const float halfW = std::max((area->maxX - area->minX) / 2, kTrainingLeast / 2);
    const float halfD = std::max((area->maxZ - area->minZ) / 2, kTrainingLeast / 2);
    return MatchView::Area{cx - halfW, cz - halfD, cx + halfW, cz + halfD};
}

void ReadZombies(engine::World& world, MatchView& view) {
    for (const DetectCollision* relay : world.FindObjectsOfType<DetectCollision>()) {
        const engine::GameObject* go = relay->gameObject();
        if (go->name() != ZombieKinds::kProjectileName || go->IsPendingDestroy()) continue;
        const engine::Vector3 p = go->transform()->position();
        view.marks.push_back({MatchView::Paint::ZombieShot, p.x, p.z, p.y});
    }
    for (const ZombieController* z : world.FindObjectsOfType<ZombieController>()) {
        if (z->gameObject()->IsPendingDestroy() || !z->data) continue;
        engine::Vector3 p = z->transform()->position();
        if (z->status.dead) {
            view.marks.push_back({MatchView::Paint::ZombieDown, p.x, p.z});
            continue;
        }
        view.zombies.push_back({z->data->ID, p.x, p.z, z->data->CurrentHealth, z->data->MaxHealth,
                                z->gameObject()->GetInstanceID()});
    }
}

std::string TextOf(const engine::Ref<ui::Text>& text) {
    return text ? text->text() : "";
}

// The match's texts, from whatever of the match the scene holds: its mode and phase, and the in-match
// screen's clock and kill totals (own side first) as the screen shows them.
void ReadHud(engine::World& world, MatchView& view) {
    if (world.FindObjectOfType<MatchController>())
        view.hud.push_back(
            TerminalWords::Say(
                std::string(MatchController::GameModeName(*MatchController::currentGameMode))) +
            ", " + TerminalWords::Say(std::string(MatchController::StatusName(*MatchController::status))));
    if (const ZombieMatchController* match = world.FindObjectOfType<ZombieMatchController>()) {
        view.hud.push_back("Zombie, " + TerminalWords::Say(std::string(Battle::StatusName(*Battle::status))));
        std::string scores = TerminalWords::Say("scores");
        for (const CharacterControllerInMatch* f : match->Fighters())
            scores += "  " + f->data->Name + " " + std::to_string(f->data->Stats ? f->data->Stats->Score : 0);
        if (const ZombieUIMatchController* screen = world.FindObjectOfType<ZombieUIMatchController>())
            view.hud.push_back(TerminalWords::Say("time") + " " +
                               TextOf(screen->assignObjects.timeRemaining) + "  " +
                               TextOf(screen->assignObjects.currentWave));
        view.hud.push_back(scores);
    }
    if (const UIMatchController* screen = world.FindObjectOfType<UIMatchController>()) {
        const UIMatchController::AssignObjects& a = screen->assignObjects;
        view.hud.push_back(TerminalWords::Say("time") + " " + TextOf(a.timeRemaining) + "  " +
                           TerminalWords::Say("kills") + " " + TextOf(a.killedCountLeft) + " : " +
                           TextOf(a.killedCountRight));
    }
}

}  // namespace

char MatchView::GlyphOf(Paint p) {
    return kLooks[static_cast<size_t>(p)].glyph;
}

MatchView::Colour MatchView::ColourOf(Paint p) {
    return kLooks[static_cast<size_t>(p)].colour;
}

const char* MatchView::MeaningOf(Paint p) {
    return kLooks[static_cast<size_t>(p)].meaning;
}

std::optional<MatchView> MatchView::Read(engine::World& world) {
    if (!world.FindObjectOfType<JoystickController>()) return std::nullopt;
    MatchView view;
    view.map = world.activeSceneName();
    SceneWalk walk(view);
    for (engine::GameObject* root : world.rootObjects()) walk.Visit(root);
    ReadFighters(world, view);
    ReadThrown(world, view);
    ReadTraining(world, view);
    ReadZombies(world, view);
    ReadHud(world, view);

    std::optional<Area> area = walk.ground;
    if (std::optional<Area> training = TrainingArea()) {
        area = training;
        // A fighter who walks away from the places stays in sight.
        for (const Fighter& f : view.fighters) {
            Grow(area, f.x - kMargin, f.z - kMargin);
            Grow(area, f.x + kMargin, f.z + kMargin);
        }
    }
    if (!area) {
        for (const Area& o : view.obstacles) {
            Grow(area, o.minX - kMargin, o.minZ - kMargin);
            Grow(area, o.maxX + kMargin, o.maxZ + kMargin);
        }
        for (const Fighter& f : view.fighters) {
            Grow(area, f.x - kMargin, f.z - kMargin);
            Grow(area, f.x + kMargin, f.z + kMargin);
        }
        if (!area) area = Area{-kMargin, -kMargin, kMargin, kMargin};
    }
    view.area = *area;
    return view;
}

MatchView::Paint MatchView::PaintOf(const Fighter& f) const {
    if (f.dead) return Paint::Dead;
    return ownTeam && f.team == *ownTeam ? Paint::Ally : Paint::Enemy;
}

std::string MatchView::TeamName(const Fighter& f) const {
    if (ownTeam && f.team == *ownTeam) return TerminalWords::Say("your team");
    return TerminalWords::Say("team") + " " + std::to_string(f.team);
}

std::string MatchView::LoadMap(engine::World& world, const std::string& mapId) {
    if (mapId.empty()) return "map needs a map id: map Map_City";
    if (mapId.rfind("Map_", 0) != 0 || !world.resources().HasScene(mapId))
        return "No map scene \"" + mapId + "\" in this build (the maps are named like Map_City).";
    world.LoadScene(mapId);
    return "";
}

}  // namespace arena
