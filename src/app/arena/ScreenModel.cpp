#include "app/arena/ScreenModel.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <sstream>

#include "app/arena/HitWatch.h"
#include "app/arena/TerminalWords.h"
#include "app/arena/TopView.h"
#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/input/ItemInMatchUI.h"
#include "combat/input/OwnFighter.h"
#include "match/training/TrainingController.h"
#include "match/training/TrainingTargetController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizationManager.h"
#include "progression/TutorialController.h"

namespace arena {

namespace {

using Part = TerminalScreen::Part;
using Step = TrainingController::Step;
using TutorialID = TutorialDataController::TutorialID;

// The tutorial each step of the training teaches: its text stays the goal while the step lasts, also after
// its overlay has gone. A step without a place to go says how the terminal does what it asks.
struct StepGoal {
    Step step;
    TutorialID tutorial;
    const char* how;
};
// clang-format off
constexpr std::array<StepGoal, 12> kStepGoals{{
    {Step::YourCharacter, TutorialID::Tutorial_YourCharacter, "you are the @ on the map"},
    {Step::Move, TutorialID::Tutorial_MoveCharacter, "W A S D, or: stick Movement 1 0"},
    {Step::Locations, TutorialID::Tutorial_MoveCharacterToTheLocation, ""},
    {Step::Attack, TutorialID::Tutorial_Attack, "the arrow keys, or: stick Shoot 0 1"},
    {Step::Targets, TutorialID::Tutorial_AttackTarget, ""},
    {Step::PickUp, TutorialID::Tutorial_PickItem, ""},
    {Step::UseItem, TutorialID::Tutorial_UsingItem, ""},
    {Step::ChangeWeapon, TutorialID::Tutorial_ChangeDefaultWeapon, "tap ChangeWeaponButton"},
    {Step::SecondWeapon, TutorialID::Tutorial_SecondWeaponAttackTarget, ""},
    {Step::OpenPicker, TutorialID::Tutorial_WeaponSelection, "tap GunSelectionButton"},
    {Step::Choose, TutorialID::Tutorial_SelectWeapon, "tap a gun, then CloseButton"},
    {Step::NewGun, TutorialID::Tutorial_ChangedGunAttackTarget, ""},
}};
// clang-format on

// Eight ways, from north (+z) clockwise.
constexpr std::array<const char*, 8> kDirections{"north", "north-east", "east", "south-east",
                                                 "south", "south-west", "west", "north-west"};

std::string DirectionOf(float dx, float dz) {
    constexpr float kPi = 3.14159265f;
    float bearing = std::atan2(dx, dz);  // 0 north, clockwise
    if (bearing < 0) bearing += 2 * kPi;
    const int sector = static_cast<int>(std::lround(bearing / (kPi / 4))) % 8;
    return TerminalWords::Say(kDirections[static_cast<size_t>(sector)]);
}

std::string TutorialText(TutorialID id) {
    const std::string term = TutorialDataController::IDName(id);
    std::string text = localization::LocalizationManager::GetTermTranslation(term);
    return text.empty() ? term : text;
}

// Where the step sends the player: the location shown now, or the target standing now.
const engine::GameObject* GoalObject(const TrainingController& t, std::string& what) {
    const auto standing = [](const engine::Ref<engine::GameObject>& go) {
        if (!go || !go->activeInHierarchy() || go->IsPendingDestroy()) return false;
        const auto* target = go->GetComponent<TrainingTargetController>();
        return !target || target->currentHealth > 0;
    };
    const auto at = [&](const std::vector<engine::Ref<engine::GameObject>>& list, int index,
                        const char* kind) -> const engine::GameObject* {
        if (index < 0 || static_cast<size_t>(index) >= list.size() ||
            !standing(list[static_cast<size_t>(index)]))
            return nullptr;
        what = TerminalWords::Say(kind) + " " + std::to_string(index + 1) + " " + TerminalWords::Say("of") +
               " " + std::to_string(list.size());
        return list[static_cast<size_t>(index)].get();
    };
    const auto one = [&](const engine::Ref<engine::GameObject>& go) -> const engine::GameObject* {
        if (!standing(go)) return nullptr;
        what = go->name();
        return go.get();
    };
    switch (t.step()) {
        case Step::Locations:
            return at(t.targetLocations, t.currentTargetLocation, "location");
        case Step::Targets:
            return at(t.attackTargets, t.currentAttackTarget, "target");
        case Step::PickUp:
            if (const engine::GameObject* item = one(t.itemShowPosition)) {
                what = TerminalWords::Say("the item");
                return item;
            }
            return nullptr;
        case Step::UseItem:
            return one(t.usingItemTarget);
        case Step::SecondWeapon:
            return one(t.secondWeaponTarget);
        case Step::NewGun:
            return one(t.changedGunTarget);
        default:
            return nullptr;
    }
}

std::optional<ScreenModel::Goal> ReadGoal(engine::World& world) {
    std::optional<TutorialID> tutorial;
    const char* how = "";
    const TrainingController* training = TrainingController::Find();
    if (training)
        for (const StepGoal& g : kStepGoals)
            if (g.step == training->step()) {
                tutorial = g.tutorial;
                how = g.how;
            }
    // Elsewhere the tutorial of the moment, while its overlay is on the screen.
    const TutorialID current = *TutorialController::currentTutorialID;
    if (!tutorial && current != TutorialID::None && world.Find(TutorialDataController::IDName(current)))
        tutorial = current;
    if (!tutorial) return std::nullopt;
    ScreenModel::Goal goal;
    goal.text = TutorialText(*tutorial);
    goal.how = how;
    if (!training) return goal;
    std::string what;
    const engine::GameObject* target = GoalObject(*training, what);
    const CharacterControllerInMatch* me = nullptr;
    for (CharacterControllerInMatch* c : world.FindObjectsOfType<CharacterControllerInMatch>())
        if (c->isMine) me = c;
    if (!target || !me) return goal;
    const engine::Vector3 from = me->transform()->position();
    const engine::Vector3 to = target->transform()->position();
    goal.target = what;
    goal.direction = DirectionOf(to.x - from.x, to.z - from.z);
    goal.distance = std::hypot(to.x - from.x, to.z - from.z);
    return goal;
}

std::string Status(const MatchView& view) {
    for (const MatchView::Fighter& f : view.fighters) {
        if (!f.mine) continue;
        std::ostringstream s;
        s << TerminalWords::Say("you") << ": " << TerminalWords::Say("health") << " "
          << static_cast<int>(std::lround(std::max(f.health, 0.0f))) << "/"
          << static_cast<int>(std::lround(f.maxHealth)) << "  " << TerminalWords::Say("kills") << " "
          << f.kills;
        if (f.dead) s << "  (" << TerminalWords::Say("down") << ")";
        return s.str();
    }
    return "";
}

// The weapon in hand, the power-up's charge and the seconds left of a shield or magnet in use.
std::string Readiness(engine::World& world) {
    const CharacterControllerInMatch* me = OwnFighter::Get();
    if (!me || me->data->CurrentHealth <= 0) return "";
    const auto held = [](const engine::Ref<engine::GameObject>& mount) {
        return mount && mount->activeSelf();
    };
    std::ostringstream s;
    s << TerminalWords::Say("in hand") << ": "
      << TerminalWords::Say(held(me->weaponRoot.Sword) ? "sword"
                            : held(me->weaponRoot.Axe) ? "axe"
                                                       : "gun");
    const int most = me->data->MaxEnergyToPowerUp;
    if (me->status.UsingPowerUp)
        s << "  " << TerminalWords::Say("power-up") << " " << TerminalWords::Say("on");
    else if (most > 0 && me->data->CurrentEnergy >= most)
        s << "  " << TerminalWords::Say("power-up") << " " << TerminalWords::Say("ready");
    else if (most > 0)
        s << "  " << TerminalWords::Say("power-up") << " "
          << std::clamp(me->data->CurrentEnergy * 100 / most, 0, 100) << "%";
    s.precision(1);
    for (const ItemInMatchUI* item : world.FindObjectsOfType<ItemInMatchUI>()) {
        const ui::Image* overlay = item->assignObjects.bgSelecing.get();
        if (!item->isStartCountdown || !overlay || !item->isActiveAndEnabled()) continue;
        s << "  " << TerminalScreen::ItemName(item->itemID) << " " << std::fixed
          << overlay->fillAmount() * item->timeCountdown << " s";
    }
    return s.str();
}

// A line that holds a widget to press: "  [3] GoButton: ...", "  [1] Swords  [2] Guns"; a bar's
// "[####......] 40%" is not one.
bool HasButton(const std::string& line) {
    for (size_t at = line.find('['); at != std::string::npos; at = line.find('[', at + 1)) {
        size_t end = at + 1;
        while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]))) ++end;
        if (end > at + 1 && line.compare(end, 2, "] ") == 0) return true;
    }
    return false;
}

