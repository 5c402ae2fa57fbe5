#include "app/arena/ScreenModel.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <sstream>

#include "app/arena/HitWatch.h"
#include "app/arena/ItemKeys.h"
#include "app/arena/TerminalWords.h"
#include "app/arena/TopView.h"
#include "combat/Battle.h"
#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/input/ItemInMatchUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizationManager.h"
#include "progression/TutorialController.h"

namespace arena {

namespace {

using Part = TerminalScreen::Part;
using TutorialID = TutorialDataController::TutorialID;

// How the terminal does what a lesson without a place to go asks; the battle's own words (a lesson of None)
// come before its first step.
struct LessonHow {
    TutorialID lesson;
    const char* how;
};
// clang-format off
constexpr std::array<LessonHow, 7> kLessonHows{{
    {TutorialID::None, "the first step starts in a moment"},
    {TutorialID::Tutorial_YourCharacter, "you are the @ on the map"},
    {TutorialID::Tutorial_MoveCharacter, "W A S D, or: stick Movement 1 0"},
    {TutorialID::Tutorial_Attack, "the arrow keys, or: stick Shoot 0 1"},
    {TutorialID::Tutorial_ChangeDefaultWeapon, "tap ChangeWeaponButton"},
    {TutorialID::Tutorial_WeaponSelection, "tap GunSelectionButton"},
    {TutorialID::Tutorial_SelectWeapon, "tap a gun, then CloseButton"},
}};
// clang-format on
// What the goal says once the thing asked for is there, and of an item asked for once it is used.
constexpr const char* kDone = "done: the next step starts in a moment";
constexpr const char* kAiming = "aim with the arrow keys, then Enter or the same key again to throw";
constexpr const char* kInFlight = "Thrown: wait for it to land";
constexpr const char* kMissed =
    "It missed and none is left: shoot the target (the arrow keys, or: stick Shoot 0 1)";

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

std::string HowOf(TutorialID lesson) {
    for (const LessonHow& h : kLessonHows)
        if (h.lesson == lesson) return h.how;
    return "";
}

// An item the objective asks to use, once the player has pressed it: aiming, thrown, or thrown and missed.
void FollowTheItem(engine::World& world, const std::string& itemID, const MatchView* battle,
                   ScreenModel::Goal& goal) {
    if (battle && std::any_of(battle->marks.begin(), battle->marks.end(),
                              [](const MatchView::Mark& m) { return m.paint == MatchView::Paint::Thrown; })) {
        goal.text = TerminalWords::Say(kInFlight);
        return;
    }
    if (ItemKeys::Aiming(world)) {
        goal.how = kAiming;
        return;
    }
    int left = 0;
    for (const ItemInMatchUI* item : world.FindObjectsOfType<ItemInMatchUI>())
        if (item->itemID == itemID && item->isActiveAndEnabled()) left = std::max(left, item->quantity);
    if (left <= 0) goal.text = TerminalWords::Say(kMissed);
}

std::optional<ScreenModel::Goal> ReadGoal(engine::World& world, const MatchView* view) {
    const Battle* battle = Battle::Current(world);
    const std::optional<Battle::Objective> objective = battle ? battle->CurrentObjective() : std::nullopt;
    ScreenModel::Goal goal;
    if (!objective) {
        // Elsewhere the tutorial of the moment, while its overlay is on the screen.
        const TutorialID current = *TutorialController::currentTutorialID;
        if (current == TutorialID::None || !world.Find(TutorialDataController::IDName(current)))
            return std::nullopt;
        goal.text = TutorialText(current);
        return goal;
    }
    if (objective->lesson == TutorialID::None && objective->words.empty()) return std::nullopt;
    goal.text = objective->lesson == TutorialID::None ? TerminalWords::Say(objective->words)
                                                      : TutorialText(objective->lesson);
    goal.how = HowOf(objective->lesson);
    if (objective->hasPlace && !objective->place) {
        goal.how = kDone;
        return goal;
    }
    const CharacterControllerInMatch* me = battle->OwnFighter();
    if (!objective->place || !me) return goal;
    if (!objective->item.empty()) FollowTheItem(world, objective->item, view, goal);
    goal.target = TerminalWords::Say(objective->placeName);
    if (objective->count > 0)
        goal.target += " " + std::to_string(objective->index) + " " + TerminalWords::Say("of") + " " +
                       std::to_string(objective->count);
    const engine::Vector3 from = me->transform()->position();
    const engine::Vector3 to = objective->place->transform()->position();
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
    const Battle* battle = Battle::Current(world);
    const CharacterControllerInMatch* me = battle ? battle->OwnFighter() : nullptr;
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
    }
    if (!g.how.empty()) {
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
    m.goal = ReadGoal(world, m.battle ? &*m.battle : nullptr);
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

std::vector<ScreenModel::Line> ScreenModel::Fit(int rows, PanelView& view, int columns) const {
    if (rows <= 0) return {};
    const auto cost = [columns](const Line& l) {
        return columns > 0 ? static_cast<int>(Wrap(l.text, columns).size()) : 1;
    };
    const auto costOf = [&cost](const std::vector<Line>& lines) {
        int sum = 0;
        for (const Line& l : lines) sum += cost(l);
        return sum;
    };
    std::vector<Line> pinned, flowing, brief;
    for (const Line& l : Panel(view.all))
        (l.part == Part::Hud || l.part == Part::Feed ? pinned : flowing).push_back(l);
    // Half the rows while more wants the rest, a quarter while a dialog waits for an answer.
    const bool dialog = std::any_of(flowing.begin(), flowing.end(),
                                    [](const Line& l) { return l.part == Part::Dialog && l.pressable; });
    const int most = flowing.empty() ? rows : std::max(dialog ? rows / 4 : rows / 2, 1);
    std::vector<Line> kept;
    for (int used = 0; const Line& l : pinned) {
        if (used + cost(l) > most) break;
        used += cost(l);
        kept.push_back(l);
    }
    pinned = std::move(kept);
    const int room = rows - costOf(pinned);
    if (costOf(flowing) > room) {
        brief = Compact(flowing, true);
        flowing = Compact(flowing, false);
    }
    const int total = costOf(flowing);
    std::vector<Line> shown;
    const auto note = [](int lines, const char* words, Part part) {
        return Line{part, "(" + std::to_string(lines) + " " + TerminalWords::Say(words) + ")", false};
    };
    if (total <= room || room < 3) {
        view.scroll = 0;
        for (int used = 0; const Line& l : flowing) {
            if (used + cost(l) > room) break;
            used += cost(l);
            shown.push_back(l);
        }
    } else {
        // The furthest scroll: from there to the end fits under the line that tells what lies above.
        int last = static_cast<int>(flowing.size());
        for (int used = 0; last > 0 && used + cost(flowing[static_cast<size_t>(last - 1)]) <= room - 1;
             --last)
            used += cost(flowing[static_cast<size_t>(last - 1)]);
        view.scroll = std::clamp(view.scroll, 0, last);
        if (view.scroll == 0) {
            // The entries of lists by their names and buttons. First the panels' own buttons, their titles
            // ("== Dialog ==", "Title: ..."), then the entries, the names of what the buttons act on
            // ("PlayerName: ...") and the overlays' texts, then the other texts, then the widgets that only
            // hold others, each in order as far as room allows; shown in the panel's order, with a line that
            // says more follows.
            flowing = std::move(brief);
            std::vector<int> rank(flowing.size(), 2);
            bool buttonBelow = false;
            const auto indentOf = [](const std::string& text) { return text.find_first_not_of(' '); };
            const auto isEntry = [&indentOf](const std::string& text) {
                const size_t start = indentOf(text);
                return start != std::string::npos && text.compare(start, 2, "- ") == 0;
            };
            for (size_t i = flowing.size(); i-- > 0;) {
                const std::string& text = flowing[i].text;
                const bool title = text.rfind("== ", 0) == 0;
                const size_t start = indentOf(text);
                const size_t colon = text.find(": \"");
                const std::string key = start == std::string::npos || colon == std::string::npos
                                            ? ""
                                            : text.substr(start, colon - start);
                const bool entry = isEntry(text);
                const bool ownButton = flowing[i].pressable && !entry;
                const bool panelTitle = title && (buttonBelow || flowing[i].part != Part::Rest);
                // A widget that only holds others ("Main") says nothing of its own.
                const bool holder =
                    !title && !entry && !flowing[i].pressable && text.find(':') == std::string::npos;
                rank[i] = ownButton || panelTitle || key.ends_with("Title")                    ? 0
                          : holder                                                             ? 3
                          : entry || key.ends_with("Name") || flowing[i].part == Part::Overlay ? 1
                                                                                               : 2;
                buttonBelow = title ? false : buttonBelow || flowing[i].pressable;
            }
            // A list's entries come with the name of the list.
            for (size_t i = 1; i < flowing.size(); ++i) {
                if (!isEntry(flowing[i].text)) continue;
                for (size_t p = i; p-- > 0;)
                    if (indentOf(flowing[p].text) < indentOf(flowing[i].text)) {
                        rank[p] = std::min(rank[p], 1);
                        break;
                    }
            }
            std::vector<bool> take(flowing.size(), false);
            int left = room - 1;
            // Under the dialog, else under the last part it stands for.
            const bool dialogShown = std::any_of(flowing.begin(), flowing.end(),
                                                 [](const Line& l) { return l.part == Part::Dialog; });
            Part hiddenPart = dialogShown ? Part::Dialog : flowing.back().part;
            for (int r = 0; r < 4; ++r)
                for (size_t i = 0; i < flowing.size(); ++i)
                    if (rank[i] == r && cost(flowing[i]) <= left) {
                        take[i] = true;
                        left -= cost(flowing[i]);
                    }
            for (size_t i = flowing.size(); !dialogShown && i-- > 0;)
                if (!take[i]) {
                    hiddenPart = flowing[i].part;
                    break;
                }
            for (size_t i = 0; i < flowing.size(); ++i)
                if (take[i]) shown.push_back(flowing[i]);
            shown.push_back({hiddenPart, "(" + TerminalWords::Say("more: PgDn") + ")", false});
        } else {
            shown.push_back(note(view.scroll, "lines above: PgUp", flowing.front().part));
            int left = room - 1;
            size_t i = static_cast<size_t>(view.scroll);
            // Room for the line that tells what lies below, unless the rest fits.
            const int below = view.scroll == last ? 0 : 1;
            for (; i < flowing.size() && cost(flowing[i]) <= left - below; ++i) {
                left -= cost(flowing[i]);
                shown.push_back(flowing[i]);
            }
            if (i < flowing.size())
                shown.push_back(
                    note(static_cast<int>(flowing.size() - i), "more lines: PgDn", flowing.back().part));
        }
    }
    // The dialog above, the heads-up screen under it, as the panel reads.
    std::vector<Line> ordered;
    for (const Line& l : shown)
        if (l.part == Part::Overlay || l.part == Part::Dialog) ordered.push_back(l);
    ordered.insert(ordered.end(), pinned.begin(), pinned.end());
    for (const Line& l : shown)
        if (l.part == Part::Rest) ordered.push_back(l);
    if (columns <= 0) return ordered;
    std::vector<Line> out;
    for (const Line& l : ordered)
        for (std::string& piece : Wrap(l.text, columns))
            out.push_back({l.part, std::move(piece), l.pressable});
    return out;
}

std::vector<std::string> ScreenModel::Wrap(const std::string& line, int width) {
    const auto columns = [](const std::string& s) {
        return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    };
    if (width <= 8 || columns(line) <= width) return {line};
    const std::string indent(
        line.find_first_not_of(' ') == std::string::npos ? 0 : line.find_first_not_of(' ') + 2, ' ');
    std::vector<std::string> out;
    std::string rest = line;
    while (columns(rest) > width) {
        // The last space that leaves the piece within the width, past the indent; the last of two spaces
        // (between buttons: "[1] Guns  [2] Shop") where that still fills half the width.
        size_t cut = std::string::npos, between = std::string::npos;
        for (size_t i = rest.find_first_not_of(' '); i < rest.size(); ++i)
            if (rest[i] == ' ' && columns(rest.substr(0, i)) <= width) {
                cut = i;
                if (i > 0 && rest[i - 1] == ' ' && columns(rest.substr(0, i)) > width / 2) between = i - 1;
            }
        if (between != std::string::npos) cut = between;
        if (cut == std::string::npos || cut == 0) break;
        out.push_back(rest.substr(0, cut));
        const size_t next = rest.find_first_not_of(' ', cut);
        rest = next == std::string::npos ? std::string() : indent + rest.substr(next);
    }
    if (!rest.empty()) out.push_back(rest);
    return out;
}

namespace {

size_t IndentOf(const std::string& text) {
    const size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? text.size() : start;
}

// Longer values of a list entry's texts stand without their names.
constexpr size_t kBareValue = 8;
// A brief entry keeps its first text, its buttons and its texts up to this long (counts, not descriptions).
constexpr size_t kBriefPart = 16;

// What a line of a list entry says on the entry's line: a button by its number and caption, a text by its
// value, a picture by what it shows; a widget that only holds others says nothing.
std::string EntryPart(const ScreenModel::Line& line) {
    const std::string text = line.text.substr(IndentOf(line.text));
    const size_t colon = text.find(": ");
    if (line.pressable) {
        // "[3] BuyButton: button "Buy 10" (disabled)" -> "[3] Buy 10 (disabled)"; chips stay as they are.
        const size_t close = text.find("] ");
        const size_t quote = colon == std::string::npos ? std::string::npos : text.find('"', colon);
        const size_t endQuote = quote == std::string::npos ? std::string::npos : text.find('"', quote + 1);
        if (close == std::string::npos || endQuote == std::string::npos || text.find('[', close) < colon)
            return text;
        return text.substr(0, close + 2) + text.substr(quote + 1, endQuote - quote - 1) +
               text.substr(endQuote + 1);
    }
    if (colon == std::string::npos) return "";
    std::string value = text.substr(colon + 2);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
        if (value.empty()) return "";
        // A short value says little without its name ("KillCount: 7"); a name or a sentence says itself.
        const std::string key = text.substr(0, colon);
        const bool says = key.ends_with("Name") || key.ends_with("Title") || key == "Text";
        return says || value.size() > kBareValue ? value : key + ": " + value;
    }
    if (value == "image") return "";
    if (value.rfind("image ", 0) == 0) return value.substr(6);  // a bar
    return value;
}

}  // namespace

std::vector<ScreenModel::Line> ScreenModel::Compact(const std::vector<Line>& lines, bool brief) {
    const size_t n = lines.size();
    // Each line's parent (the nearest line above it that is less indented) and where its subtree ends.
    std::vector<size_t> parent(n, n), end(n, 0);
    std::vector<size_t> open;
    for (size_t i = 0; i < n; ++i) {
        while (!open.empty() && (IndentOf(lines[open.back()].text) >= IndentOf(lines[i].text) ||
                                 lines[open.back()].part != lines[i].part)) {
            end[open.back()] = i;
            open.pop_back();
        }
        parent[i] = open.empty() ? n : open.back();
        open.push_back(i);
    }
    for (size_t i : open) end[i] = n;
    const auto holder = [&](size_t i) {
        // A panel's title ("== Tip ==") heads a panel, not an entry.
        return end[i] > i + 1 && lines[i].text.find(':') == std::string::npos && !lines[i].pressable &&
               lines[i].text.rfind("== ", 0) != 0;
    };
    std::map<std::pair<size_t, std::string>, int> siblings;
    for (size_t i = 0; i < n; ++i)
        if (holder(i)) ++siblings[{parent[i], lines[i].text}];
    const auto sameNamedSibling = [&](size_t i) { return siblings[{parent[i], lines[i].text}] > 1; };
    const auto onlyButtons = [&](size_t i) {
        int buttons = 0;
        for (size_t j = i + 1; j < end[i]; ++j) {
            if (parent[j] != i || !lines[j].pressable) return false;
            ++buttons;
        }
        return buttons >= 2;
    };
    std::vector<Line> out;
    for (size_t i = 0; i < n;) {
        const bool entry = holder(i) && sameNamedSibling(i);
        if (!entry && !(holder(i) && onlyButtons(i))) {
            out.push_back(lines[i++]);
            continue;
        }
        std::vector<std::string> parts;
        bool pressable = false;
        for (size_t j = i + 1; j < end[i]; ++j) {
            std::string part = EntryPart(lines[j]);
            pressable = pressable || lines[j].pressable;
            if (brief && entry && !parts.empty() && !lines[j].pressable && part.size() > kBriefPart) continue;
            if (!part.empty() && std::find(parts.begin(), parts.end(), part) == parts.end())
                parts.push_back(std::move(part));
        }
        const std::string indent(IndentOf(lines[i].text), ' ');
        std::string text = entry ? indent + "- " : lines[i].text + ": ";
        for (size_t k = 0; k < parts.size(); ++k) text += (k ? (entry ? " | " : "  ") : "") + parts[k];
        out.push_back({lines[i].part, text, pressable});
        i = end[i];
    }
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
