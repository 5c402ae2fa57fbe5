/*
 * Runs the game's window, with Pump taking input and Draw showing the result. Pump sorts events
 * into the finger, the stick keys and single actions; Draw reads the battle afresh and records in
 * inBattle_ whether there is one, which the key handling of the next Pump relies on. An aim begun
 * by an item key lives in aiming_ across frames until a key ends it or Draw finds the battle gone.
 * Times passed as `now` must come from one clock, as they are compared between calls.
 */
#include "app/arena/WindowScreen.h"

#include <array>
#include <utility>

#include "app/arena/ArenaView.h"
#include "app/arena/MatchView.h"
#include "app/arena/TerminalScreen.h"
#include "core/ui/DialogController.h"
#include "match/screens/UIMatchController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ResourceFiles.h"
#include "platform/engine/World.h"
#include "platform/render/Screenshot.h"
#include "platform/sticks/StickKit.h"

namespace arena {

namespace {

using Bridge = render::InputBridge;

// clang-format off
constexpr std::array<std::pair<int, engine::Vector2>, 4> kAimKeys{{
    {Bridge::kArrowUp, {0, 1}},
    {Bridge::kArrowDown, {0, -1}},
    {Bridge::kArrowLeft, {-1, 0}},
    {Bridge::kArrowRight, {1, 0}},
}};
// clang-format on

// The window behind the screens: dusk blue at the top to night at the bottom; the battle's ground is about as
// light as the top.
constexpr engine::Color kBackdrop{0.08f, 0.09f, 0.11f, 1};
constexpr engine::Color kBackdropTop{0.16f, 0.21f, 0.30f, 1};
// About midway between the brightness of the two backdrop colours, roughly 0.21 at the top and
// 0.09 at the bottom.
constexpr float kBackdropLuminance = 0.15f;
constexpr int kNoticeFont = 18;
// The battle screens' canvases sort at most this high; a canvas above that covers the window hides the
// sticks.
constexpr int kBattleScreenOrder = 100;
// No one takes this many screenshots in one folder: past it F12 writes over the last.
constexpr int kMostScreenshots = 10000;

}  // namespace

std::unique_ptr<WindowScreen> WindowScreen::Open(int width, int height, std::string& error) {
    std::unique_ptr<render::Window> window = render::Window::Open("Arena", width, height, error);
    if (!window) return nullptr;
    // The constructor is private, so std::make_unique cannot reach it. The font check has to wait
    // for this object because the painter needs the window's renderer.
    auto screen = std::unique_ptr<WindowScreen>(new WindowScreen(std::move(window)));
    if (!screen->painter_.HasFont()) {
        error = "no font for the window's texts: install fonts-dejavu-core (scripts/install-deps)";
        return nullptr;
    }
    return screen;
}

// Members are built in the order the class declares them, so window_ must stay declared ahead of
// painter_ and ui_, and touch_ ahead of bridge_. The initialisers go through window_ because the
// parameter is already moved from.
WindowScreen::WindowScreen(std::unique_ptr<render::Window> window)
    : window_(std::move(window)),
      painter_(window_->renderer()),
      ui_(window_->renderer(), painter_),
      bridge_(touch_) {
    ui_.set_spriteFolder(engine::DefaultResourceFolder() / "sprites");
}

bool WindowScreen::Pump(engine::World& world, double now) {
    engine::WorldScope scope(world);
    // Takes up a resize noted earlier before the layout is computed; the second check below
    // catches one that arrives during this poll.
    if (bridge_.TakeResized()) window_->UpdateSize();
    const float scale = render::UiRenderer::FitScreen(world, window_->width(), window_->height());
    touch_.Layout(window_->width(), window_->height(), scale);
    if (bridge_.Poll(world, window_->height()) > 0) lastInput_ = now;
    if (bridge_.TakeResized()) window_->UpdateSize();
    for (const Bridge::Key& k : bridge_.TakeKeys()) Key(world, k, now);
    // Held stick keys are fed in again with the current time on each pump, so holding one does not
    // depend on the keyboard's repeat events. Apply comes last to see both these and the new
    // presses.
    for (int k : held_) keys_.Key(k, now);
    keys_.Apply(sticks::StickKit::Of(world), now);
    return !bridge_.quitAsked();
}

void WindowScreen::Key(engine::World& world, const Bridge::Key& k, double now) {
    // Releases are handled before any other test, so a stick key let go after the battle ended
    // still leaves held_.
    if (!k.down) {
        keys_.Release(k.key);
        held_.erase(k.key);
        return;
    }
    if (k.key == Bridge::kF12) {
        if (k.repeat) return;
        const std::filesystem::path file = NextScreenshotFile();
        const std::string why = Screenshot(file);
        Say(why.empty() ? "Screenshot saved as " + file.string() : "Screenshot: " + why, now);
        return;
    }
    if (k.key == Bridge::kEscape) {
        if (!k.repeat) Escape(world);
        return;
    }
    if (!inBattle_) return;
    if (aiming_) {
        // The item's number becomes its character: key 3 matches '3'.
        if (k.key == Bridge::kEnter || k.key == '0' + aiming_->key) {
            engine::Input::Of(world).Release();
            aiming_.reset();
            return;
        }
        // During an aim the arrows steer the throw and return before the sticks see them. Other
        // keys fall through, so the letter keys can still move the fighter.
        for (const auto& [key, way] : kAimKeys)
            if (k.key == key) {
                aiming_->direction = way;
                ItemKeys::Aim(world, *aiming_);
                return;
            }
    }
    if (keys_.Key(k.key, now)) {
        held_.insert(k.key);
        return;
    }
    // Repeats are dropped so that holding a number key does not press the item button again and
    // again.
    if (!k.repeat && k.key >= '1' && k.key <= '0' + TerminalScreen::kItemKeys)
        ItemKey(world, k.key - '0', now);
}

void WindowScreen::ItemKey(engine::World& world, int number, double now) {
    ItemKeys::Use use{number, std::nullopt};
    bool aiming = false;
    const std::string why = ItemKeys::Press(world, use, aiming);
    if (!why.empty()) Say(why, now);
    // `use` is kept just when the press began an aim; an item that needs none is finished here.
    if (aiming) {
        aiming_ = use;
        Say("Aim with the arrows; Enter or the same key throws it", now);
    }
}

// One covered centre is enough to hide the sticks altogether.
bool WindowScreen::SticksCovered(engine::World& world, int height) const {
    for (const render::TouchSticks::Circle& c : touch_.circles())
        if (render::UiRenderer::Covered(world, kBattleScreenOrder, c.centre, height)) return true;
    return false;
}

// The top dialog closes; with none, the match's settings open.
void WindowScreen::Escape(engine::World& world) {
    // An aim takes the key first, so the same press leaves dialogs and settings alone.
    if (aiming_) {
        engine::Input::Of(world).Release();
        aiming_.reset();
        return;
    }
    if (TerminalScreen::Back(world)) return;
    if (UIMatchController* screen = world.FindObjectOfType<UIMatchController>()) screen->Setting();
}

// There is one message at a time, and a new one replaces the old with a fresh deadline: said at
// 10, it shows until 13.
void WindowScreen::Say(std::string text, double now) {
    message_ = std::move(text);
    messageUntil_ = now + kMessageSeconds;
}

void WindowScreen::Draw(engine::World& world, const std::vector<std::string>& notices, double now) {
    engine::WorldScope scope(world);
    const int w = window_->width(), h = window_->height();
    const float scale = render::UiRenderer::FitScreen(world, w, h);
    painter_.Clear(kBackdrop);
    // Two triangles fill the window. The colours are given per corner in the same order, so the
    // upper corners get the top colour and the lower ones the night colour.
    const std::vector<engine::Vector2> backdrop{{0, 0},
                                                {static_cast<float>(w), 0},
                                                {static_cast<float>(w), static_cast<float>(h)},
                                                {0, 0},
                                                {static_cast<float>(w), static_cast<float>(h)},
                                                {0, static_cast<float>(h)}};
    painter_.FillTriangles(backdrop,
                           {kBackdropTop, kBackdropTop, kBackdrop, kBackdropTop, kBackdrop, kBackdrop});
    ui_.set_backdropLuminance(kBackdropLuminance);
    std::optional<MatchView> battle = MatchView::Read(world);
    inBattle_ = battle.has_value();
    auto& kit = sticks::StickKit::Of(world);
    // The sticks are the battle screen's: a dialog over it (the settings, the weapon picker, the match's
    // end) hides them.
    touch_.Layout(w, h, scale);
    touch_.set_shown(inBattle_ && !TerminalScreen::DialogShowing(world) && !SticksCovered(world, h), kit);
    // Leaving the battle drops an unfinished aim, so its keys do not carry over into the next one.
    if (!inBattle_) aiming_.reset();
    if (battle) {
        // Hits are timed by the world's clock, not by `now`, and marked before the view is drawn.
        hits_.Mark(*battle, world.time().time);
        ArenaView::Draw(painter_, world, *battle, ArenaView::CameraOf(world, *battle, w, h));
    }
    // The UI goes over the battle, the sticks over the UI and the notice strips over everything.
    ui_.Draw(world, h);
    touch_.Draw(painter_, kit);
    std::vector<std::string> lines = notices;
    if (!message_.empty() && now < messageUntil_) lines.push_back(message_);
    const float size = kNoticeFont * scale;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Strips stack downwards from the top edge: at scale 1 each is 18 * 1.6 = 28.8 pixels
        // high, so the second starts at 28.8. The window's own message comes after the caller's
        // notices.
        const render::PixelRect strip{0, size * 1.6f * static_cast<float>(i), static_cast<float>(w),
                                      size * 1.6f};
        painter_.FillRect(strip, {0, 0, 0, 0.6f});
        painter_.Text(lines[i], static_cast<int>(size), strip, {1, 1}, {1, 1, 0.6f, 1});
    }
    painter_.EndFrame();
}

float WindowScreen::NextFrameTime(double now) const {
    // With the last input at 10, a menu keeps the full rate up to 11 and then waits 0.25 seconds a
    // frame. A battle does not slow down, however long the input rests.
    return !inBattle_ && now - lastInput_ > kIdleAfterSeconds ? kIdleFrameTime : kFrameTime;
}

std::string WindowScreen::Screenshot(const std::filesystem::path& file) const {
    return render::Screenshot::Write(*window_, file);
}

// Gaps are filled: with arena-1 and arena-3 present the answer is arena-2. The error code keeps
// exists() from throwing; a failed check counts as not existing, so that name is returned.
std::filesystem::path WindowScreen::NextScreenshotFile() {
    std::error_code ec;
    for (int n = 1; n < kMostScreenshots; ++n) {
        std::filesystem::path file = "arena-" + std::to_string(n) + ".png";
        if (!std::filesystem::exists(file, ec)) return file;
    }
    return "arena-" + std::to_string(kMostScreenshots) + ".png";
}

}  // namespace arena