std::string GoalLine(const ScreenModel::Goal& g) {
    std::string line = TerminalWords::Say("Goal") + ": " + g.text;
    if (!g.target.empty()) {
        std::ostringstream way;
        way.precision(1);
        way << std::fixed << g.distance;
        line +=
            "  -> " + g.target + ": " + g.direction + ", " + way.str() + " " + TerminalWords::Say("units");
    } else if (!g.how.empty()) {
        line += "  (" + TerminalWords::Say(g.how) + ")";
    }
    return line;
}

}  // namespace

ScreenModel ScreenModel::Read(engine::World& world, HitWatch* hits) {
    ScreenModel m;
    m.screen = TerminalScreen::Draw(world);
    m.battle = MatchView::Read(world);
    if (m.battle) {
        if (hits) hits->Mark(*m.battle, world.time().time);
        m.status = Status(*m.battle);
        m.readiness = Readiness(world);
        m.minimap = MiniMap::ReadPlain(world);
    }
    m.goal = ReadGoal(world);
    return m;
}

std::vector<ScreenModel::Line> ScreenModel::Panel(bool all) const {
    std::vector<Line> lines;
    for (const std::string& notice : notices) lines.push_back({Part::Overlay, notice, false});
    const auto add = [&](Part part) {
        for (const TerminalScreen::Line& l : screen.lines())
            if (l.part == part) lines.push_back({part, l.text, HasButton(l.text)});
    };
    add(Part::Overlay);
    add(Part::Dialog);
    if (goal) lines.push_back({Part::Hud, GoalLine(*goal), false});
    if (!status.empty()) lines.push_back({Part::Hud, status, false});
    if (!readiness.empty()) lines.push_back({Part::Hud, readiness, false});
    add(Part::Hud);
    add(Part::Feed);
    if (battle)
        for (const std::string& hit : battle->hitTexts)
            lines.push_back({Part::Feed, TerminalWords::Say("hit") + ": " + hit, false});
    if (all) {
        add(Part::Rest);
    } else if (std::any_of(screen.lines().begin(), screen.lines().end(),
                           [](const TerminalScreen::Line& l) { return l.part == Part::Rest; })) {
        lines.push_back(
            {Part::Rest, "(" + TerminalWords::Say("more on the screen") + ": screen all)", false});
    }
    return lines;
}

