#include "app/arena/LiveScreen.h"

#include <algorithm>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "app/arena/FramePacer.h"
#include "app/arena/MiniMap.h"
#include "app/arena/TerminalScreen.h"
#include "app/arena/TerminalWords.h"
#include "app/arena/TopView.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/sticks/StickKit.h"

// Last: its macros would rename what the headers above declare.
#include <ncurses.h>

namespace arena {

namespace {

// The way to the commands first: on a narrow terminal the end of the line is cut.
constexpr const char* kHint =
    "Enter: command (tap N, help, quit)  WASD move  arrows shoot  1-9 items  PgUp/PgDn  space shoots on";
constexpr const char* kTypingHint = "Enter runs it, Esc closes";
constexpr const char* kAimingHint = "arrows aim, Enter or the same key throws, Esc lets go where it is";
// The side panel beside the top view, and the least terminal width that leaves room for both.
constexpr int kSideWidth = 48;
constexpr int kWidthForSide = 80;
// Under the map on a narrow terminal: the map's share of the rows, less while a dialog is open.
constexpr int kNarrowMapShare = 2;  // of 3
constexpr int kNarrowMapShareWithDialog = 1;
// The terminal's focus reports, asked for while the live view runs.
constexpr const char* kFocusReportsOn = "\033[?1004h";
constexpr const char* kFocusReportsOff = "\033[?1004l";
constexpr int kEscape = 27;
// The arrow keys as curses reads them, to the keys of the sticks.
// clang-format off
constexpr std::pair<int, int> kArrowKeys[] = {
    {KEY_UP, KeyboardSticks::kArrowUp},
    {KEY_DOWN, KeyboardSticks::kArrowDown},
    {KEY_LEFT, KeyboardSticks::kArrowLeft},
    {KEY_RIGHT, KeyboardSticks::kArrowRight},
};
// The aim's way for an arrow key while an item aims.
constexpr std::pair<int, engine::Vector2> kAimKeys[] = {
    {KEY_UP, {0, 1}},
    {KEY_DOWN, {0, -1}},
    {KEY_LEFT, {-1, 0}},
    {KEY_RIGHT, {1, 0}},
};
// clang-format on

// A stop (Ctrl-Z) asked for, handled between frames.
volatile std::sig_atomic_t stopAsked = 0;
extern "C" void OnStop(int) {
    stopAsked = 1;
}

// The text's lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

int PairOf(MatchView::Paint p) {
    return static_cast<int>(p) + 1;
}

// The minimap's colours take the pairs after the paints'.
int MiniMapPair(MatchView::Colour c) {
    return MatchView::kPaints + 1 + static_cast<int>(c);
}
constexpr MatchView::Colour kMiniMapColours[] = {MatchView::Colour::Red, MatchView::Colour::Green,
                                                 MatchView::Colour::Yellow, MatchView::Colour::Cyan,
                                                 MatchView::Colour::White};

// The bytes of the first `columns` characters of a UTF-8 text ("Désert": 6 columns, 7 bytes).
int BytesOf(const std::string& text, int columns) {
    size_t at = 0;
    for (int shown = 0; at < text.size() && shown <= columns; ++at)
        if ((text[at] & 0xC0) != 0x80 && ++shown > columns) break;
    return static_cast<int>(at);
}

// A line of text from a column, cut at the width.
void Put(int row, int column, const std::string& text, int width, attr_t attributes = A_NORMAL) {
    if (width <= 0) return;
    attron(attributes);
    mvaddnstr(row, column, text.c_str(), BytesOf(text, width));
    attroff(attributes);
}

attr_t ColourOf(std::optional<MatchView::Paint> p, bool colours) {
    return p && colours ? static_cast<attr_t>(COLOR_PAIR(PairOf(*p))) : A_NORMAL;
}

// The grid in a frame from that row down; fighters bold, the ground faint, a hit reversed.
void DrawGrid(const TopView& grid, int top, bool colours) {
    std::string frame = grid.Border();
    mvaddstr(top, 0, frame.c_str());
    for (int row = 0; row < grid.height(); ++row) {
        mvaddch(top + 1 + row, 0, '|');
        for (int column = 0; column < grid.width(); ++column) {
            const TopView::Cell& cell = grid.at(column, row);
            bool fighter = cell.paint == MatchView::Paint::Ally || cell.paint == MatchView::Paint::Enemy;
            attr_t a = ColourOf(cell.hit ? MatchView::Paint::Hit : cell.paint, colours) |
                       (fighter ? A_BOLD : A_NORMAL) |
                       (cell.paint == MatchView::Paint::Ground ? A_DIM : A_NORMAL) |
                       (cell.hit ? A_REVERSE : A_NORMAL);
            attron(a);
            addch(static_cast<chtype>(static_cast<unsigned char>(cell.glyph)));
            attroff(a);
        }
        addch('|');
    }
    mvaddstr(top + 1 + grid.height(), 0, frame.c_str());
}

struct PanelLine {
    std::string text;
    std::optional<MatchView::Paint> paint;
    attr_t attributes = A_NORMAL;
};

}  // namespace

struct LiveScreen::Terminal {
    SCREEN* screen = nullptr;
    bool colours = false;
};

bool LiveScreen::Wanted(bool scripted, bool outputIsTerminal, bool inputIsTerminal) {
    return !scripted && outputIsTerminal && inputIsTerminal;
}

std::unique_ptr<LiveScreen> LiveScreen::Open(std::string& why) {
    auto terminal = std::make_unique<Terminal>();
    // Curses reads the texts' UTF-8 through the terminal's character set (accents take one column).
    std::setlocale(LC_CTYPE, "");
    terminal->screen = newterm(nullptr, stdout, stdin);
    if (!terminal->screen) {
        const char* term = std::getenv("TERM");
        why = std::string("the terminal (TERM=") + (term ? term : "") + ") cannot show the live view";
        return nullptr;
    }
    set_term(terminal->screen);
    cbreak();  // Ctrl-C still stops the game
    noecho();
    nodelay(stdscr, TRUE);
    keypad(stdscr, TRUE);
    curs_set(0);
    set_escdelay(25);
    std::fputs(kFocusReportsOn, stdout);
    std::fflush(stdout);
    if (has_colors()) {
        start_color();
        use_default_colors();
        for (int i = 0; i < MatchView::kPaints; ++i) {
            auto paint = static_cast<MatchView::Paint>(i);
            init_pair(static_cast<short>(PairOf(paint)), static_cast<short>(MatchView::ColourOf(paint)), -1);
        }
        for (MatchView::Colour c : kMiniMapColours)
            init_pair(static_cast<short>(MiniMapPair(c)), static_cast<short>(c), -1);
        terminal->colours = true;
    }
    return std::unique_ptr<LiveScreen>(new LiveScreen(std::move(terminal)));
}

LiveScreen::LiveScreen(std::unique_ptr<Terminal> terminal) : terminal_(std::move(terminal)) {}

LiveScreen::~LiveScreen() {
    std::signal(SIGTSTP, SIG_DFL);
    std::fputs(kFocusReportsOff, stdout);
    std::fflush(stdout);
    endwin();
    delscreen(terminal_->screen);
}

void LiveScreen::Play(const Game& game) {
    engine::World& world = game.world;
    FramePacer pacer;
    auto start = std::chrono::steady_clock::now();
    auto seconds = [start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    panel_ = &game.panel;
    read_ = game.read;
    std::signal(SIGTSTP, OnStop);
    bool running = true;
    while (running && game.playing()) {
        if (stopAsked) {
            // Paused while stopped: the game hears it as a phone's app going to the background and back.
            stopAsked = 0;
            world.console().Log("Live view: stopped (Ctrl-Z); the game pauses");
            world.RaiseApplicationPause(true);
            endwin();
            std::signal(SIGTSTP, SIG_DFL);
            std::raise(SIGTSTP);
            std::signal(SIGTSTP, OnStop);
            std::fputs(kFocusReportsOn, stdout);
            std::fflush(stdout);
            refresh();
            world.console().Log("Live view: continued; the game resumes");
            world.RaiseApplicationPause(false);
            pacer.Restart();
        }
        float dt = game.fast ? game.frameTime() : pacer.Wait(game.frameTime());
        bool handled = false;
        for (const std::string& line : ReadKeys(world, seconds())) {
            std::ostringstream out;
            CommandResult result = game.run(line, out);
            output_ = out.str();
            message_ = result.failed() ? result.error : "";
            handled = true;
            if (result.quit()) {
                running = false;
                break;
            }
        }
        // Commands ran frames of their own: real time counts again from here.
        if (handled) pacer.Restart();
        {
            engine::WorldScope scope(world);
            keys_.Apply(sticks::StickKit::Of(world), seconds());
        }
        world.Step(dt);
        Redraw(world);
    }
}

void LiveScreen::Redraw(engine::World& world) {
    engine::WorldScope scope(world);
    ScreenModel model = read_ ? read_() : ScreenModel::Read(world);
    inBattle_ = model.battle.has_value();
    if (!inBattle_) aiming_.reset();
    Draw(world, model);
}

LiveScreen::Focus LiveScreen::FocusReport(const std::vector<int>& keys) {
    if (keys.size() != 3 || keys[0] != kEscape || keys[1] != '[') return Focus::None;
    return keys[2] == 'I' ? Focus::In : keys[2] == 'O' ? Focus::Out : Focus::None;
}

std::vector<std::string> LiveScreen::ReadKeys(engine::World& world, double now) {
    std::vector<std::string> lines;
    std::vector<int> keys;
    for (int key = getch(); key != ERR; key = getch()) keys.push_back(key);
    for (size_t i = 0; i < keys.size(); ++i) {
        int key = keys[i];
        if (key == KEY_RESIZE) continue;
        // A focus report comes as three keys in one read; a lone Esc is the key.
        if (key == kEscape && i + 2 < keys.size()) {
            const Focus focus = FocusReport({keys[i], keys[i + 1], keys[i + 2]});
            if (focus != Focus::None) {
                world.console().Log(focus == Focus::In ? "Live view: the terminal has the focus again"
                                                       : "Live view: the terminal lost the focus");
                world.RaiseApplicationFocus(focus == Focus::In);
                i += 2;
                continue;
            }
        }
        if (key == KEY_PPAGE || key == KEY_NPAGE) {
            int height = 0, width = 0;
            getmaxyx(stdscr, height, width);
            (void)width;
            const int page = std::max(1, height / 2);
            panel_->scroll = std::max(0, panel_->scroll + (key == KEY_PPAGE ? -page : page));
            continue;
        }
        if (!typing_) {
            if (aiming_ && (key == '\n' || key == '\r' || key == KEY_ENTER || key == '0' + aiming_->key)) {
                engine::Input::Of(world).Release();
                aiming_.reset();
                message_.clear();
            } else if (key == '\n' || key == '\r' || key == KEY_ENTER || key == ':') {
                typing_ = "";
            } else if (key == kEscape) {
                // With nothing of its own to clear, Esc is the phone's back key.
                if (!aiming_ && output_.empty() && message_.empty() && !panel_->all && panel_->scroll == 0)
                    TerminalScreen::Back(world);
                if (aiming_) engine::Input::Of(world).Release();
                aiming_.reset();
                output_.clear();
                message_.clear();
                panel_->all = false;
                panel_->scroll = 0;
            } else if (inBattle_) {
                GameKey(world, key, now);
            }
            continue;
        }
        if (key == '\n' || key == '\r' || key == KEY_ENTER) {
            lines.push_back(*typing_);
            typing_.reset();
        } else if (key == kEscape) {
            typing_.reset();
        } else if (key == KEY_BACKSPACE || key == 127 || key == '\b') {
            // A whole character: its UTF-8 continuation bytes with it.
            while (!typing_->empty() && (typing_->back() & 0xC0) == 0x80) typing_->pop_back();
            if (!typing_->empty()) typing_->pop_back();
        } else if ((key >= ' ' && key < 127) || (key >= 0x80 && key <= 0xFF)) {
            // The bytes of a UTF-8 character come one key each ("Français", an accented nick name).
            *typing_ += static_cast<char>(key);
        }
    }
    return lines;
}

void LiveScreen::GameKey(engine::World& world, int key, double now) {
    if (aiming_) {
        for (const auto& [curses, way] : kAimKeys)
            if (key == curses) {
                aiming_->direction = way;
                engine::WorldScope scope(world);
                ItemKeys::Aim(world, *aiming_);
                return;
            }
    }
    for (const auto& [curses, ours] : kArrowKeys)
        if (key == curses) key = ours;
    if (keys_.Key(key, now)) return;
    if (key >= '1' && key <= '0' + TerminalScreen::kItemKeys) ItemKey(world, key - '0');
}

// The press goes now and the release a frame later, unless the item aims: then it stays held at the aim.
void LiveScreen::ItemKey(engine::World& world, int number) {
    engine::WorldScope scope(world);
    ItemKeys::Use use{number, std::nullopt};
    bool aiming = false;
    message_ = ItemKeys::Press(world, use, aiming);
    if (aiming) {
        aiming_ = use;
        message_ = TerminalWords::Say(kAimingHint);
    }
}

void LiveScreen::Draw(engine::World& world, const ScreenModel& model) {
    erase();
    int height = 0, width = 0;
    getmaxyx(stdscr, height, width);
    int body = height - 1;
    bool colours = terminal_->colours;
    const std::optional<MatchView>& view = model.battle;

    std::vector<PanelLine> panel;
    for (const std::string& line : Lines(output_)) panel.push_back({line, std::nullopt});
    if (!output_.empty()) panel.push_back({"-- Esc closes --", std::nullopt});
    int panelRow = 0, panelColumn = 0;
    std::vector<PanelLine> legend;
    if (view) {
        Put(0, 0, view->map + "  " + TerminalWords::Say(kHint), width, A_BOLD);
        // Beside the map when the terminal is wide enough, else under it.
        const bool side = width >= kWidthForSide;
        const bool dialog =
            std::any_of(model.screen.lines().begin(), model.screen.lines().end(),
                        [](const TerminalScreen::Line& l) { return l.part == TerminalScreen::Part::Dialog; });
        const int share = dialog ? kNarrowMapShareWithDialog : kNarrowMapShare;
        TopView grid = TopView::Draw(*view, side ? width - kSideWidth - 2 : width - 2,
                                     side ? body - 6 : std::max(1, body * share / 3 - 3));
        DrawGrid(grid, 1, colours);
        int legendRow = grid.height() + 3;
        for (const std::string& line : grid.GlyphLegend(static_cast<size_t>(side ? grid.width() + 2 : width)))
            if (side && legendRow < body)
                Put(legendRow++, 0, line, grid.width() + 2, A_DIM);
            else if (!side)
                legend.push_back({line, std::nullopt, A_DIM});
        // The minimap in the grid's top right corner, as the phone draws it.
        // Its share of the map as the rectangle's share of the phone's screen.
        if (std::optional<MiniMap> mini = MiniMap::Read(world, grid.width() + 2)) {
            const std::vector<std::string> lines = mini->Lines();
            const int left = std::max(1, grid.width() + 2 - mini->columns - 2);
            for (size_t i = 0; i < lines.size() && static_cast<int>(i) + 1 < body; ++i)
                Put(1 + static_cast<int>(i), left, lines[i], width - left, A_DIM);
            for (const MiniMap::Cell& c : mini->cells) {
                const attr_t a = colours && c.colour != MatchView::Colour::Default
                                     ? static_cast<attr_t>(COLOR_PAIR(MiniMapPair(c.colour)))
                                     : A_NORMAL;
                Put(2 + c.row, left + 1 + c.column, std::string(1, c.glyph), 1, a | A_BOLD);
            }
        }
        panelRow = side ? 1 : grid.height() + 3;
        panelColumn = side ? grid.width() + 3 : 0;
        for (const std::string& line : view->hud) panel.push_back({line, std::nullopt});
        std::vector<std::string> fighters = TopView::Legend(*view);
        for (size_t i = 0; i < fighters.size(); ++i)
            panel.push_back({fighters[i], view->PaintOf(view->fighters[i])});
    }
    // The dialog and the heads-up screen get the rows first; the match's lines and the fighters take what is
    // left, at least a third.
    const int room = body - panelRow - static_cast<int>(legend.size());
    const int rows = room - std::min(static_cast<int>(panel.size()), room / 3);
    std::vector<PanelLine> fitted;
    // A goal or a text too long for the panel goes on under itself rather than being cut.
    for (const ScreenModel::Line& line : model.Fit(std::max(rows, 1), *panel_, width - panelColumn)) {
        const attr_t look = line.part == TerminalScreen::Part::Dialog && line.pressable ? A_BOLD : A_NORMAL;
        fitted.push_back({line.text, std::nullopt, look});
    }
    // The dialog and the heads-up screen first: they are what the player acts on.
    panel.insert(panel.begin(), fitted.begin(), fitted.end());
    panel.insert(panel.end(), legend.begin(), legend.end());
    for (const PanelLine& line : panel) {
        if (panelRow >= body) break;
        Put(panelRow++, panelColumn, line.text, width - panelColumn,
            ColourOf(line.paint, colours) | line.attributes);
    }

    if (typing_)
        Put(height - 1, 0, "> " + *typing_ + "_   " + TerminalWords::Say(kTypingHint), width, A_BOLD);
    else if (!message_.empty())
        Put(height - 1, 0, message_, width, A_REVERSE);
    else if (!view)
        Put(height - 1, 0, TerminalWords::Say(kHint), width, A_REVERSE);
    refresh();
}

}  // namespace arena
