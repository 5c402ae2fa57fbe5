#include "app/arena/LiveScreen.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "app/arena/FramePacer.h"
#include "app/arena/TerminalScreen.h"
#include "app/arena/TopView.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/sticks/StickKit.h"

// Last: its macros would rename what the headers above declare.
#include <ncurses.h>

namespace arena {

namespace {

constexpr const char* kHint =
    "WASD move  arrows aim and shoot  space shoot  1-9 items  Enter: a command (help, map Map_City, quit)";
constexpr const char* kTypingHint = "Enter runs it, Esc closes";
// The side panel beside the top view, and the least terminal width that leaves room for both.
constexpr int kSideWidth = 48;
constexpr int kWidthForSide = 100;
// An item button is an instance of the resource of that name; a finger presses it, or its touch area.
constexpr std::string_view kItemButton = "ItemInMatchUI";

bool IsItemButton(const TerminalScreen::Widget& w) {
    const auto named = [](const engine::GameObject* go) {
        return go && go->name().rfind(kItemButton, 0) == 0;
    };
    const engine::Transform* parent = w.object ? w.object->transform()->parent() : nullptr;
    return named(w.object.get()) || (parent && named(parent->gameObject()));
}
constexpr int kEscape = 27;
// The arrow keys as curses reads them, to the keys of the sticks.
// clang-format off
constexpr std::pair<int, int> kArrowKeys[] = {
    {KEY_UP, KeyboardSticks::kArrowUp},
    {KEY_DOWN, KeyboardSticks::kArrowDown},
    {KEY_LEFT, KeyboardSticks::kArrowLeft},
    {KEY_RIGHT, KeyboardSticks::kArrowRight},
};
// clang-format on

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

int PairOf(MatchView::Paint p) {
    return static_cast<int>(p) + 1;
}

// A line of text from a column, cut at the width.
void Put(int row, int column, const std::string& text, int width, attr_t attributes = A_NORMAL) {
    if (width <= 0) return;
    attron(attributes);
    mvaddnstr(row, column, text.c_str(), width);
    attroff(attributes);
}

attr_t ColourOf(std::optional<MatchView::Paint> p, bool colours) {
    return p && colours ? static_cast<attr_t>(COLOR_PAIR(PairOf(*p))) : A_NORMAL;
}

// The grid in a frame from that row down; fighters bold, the ground faint.
void DrawGrid(const TopView& grid, int top, bool colours) {
    std::string frame = grid.Border();
    mvaddstr(top, 0, frame.c_str());
    for (int row = 0; row < grid.height(); ++row) {
        mvaddch(top + 1 + row, 0, '|');
        for (int column = 0; column < grid.width(); ++column) {
            const TopView::Cell& cell = grid.at(column, row);
            bool fighter = cell.paint == MatchView::Paint::Ally || cell.paint == MatchView::Paint::Enemy;
            attr_t a = ColourOf(cell.paint, colours) | (fighter ? A_BOLD : A_NORMAL) |
                       (cell.paint == MatchView::Paint::Ground ? A_DIM : A_NORMAL);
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
    if (has_colors()) {
        start_color();
        use_default_colors();
        for (int i = 0; i < MatchView::kPaints; ++i) {
            auto paint = static_cast<MatchView::Paint>(i);
            init_pair(static_cast<short>(PairOf(paint)), static_cast<short>(MatchView::ColourOf(paint)), -1);
        }
        terminal->colours = true;
    }
    return std::unique_ptr<LiveScreen>(new LiveScreen(std::move(terminal)));
}

LiveScreen::LiveScreen(std::unique_ptr<Terminal> terminal) : terminal_(std::move(terminal)) {}

LiveScreen::~LiveScreen() {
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
    bool running = true;
    while (running && game.playing()) {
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
        engine::WorldScope scope(world);
        std::optional<MatchView> view = MatchView::Read(world);
        inBattle_ = view.has_value();
        Draw(world, view);
    }
}

std::vector<std::string> LiveScreen::ReadKeys(engine::World& world, double now) {
    std::vector<std::string> lines;
    for (int key = getch(); key != ERR; key = getch()) {
        if (key == KEY_RESIZE) continue;
        if (!typing_) {
            if (key == '\n' || key == '\r' || key == KEY_ENTER || key == ':') {
                typing_ = "";
            } else if (key == kEscape) {
                output_.clear();
                message_.clear();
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
            if (!typing_->empty()) typing_->pop_back();
        } else if (key >= ' ' && key < 127) {
            *typing_ += static_cast<char>(key);
        }
    }
    return lines;
}

void LiveScreen::GameKey(engine::World& world, int key, double now) {
    for (const auto& [curses, ours] : kArrowKeys)
        if (key == curses) key = ours;
    if (keys_.Key(key, now)) return;
    if (key >= '1' && key <= '9') message_ = PressItemButton(world, key - '0');
}

std::string LiveScreen::PressItemButton(engine::World& world, int number) {
    engine::WorldScope scope(world);
    TerminalScreen screen = TerminalScreen::Draw(world);
    int seen = 0;
    for (const TerminalScreen::Widget& w : screen.widgets()) {
        if (!IsItemButton(w) || !w.onScreen || ++seen != number) continue;
        engine::Input& input = engine::Input::Of(world);
        input.Press(w.center);
        input.Release();
        return "";
    }
    std::string why = "No item button " + std::to_string(number) + " on the screen.";
    world.console().Log("Terminal: " + why);
    return why;
}

void LiveScreen::Draw(engine::World& world, const std::optional<MatchView>& view) {
    erase();
    int height = 0, width = 0;
    getmaxyx(stdscr, height, width);
    int body = height - 1;
    bool colours = terminal_->colours;

    std::vector<PanelLine> panel;
    for (const std::string& line : Lines(output_)) panel.push_back({line, std::nullopt});
    if (!output_.empty()) panel.push_back({"-- Esc closes --", std::nullopt});
    int panelRow = 0, panelColumn = 0;
    if (view) {
        Put(0, 0, view->map + "  " + kHint, width, A_BOLD);
        // Beside the map when the terminal is wide enough, else under it.
        bool side = width >= kWidthForSide;
        TopView grid = TopView::Draw(*view, side ? width - kSideWidth - 2 : width - 2,
                                     side ? body - 3 : std::max(1, body * 2 / 3 - 3));
        DrawGrid(grid, 1, colours);
        panelRow = side ? 1 : grid.height() + 3;
        panelColumn = side ? grid.width() + 3 : 0;
        for (const std::string& line : view->hud) panel.push_back({line, std::nullopt});
        std::vector<std::string> legend = TopView::Legend(*view);
        for (size_t i = 0; i < legend.size(); ++i)
            panel.push_back({legend[i], view->PaintOf(view->fighters[i])});
    }
    for (const std::string& line : Lines(TerminalScreen::Draw(world).text()))
        panel.push_back({line, std::nullopt});
    for (const PanelLine& line : panel) {
        if (panelRow >= body) break;
        Put(panelRow++, panelColumn, line.text, width - panelColumn, ColourOf(line.paint, colours));
    }

    if (typing_)
        Put(height - 1, 0, "> " + *typing_ + "_   " + kTypingHint, width, A_BOLD);
    else if (!message_.empty())
        Put(height - 1, 0, message_, width, A_REVERSE);
    else if (!view)
        Put(height - 1, 0, kHint, width, A_REVERSE);
    refresh();
}

}  // namespace arena