std::vector<ScreenModel::Line> ScreenModel::Fit(int rows, PanelView& view) const {
    const std::vector<Line> lines = Panel(view.all);
    if (rows <= 0) return {};
    std::vector<Line> pinned, flowing;
    for (const Line& l : lines) (l.part == Part::Hud || l.part == Part::Feed ? pinned : flowing).push_back(l);
    // Half the rows while a dialog or more wants the rest, else all of them.
    const int most = flowing.empty() ? rows : std::max(rows / 2, 1);
    pinned.resize(std::min(pinned.size(), static_cast<size_t>(most)));
    const int room = rows - static_cast<int>(pinned.size());
    const int last = std::max(0, static_cast<int>(flowing.size()) - room);
    view.scroll = std::clamp(view.scroll, 0, last);
    std::vector<Line> shown;
    if (view.scroll == 0 && last > 0) {
        // Too long unscrolled: first every line with a button and the title of its panel ("== Dialog =="),
        // then the names and titles of what the buttons act on ("Name: ...", "Title: ..."), then the other
        // texts, each in order as far as room allows; shown in the panel's order.
        std::vector<int> rank(flowing.size(), 2);
        bool buttonBelow = false;
        for (size_t i = flowing.size(); i-- > 0;) {
            const std::string& text = flowing[i].text;
            const bool title = text.rfind("== ", 0) == 0;
            const size_t start = text.find_first_not_of(' ');
            const bool named = start != std::string::npos && (text.compare(start, 7, "Name: \"") == 0 ||
                                                              text.compare(start, 8, "Title: \"") == 0);
            rank[i] = flowing[i].pressable || (title && buttonBelow) ? 0 : named ? 1 : 2;
            buttonBelow = title ? false : buttonBelow || flowing[i].pressable;
        }
        std::vector<bool> take(flowing.size(), false);
        int left = room;
        for (int r = 0; r < 3; ++r)
            for (size_t i = 0; i < flowing.size() && left > 0; ++i)
                if (rank[i] == r) {
                    take[i] = true;
                    --left;
                }
        for (size_t i = 0; i < flowing.size(); ++i)
            if (take[i]) shown.push_back(flowing[i]);
    } else {
        for (int i = view.scroll;
             i < static_cast<int>(flowing.size()) && static_cast<int>(shown.size()) < room; ++i)
            shown.push_back(flowing[static_cast<size_t>(i)]);
    }
    // The dialog above, the heads-up screen under it, as the panel reads.
    std::vector<Line> out;
    for (const Line& l : shown)
        if (l.part == Part::Overlay || l.part == Part::Dialog) out.push_back(l);
    out.insert(out.end(), pinned.begin(), pinned.end());
    for (const Line& l : shown)
        if (l.part == Part::Rest) out.push_back(l);
    return out;
}

std::string ScreenModel::PlainText(bool all) const {
    std::string text;
    for (const Line& l : Panel(all)) text += l.text + "\n";
    if (text.empty()) text = "(" + TerminalWords::Say("nothing on the screen") + ")\n";
    if (battle) text += TopView::PlainText(*battle, TopView::kPlainColumns, TopView::kPlainRows);
    if (minimap) {
        text += "== " + TerminalWords::Say("minimap") + " ==\n";
        for (const std::string& line : minimap->Lines()) text += line + "\n";
    }
    return text;
}

}  // namespace arena
