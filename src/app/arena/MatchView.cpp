#include "app/arena/MatchView.h"
#include "app/arena/TerminalWords.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "combat/Battle.h"
#include "combat/BattleScreen.h"
#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/items/ItemBombController.h"
#include "combat/items/ItemRocketController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/Collider.h"
#include "platform/localization/LocalizationManager.h"
#include "zombie/ZombieKinds.h"

namespace arena {

namespace {

// How the templates of the combat objects name them; a pooled or cloned copy may add to the name.
struct NameRule {
    MatchView::Paint paint;
    enum class Where { Starts, Contains } where;
    std::string_view text;
};
// clang-format off
constexpr std::array<NameRule, 10> kNameRules{{
    {MatchView::Paint::Bullet, NameRule::Where::Starts, "Bullet_"},
    {MatchView::Paint::ZombieShot, NameRule::Where::Starts, ZombieKinds::kProjectileName},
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

// The battle's fighters in the order they came (the battle's own order follows the kills), so a letter
// stays with its fighter.
void ReadFighters(const Battle& battle, MatchView& view) {
    std::vector<CharacterControllerInMatch*> fighters = battle.Fighters();
    std::stable_sort(fighters.begin(), fighters.end(), [](const auto* a, const auto* b) {
        return a->gameObject()->GetInstanceID() < b->gameObject()->GetInstanceID();
    });
    const CharacterControllerInMatch* own = battle.OwnFighter();
    size_t others = 0;
    for (CharacterControllerInMatch* c : fighters) {
        if (c->gameObject()->IsPendingDestroy() || !c->data) continue;
        const auto& d = *c->data;
        MatchView::Fighter f;
        f.mine = c == own || c->isMine;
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

// Thrown items belong to no battle: the scene's bombs and rockets in flight.
void ReadThrown(engine::World& world, MatchView& view) {
    const auto add = [&view](const engine::Component* c) {
        if (c->gameObject()->IsPendingDestroy()) return;
        engine::Vector3 p = c->transform()->position();
        view.marks.push_back({MatchView::Paint::Thrown, p.x, p.z, p.y});
    };
    for (const ItemBombController* bomb : world.FindObjectsOfType<ItemBombController>()) add(bomb);
    for (const ItemRocketController* rocket : world.FindObjectsOfType<ItemRocketController>()) add(rocket);
}

// The places to reach, the targets and the foes the battle shows now.
void ReadFieldObjects(const Battle& battle, MatchView& view) {
    using Kind = Battle::FieldObject::Kind;
    for (const Battle::FieldObject& o : battle.FieldObjects()) {
        if (!o.object) continue;
        const engine::Vector3 p = o.object->transform()->position();
        const MatchView::Target seen{o.name, p.x, p.z, o.health, o.maxHealth, o.object->GetInstanceID()};
        if (o.kind == Kind::Place) {
            if (auto* box = o.object->GetComponent<engine::Collider>())
                view.locations.push_back(AreaOf(*box));
        } else if (o.down) {
            view.marks.push_back(
                {o.kind == Kind::Foe ? MatchView::Paint::ZombieDown : MatchView::Paint::Dead, p.x, p.z, p.y});
        } else {
            (o.kind == Kind::Foe ? view.zombies : view.targets).push_back(seen);
        }
    }
}

// Where the battle's play lies in a corner of its ground (the training's places, shown or to come): the view
// shows the part around it, so that a location or target is cells wide.
std::optional<MatchView::Area> PlayArea(const Battle& battle) {
    std::optional<MatchView::Area> area;
    for (const engine::Vector3& p : battle.PlayPoints()) {
        Grow(area, p.x - kTrainingMargin, p.z - kTrainingMargin);
        Grow(area, p.x + kTrainingMargin, p.z + kTrainingMargin);
    }
    if (!area) return std::nullopt;
    // At least this wide and deep, about its middle, so the walls near the places show too.
    const float cx = (area->minX + area->maxX) / 2, cz = (area->minZ + area->maxZ) / 2;
    const float halfW = std::max((area->maxX - area->minX) / 2, kTrainingLeast / 2);
    const float halfD = std::max((area->maxZ - area->minZ) / 2, kTrainingLeast / 2);
    return MatchView::Area{cx - halfW, cz - halfD, cx + halfW, cz + halfD};
}

std::string TermOr(const std::string& term, const std::string& otherwise) {
    const std::string text = localization::LocalizationManager::GetTermTranslation(term);
    return text.empty() ? otherwise : text;
}

// The battle's texts: its mode, level and phase, and what its screen shows of the clock and the score.
void ReadHud(const Battle& battle, const BattleScreen* screen, MatchView& view) {
    if (const std::optional<Battle::PlayedLevel> level = battle.Level(); level && !level->levelID.empty())
        view.hud.push_back(TerminalWords::Say("level") + ": " +
                           TermOr(level->levelID + "_Name", level->levelName) + " (" +
                           TermOr(level->difficultyName, level->difficultyName) + ")");
    if (const std::string mode = battle.ModeName(); !mode.empty())
        view.hud.push_back(TerminalWords::Say(mode) + ", " +
                           TerminalWords::Say(std::string(Battle::StatusName(*Battle::status))));
    if (!screen) return;
    const BattleScreen::Scoreboard board = screen->Board();
    if (!board.clock.empty()) {
        std::string line = TerminalWords::Say("time") + " " + board.clock;
        if (!board.stage.empty()) line += "  " + board.stage;
        if (!board.kills.empty()) {
            line += "  " + TerminalWords::Say("kills");
            for (size_t i = 0; i < board.kills.size(); ++i) line += (i ? " : " : " ") + board.kills[i];
        }
        view.hud.push_back(line);
    }
    if (!board.scores.empty()) {
        std::string line = TerminalWords::Say("scores");
        for (const std::string& score : board.scores) line += "  " + score;
        view.hud.push_back(line);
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
    const Battle* battle = Battle::Current(world);
    if (!battle) return std::nullopt;
    MatchView view;
    view.map = world.activeSceneName();
    SceneWalk walk(view);
    for (engine::GameObject* root : world.rootObjects()) walk.Visit(root);
    ReadFighters(*battle, view);
    ReadThrown(world, view);
    ReadFieldObjects(*battle, view);
    ReadHud(*battle, BattleScreen::Current(world), view);

    std::optional<Area> area = walk.ground;
    if (std::optional<Area> play = PlayArea(*battle)) {
        area = play;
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
    // Every one for themselves (Free Killing): a team of one is only an enemy, whatever its number.
    const auto mates =
        std::count_if(fighters.begin(), fighters.end(), [&f](const Fighter& o) { return o.team == f.team; });
    if (mates <= 1) return TerminalWords::Say("enemy");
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
