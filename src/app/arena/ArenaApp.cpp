/*
 * Runs one game world and drives it by text commands, from a script, a live terminal view, a
 * window or plain input lines. Construction registers the resources, makes the world and connects
 * it to a backend, on a server or in this process; Run then loads the start scene and picks the
 * loop. Commands act on the world as a finger would and step frames through StepFrame, whose
 * frameDrawn_ hook keeps a live view or window moving meanwhile. The loops ask Playing before each
 * frame, so a quit or a signal also cuts a long command short.
 */
#include "app/arena/ArenaApp.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/arena/DataFolder.h"
#include "app/arena/FramePacer.h"
#include "app/arena/ItemKeys.h"
#include "app/arena/LineReader.h"
#include "app/arena/LiveScreen.h"
#include "app/arena/MatchView.h"
#include "app/arena/ScreenModel.h"
#include "app/arena/StopSignals.h"
#include "app/arena/TerminalScreen.h"
#include "app/arena/TopView.h"
#include "app/arena/WindowScreen.h"
#include "combat/fighter/FighterTemplates.h"
#include "combat/items/CombatTemplates.h"
#include "core/backend/BackendSetup.h"
#include "core/framework/Extension.h"
#include "core/framework/Master.h"
#include "core/services/FacebookController.h"
#include "core/ui/DialogController.h"
#include "core/ui/UiResources.h"
#include "live/LiveScreens.h"
#include "match/controller/MapScenes.h"
#include "match/feed/MatchEventLines.h"
#include "match/screens/MatchScreenResources.h"
#include "match/screens/WeaponSelectionDialog.h"
#include "match/setup/MatchSetupDialogs.h"
#include "platform/backend/HttpTransport.h"
#include "platform/engine/Input.h"
#include "platform/engine/ResourceFiles.h"
#include "platform/geoip/GeoIp.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/realtime/Setup.h"
#include "platform/sticks/StickKit.h"
#include "platform/store/StoreReceipt.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "progression/CharacterModels.h"
#include "shell/login/LoginScenes.h"
#include "shell/menu/MenuScene.h"
#include "shell/startup/Framework.h"
#include "zombie/ZombieResources.h"
#include "zombie/ZombieUITemplates.h"

namespace arena {

namespace {
constexpr int kDefaultFrameCap = 30;
// A day: a longer wait is a typing slip, and its frames would run for hours in a script.
constexpr double kLongestWait = 86400;
// How long "until" lets the game run when the line gives no time, and how often it reads the screen: drawing
// it costs more than a frame, and a sixth of a second is soon enough for what a player reads.
constexpr double kDefaultUntilSeconds = 60;
constexpr int kUntilLookFrames = 5;
// No panel is this long: a bigger line number is a typing slip.
constexpr long kLongestScroll = 100000;
const char* const kDefaultStartScene = "Login";
// The window opens at the phone's screen size.
constexpr int kWindowWidth = render::Window::kDeviceWidth;
constexpr int kWindowHeight = render::Window::kDeviceHeight;
// A frame longer than this (the machine was busy, the window was dragged) is stepped as this long, as the
// engine's own cap on a frame would.
constexpr float kLongestWindowFrame = 0.25f;

// A seed of 0 means one from the clock; another value repeats the same random numbers from run to
// run, though the start time still comes from the clock. The second seed is derived in 32 bits and
// wraps: seed 1 gives 2654435762, seed 2 gives 1013904227.
engine::WorldSettings MakeSettings(const AppOptions& o) {
    engine::WorldSettings s;
    s.dataDir = o.dataDir;
    uint32_t seed =
        o.seed ? o.seed : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    s.seed = seed;
    s.systemSeed = seed * 2654435761u + 1;
    s.startUtc = std::chrono::system_clock::now();
    s.device.systemLanguage = engine::DeviceSettings::LocaleLanguage();
    return s;
}

// The shipped resource lists, read once per process; their errors go to every world's log.
const engine::ResourceFolderReport& LoadShippedResources() {
    static const engine::ResourceFolderReport report =
        engine::LoadResourceFolder(engine::Resources::Global(), engine::DefaultResourceFolder());
    return report;
}

// The receipt key comes from dataDir and not from the database's folder, so a database kept
// elsewhere still accepts the receipts of this data folder's store.
backend::Service::Opened OpenBackend(const std::filesystem::path& database,
                                     const std::filesystem::path& dataDir) {
    backend::Settings settings;
    settings.databasePath = database.string();
    settings.titleDataFolder = (engine::InstallDataDir() / "title-data").string();
    // The stand-in store of the same data folder signs with this key.
    settings.storeReceiptKey = store::StoreReceipt::FolderKey(dataDir);
    return backend::Service::Open(settings);
}

// Play ended by a signal: the shell's convention, 128 and the signal's number.
int SignalExitCode(int signal) {
    // SIGINT is 2 and gives 130; SIGTERM is 15 and gives 143.
    return 128 + signal;
}

const char* SignalName(int signal) {
    return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "a signal";
}

}  // namespace

// The folder is resolved and prepared before the app is made, because the constructor already
// opens the log and the database in it. Null means the folder cannot be used, with the reason
// written to err.
std::unique_ptr<ArenaApp> ArenaApp::Open(AppOptions options, std::ostream& err) {
    options.dataDir = ResolveDataFolder(options.dataDir);
    if (std::string why = PrepareDataFolder(options.dataDir); !why.empty()) {
        err << DataFolderProblem(options.dataDir, why);
        return nullptr;
    }
    return std::make_unique<ArenaApp>(std::move(options));
}

ArenaApp::ArenaApp(AppOptions options) : options_(std::move(options)), commands_(MakeCommands()) {
    InstallFramework();
    RegisterUiResources();
    MapScenes::Register(engine::Resources::Global(), true);
    ZombieResources::Register(engine::Resources::Global(), true);
    MatchSetupDialogs::Register(engine::Resources::Global());
    LiveScreens::Register(engine::Resources::Global());
    MatchEventLines::Register(engine::Resources::Global());
    RegisterMatchScreenResources();
    LoginScenes::Register(engine::Resources::Global());
    CharacterModels::Register(engine::Resources::Global());
    // There is no world yet, so no console to log to: the errors of this and the next
    // registrations wait in locals until the log is attached.
    const std::vector<std::string> combatTemplates = CombatTemplates::Register(engine::Resources::Global());
    const bool fighters = FighterTemplates::Register(engine::Resources::Global());
    const std::vector<std::string> zombieUITemplates =
        ZombieUITemplates::Register(engine::Resources::Global());
    MenuScene::Register(engine::Resources::Global());
    const engine::ResourceFolderReport& resources = LoadShippedResources();
    world_ = std::make_unique<engine::World>(MakeSettings(options_));
    logFile_ = std::make_unique<std::ofstream>(world_->dataDir() / "arena.log", std::ios::app);
    std::ofstream* file = logFile_.get();
    // Attached before the waiting errors are logged, so they reach arena.log too. Each line is
    // flushed at once, to be in the file even if the game then crashes. The on-screen notices that
    // ReadScreen adds also come from these lines.
    world_->console().Attach([this, file](const engine::Console::Line& l) {
        if (*file) *file << l.text << "\n" << std::flush;
        comingSoon_.Heard(l.text, world_->time().time);
    });
    for (const std::string& e : resources.errors) world_->console().Error("Resources: " + e);
    for (const std::string& e : combatTemplates) world_->console().Error("Combat templates: " + e);
    for (const std::string& e : zombieUITemplates) world_->console().Error("Zombie screen templates: " + e);
    if (!fighters) world_->console().Error("Resources: the fighter templates did not load");

    engine::WorldScope scope(*world_);
    engine::Console& log = world_->console();
    if (!options_.backend.empty()) {
        // Every player's progress on one server; a server that is down shows at login.
        remote_ = std::make_unique<backend::HttpTransport>(options_.backend);
        log.Log("Backend: the server at " + options_.backend);
        UseBackend(*world_, *remote_);
    } else {
        const std::filesystem::path database = options_.database.empty()
                                                   ? world_->dataDir() / backend::Settings::kDatabaseFileName
                                                   : options_.database;
        backend::Service::Opened opened = OpenBackend(database, world_->dataDir());
        if (!opened.keptAside.empty()) {
            // The damaged save is kept for the player; the game goes on with a new one, and says so.
            log.Warning("Backend service: " + opened.error);
            TellAtStart("The saved data is damaged: it was kept as {0} and a new save begins.",
                        opened.keptAside);
            // This replaces the first result, so its error had to be logged and its kept file
            // named before. The checks below then judge the new save.
            opened = OpenBackend(database, world_->dataDir());
        }
        // Not fatal: the game goes on with no backend connected. The reason goes to a dialog in
        // the game, to the log, and to startProblems_, which Run prints.
        if (!opened.service) {
            TellAtStart("The saved data cannot be used: {0}", opened.error);
            log.Error("Backend service: " + opened.error);
            startProblems_.push_back("the game backend could not be opened: " + opened.error +
                                     "; playing without it");
        } else {
            for (const std::string& key : opened.seed.loaded)
                log.Log("Backend service: title data seeded: " + key);
            for (const std::string& e : opened.seed.errors) log.Error("Backend service: " + e);
            // Shipped files the game cannot read: named on screen, not left to look like a network failure.
            if (!opened.seed.errors.empty()) {
                std::string all;
                for (const std::string& e : opened.seed.errors) all += "\n" + e;
                TellAtStart("The game data cannot be read; reinstall the game to repair it:{0}", all);
            }
            // UseBackend is handed the service without its ownership, so the member must hold it
            // first; opened is gone at the end of this block.
            service_ = std::move(opened.service);
            UseBackend(*world_, *service_);
        }
    }
    // A failure here leaves the rest of the game playable, so it is kept for Run to print and does
    // not stop the start.
    if (std::string error; !realtime::InstallClient(*world_, options_.rooms, error)) {
        log.Error("Realtime: " + error);
        startProblems_.push_back("--rooms: " + error);
    }
    if (const char* probe = std::getenv("ARENA_PROBE_URL"); probe) *Master::connectionProbeAddress = probe;
    if (const char* geoip = std::getenv("ARENA_GEOIP_URL"); geoip)
        world_->Module<geoip::GeoIp>().settings().address = geoip;
    // The social login waits for the SDK, whose start-up begins when its wrapper is made.
    FacebookController::Instance();
}

namespace {

// Replaces the first {0} alone; a text without one comes back unchanged. "kept as {0}" with the
// detail "old.db" becomes "kept as old.db".
std::string WithDetail(std::string text, const std::string& detail) {
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, detail);
    return text;
}

}  // namespace

// Queues a notice for a dialog at the first scene load, as no scene is there to show one yet. The
// first notice adds the listener and later ones just join the queue, so several share one dialog.
// The listener points at startNotices_, so the app must not move in memory.
void ArenaApp::TellAtStart(const std::string& text, const std::string& detail) {
    world_->console().Warning("Start: " + WithDetail(text, detail));
    if (startNotices_.empty()) {
        std::vector<StartNotice>* notices = &startNotices_;
        // Worded when the scene is there, so in the language the player's settings chose.
        world_->sceneLoaded.Add([notices](const std::string&) {
            // The listener stays attached and hears later scene loads too; the emptied list makes
            // them pass without a dialog.
            if (notices->empty()) return;
            std::string all;
            for (const StartNotice& n : *notices) {
                // The English text itself is the key of the translation, so changing a word of it
                // orphans the translated term. Without a translation the English text is shown.
                std::string said = localization::LocalizationManager::GetTermTranslation("Start/" + n.text);
                all += (all.empty() ? "" : "\n") + WithDetail(said.empty() ? n.text : said, n.detail);
            }
            notices->clear();
            DialogController::ShowConfirmAlertDialog(
                localization::LocalizationManager::GetTermTranslation("AlertDialog/Saved data"), all, true,
                false);
        });
    }
    startNotices_.push_back({text, detail});
}

// Loads the title data into the database again without making a world. The database's own folder
// serves as the data folder for the receipt key. A single bad file makes the answer 1, with each
// error named.
int Reseed(const std::filesystem::path& database, std::ostream& out, std::ostream& err) {
    backend::Service::Opened opened = OpenBackend(database, database.parent_path());
    if (!opened.service) {
        err << "arena: the game backend could not be opened: " << opened.error << "\n";
        return 1;
    }
    backend::Service::SeedReport report = opened.service->Reseed();
    for (const std::string& e : report.errors) err << "Bad title data: " << e << "\n";
    if (!report.errors.empty()) {
        err << "Nothing was changed.\n";
        return 1;
    }
    for (const std::string& key : report.loaded) out << "Loaded " << key << "\n";
    return 0;
}

ArenaApp::~ArenaApp() = default;

// The game may set its own frame rate: 60 gives about 0.0167 s, while 0 or less falls back to 30
// and gives about 0.0333 s. Ask again for each frame, since a scene can change it.
float ArenaApp::FrameTime() const {
    int cap = world_->time().targetFrameRate > 0 ? world_->time().targetFrameRate : kDefaultFrameCap;
    return 1.0f / static_cast<float>(cap);
}

bool ArenaApp::Playing() const {
    return !world_->quitRequested() && !StopSignals::received();
}

// The world is stepped by the same time in both modes; fast just leaves out the sleep. A script
// therefore covers as much game time per frame either way.
void ArenaApp::StepFrame() {
    float dt = FrameTime();
    if (!options_.fast) std::this_thread::sleep_for(std::chrono::duration<float>(dt));
    world_->Step(dt);
    if (frameDrawn_) frameDrawn_();
}

// In the live view the text would spoil the picture, and frameDrawn_ redraws that view after each
// frame anyway.
void ArenaApp::DrawScreen(std::ostream& out) {
    if (live_) return;
    engine::WorldScope scope(*world_);
    out << ReadScreen(true).PlainText(panel_.all) << std::flush;
}

// Until reads the screen many times without showing it and passes false, so that those looks leave
// hits_ alone.
ScreenModel ArenaApp::ReadScreen(bool markHits) {
    ScreenModel model = ScreenModel::Read(*world_, markHits ? &hits_ : nullptr);
    model.notices = comingSoon_.Shown(world_->time().time);
    return model;
}

// The constructor calls this before world_ exists. That works because the handlers capture just
// this and reach the members when a command runs.
CommandTable ArenaApp::MakeCommands() {
    using Args = const std::string&;
    return CommandTable({
        {"tap", "tap N|NAME", "press the widget numbered N or named NAME, and let go in the next frame",
         [this](Args a, std::ostream& out) { return Tap(a, out); }},
        {"type", "type N|NAME TEXT", "type TEXT into an input field",
         [this](Args a, std::ostream& out) { return Type(a, out); }},
        {"wait", "wait SECONDS", "let the game run for that long, then draw the screen",
         [this](Args a, std::ostream& out) { return Wait(a, out); }},
        {"until", "until TEXT [SECONDS]",
         "let the game run until the screen shows TEXT (at most SECONDS, 60 unless given), then draw it",
         [this](Args a, std::ostream& out) { return Until(a, out); }},
        {"stick", "stick Movement|Shoot H V|up", "hold a touch stick at a deflection, or let it go",
         [this](Args a, std::ostream& out) { return Stick(a, out); }},
        {"map", "map MAP_ID", "load a map scene straight away (map Map_City)",
         [this](Args a, std::ostream& out) { return Map(a, out); }},
        {"back", "back", "close the top dialog, as the phone's back key (Esc in the live view)",
         [this](Args, std::ostream& out) {
             if (!TerminalScreen::Back(*world_)) return CommandResult::Fail("back: no dialog is open.");
             StepFrame();
             DrawScreen(out);
             return CommandResult::Done();
         }},
        {"screen", "screen [all]", "draw the screen now; all: with everything under the top dialog",
         [this](Args a, std::ostream& out) { return Screen(a, out); }},
        {"scroll", "scroll N",
         "scroll the side panel to its line N (0 is the top); PgUp and PgDn in the live view",
         [this](Args a, std::ostream& out) { return Scroll(a, out); }},
        {"item", "item N [DIRECTION]",
         "use the item button of key N; a bomb or rocket goes DIRECTION (north, ne, or two numbers H V), "
         "else "
         "where the last shot went",
         [this](Args a, std::ostream& out) { return Item(a, out); }},
        {"screenshot", "screenshot FILE.png",
         "save what the window shows (arena --window; F12 in the window)",
         [this](Args a, std::ostream& out) { return Screenshot(a, out); }},
        {"help", "help", "list the commands",
         [this](Args, std::ostream& out) {
             out << commands_.Help();
             return CommandResult::Done();
         }},
        {"quit", "quit", "end the game", [](Args, std::ostream&) { return CommandResult::Quit(); }},
    });
}

// "stick Movement 0.5 1" holds a stick at a deflection (pressing it first when it is up); "stick Shoot up"
// lets it go.
CommandResult ArenaApp::Stick(const std::string& args, std::ostream& out) {
    std::istringstream in(args);
    std::string name, first;
    in >> name >> first;
    sticks::Stick stick{};
    if (!sticks::StickKit::Parse(name, stick))
        return CommandResult::Fail("stick needs Movement or Shoot: stick Movement 0 1, stick Shoot up");
    {
        engine::WorldScope scope(*world_);
        auto& kit = sticks::StickKit::Of(*world_);
        if (first == "up") {
            if (kit.IsHeld(stick)) kit.Release(stick);
        } else {
            // The first number must use up its whole word, so "0.5x" is refused. strtof also reads
            // "nan" and "inf", which the finite checks turn away before they reach the stick.
            char* end = nullptr;
            float h = std::strtof(first.c_str(), &end);
            float v = 0;
            if (first.empty() || (end && *end) || !(in >> v) || !std::isfinite(h) || !std::isfinite(v))
                return CommandResult::Fail("stick needs two numbers from -1 to 1 or up: stick Movement 0 1");
            // The stick stays held after the command, so a following "wait" plays with it
            // deflected. A second deflection moves the same touch and does not press anew.
            if (kit.IsHeld(stick))
                kit.Move(stick, h, v);
            else
                kit.Press(stick, h, v);
        }
    }
    StepFrame();
    DrawScreen(out);
    return CommandResult::Done();
}

CommandResult ArenaApp::Wait(const std::string& args, std::ostream& out) {
    char* end = nullptr;
    double seconds = std::strtod(args.c_str(), &end);
    // Written as a negated comparison to refuse NaN as well, which strtod accepts and which fails
    // every comparison.
    if (args.empty() || (end && *end) || !(seconds >= 0) || seconds > kLongestWait)
        return CommandResult::Fail("wait needs a number of seconds: wait 1.5");
    // The small subtraction absorbs float rounding. At 50 frames a second the frame time is a hair
    // under 0.02, so 1.5 s comes to 75.000002 frames and would round up to 76; now it gives 75. A
    // wait of 0 runs no frame and just draws. The count is fixed here, even if the frame rate
    // changes on the way.
    int frames = static_cast<int>(std::ceil(seconds / FrameTime() - 1e-4));
    for (int i = 0; i < frames && Playing(); ++i) StepFrame();
    DrawScreen(out);
    return CommandResult::Done();
}

// "until GO!!! 20" runs frames until the drawn screen holds the text; the last word is the time when it is a
// number.
CommandResult ArenaApp::Until(const std::string& args, std::ostream& out) {
    std::string text = args;
    double seconds = kDefaultUntilSeconds;
    // A last word that is wholly a number is taken as the time: "Round 2" waits 2 seconds for
    // "Round". To wait for a text ending in a number, give the time as well: "Round 2 60" looks
    // for "Round 2". A number on its own, with no space before it, is the text.
    if (size_t space = args.rfind(' '); space != std::string::npos) {
        const std::string last = args.substr(space + 1);
        char* end = nullptr;
        const double given = std::strtod(last.c_str(), &end);
        if (!last.empty() && end && !*end) {
            if (!(given >= 0) || given > kLongestWait)
                return CommandResult::Fail("until needs a time of 0 to 86400 seconds: until GO!!! 20");
            seconds = given;
            text = CommandTable::Trim(args.substr(0, space));
        }
    }
    if (text.empty()) return CommandResult::Fail("until needs a text to wait for: until GO!!! 20");
    // Reads the screen as "screen all" would, so a text under the top dialog counts as shown too.
    const auto shows = [&] {
        engine::WorldScope scope(*world_);
        return ReadScreen(false).PlainText(true).find(text) != std::string::npos;
    };
    const int frames = static_cast<int>(std::ceil(seconds / FrameTime() - 1e-4));
    // A look before the first frame, so a text already there costs no game time, and a time of 0
    // still gets one look.
    bool shown = shows();
    for (int i = 1; i <= frames && !shown && Playing(); ++i) {
        StepFrame();
        // The last frame is looked at even when it is no multiple of 5: with 12 frames the looks
        // come after 5, 10 and 12. A text that is up for fewer than 5 frames can be missed.
        if (i % kUntilLookFrames == 0 || i == frames) shown = shows();
    }
    DrawScreen(out);
    // When the game ended during the wait, the missing text is not counted as a failure.
    if (!shown && Playing()) {
        std::ostringstream why;
        why << "\"" << text << "\" did not show within " << seconds << " s; the screen is above";
        return CommandResult::Fail(why.str());
    }
    return CommandResult::Done();
}

CommandResult ArenaApp::Screen(const std::string& args, std::ostream& out) {
    if (!args.empty() && Extension::ToLower(args) != "all")
        return CommandResult::Fail("screen takes nothing or all: screen all");
    // Past the check above an argument can only be "all". The scroll goes back to the top, since
    // the old line number belonged to the other content.
    panel_.all = !args.empty();
    panel_.scroll = 0;
    DrawScreen(out);
    // The plain screen shows everything once; the live view keeps it until Esc.
    if (!live_) panel_.all = false;
    return CommandResult::Done();
}

CommandResult ArenaApp::Scroll(const std::string& args, std::ostream& out) {
    char* end = nullptr;
    // A number too big for a long comes back as the largest long, which the upper limit then
    // refuses.
    const long line = std::strtol(args.c_str(), &end, 10);
    if (args.empty() || (end && *end) || line < 0 || line > kLongestScroll)
        return CommandResult::Fail("scroll needs a line number from 0: scroll 10");
    panel_.scroll = static_cast<int>(line);
    if (live_) return CommandResult::Done();
    engine::WorldScope scope(*world_);
    const std::vector<ScreenModel::Line> lines = ReadScreen(true).Panel(true);
    for (size_t i = static_cast<size_t>(line); i < lines.size(); ++i) out << lines[i].text << "\n";
    out << std::flush;
    return CommandResult::Done();
}

CommandResult ArenaApp::Item(const std::string& args, std::ostream& out) {
    std::string error;
    std::optional<ItemKeys::Use> use = ItemKeys::Parse(args, error);
    if (!use) return CommandResult::Fail(error);
    engine::World& w = *world_;
    std::string why;
    {
        engine::WorldScope scope(w);
        // An empty answer means the use has begun. On a reason the command fails here, before a
        // frame is stepped or a touch let go.
        why = ItemKeys::Begin(w, *use);
    }
    if (!why.empty()) return CommandResult::Fail(why);
    // Press, aim and release each get a frame of their own, so the game sees them one after
    // another as it would a finger's. Whether the item wants aiming is asked after the first frame
    // has run.
    StepFrame();
    if (ItemKeys::Aiming(w)) {
        {
            engine::WorldScope scope(w);
            ItemKeys::Aim(w, *use);
        }
        StepFrame();
    }
    engine::Input::Of(w).Release();
    StepFrame();
    DrawScreen(out);
    return CommandResult::Done();
}

CommandResult ArenaApp::Screenshot(const std::string& args, std::ostream& out) {
    if (!window_) return CommandResult::Fail("screenshot needs the window: start arena with --window");
    if (args.empty()) return CommandResult::Fail("screenshot needs a file: screenshot menu.png");
    // Drawn afresh because a fast script draws no frames of its own; without this the picture
    // would show an older state.
    DrawWindow();
    if (std::string why = window_->Screenshot(args); !why.empty()) return CommandResult::Fail(why);
    out << "Screenshot saved as " << args << "\n";
    return CommandResult::Done();
}

CommandResult ArenaApp::Map(const std::string& args, std::ostream& out) {
    if (std::string error = MatchView::LoadMap(*world_, args); !error.empty())
        return CommandResult::Fail(error);
    // The scene loads at the end of this frame and its objects start in the next.
    StepFrame();
    StepFrame();
    DrawScreen(out);
    return CommandResult::Done();
}

// Draws the screen anew, so a number means the widget that has it now, which may differ from the
// last screen printed. A widget whose object is gone counts as not found. The answer is a copy,
// since the drawn screen ends with this call.
std::optional<TerminalScreen::Widget> ArenaApp::FindWidget(const std::string& key, std::string& error) {
    engine::WorldScope scope(*world_);
    TerminalScreen screen = TerminalScreen::Draw(*world_);
    const TerminalScreen::Widget* widget = screen.Find(key);
    if (!widget || !widget->object) {
        error = "No widget \"" + key + "\" on the screen.";
        if (std::string shown = screen.ShownNames(); !shown.empty()) error += " On it: " + shown + ".";
        return std::nullopt;
    }
    return *widget;
}

// True tells Tap to look the widget up again: the copy it holds still has the centre from before
// the list moved.
bool ArenaApp::ScrolledTo(const TerminalScreen::Widget& widget) {
    engine::WorldScope scope(*world_);
    return ui::ScrollRect::ScrollIntoView(widget.object.get());
}

CommandResult ArenaApp::Tap(const std::string& key, std::ostream& out) {
    if (key.empty()) return CommandResult::Fail("tap needs a widget: tap 2, tap YesButton");
    std::string error;
    std::optional<TerminalScreen::Widget> widget = FindWidget(key, error);
    // A row of a scrolled list is dragged into its view first, as a finger would.
    if (widget && ScrolledTo(*widget)) widget = FindWidget(key, error);
    if (!widget) return CommandResult::Fail(error);
    if (!widget->onScreen) return CommandResult::Fail("\"" + key + "\" is not where a finger can reach it.");
    std::string over;
    {
        engine::WorldScope scope(*world_);
        // Asked before the press, because the press may close or change what lies on top. A
        // covered widget is still pressed and the command succeeds; the answer just adds the line
        // at the end.
        over = TerminalScreen::CoveredBy(*world_, *widget);
    }
    engine::Input& input = engine::Input::Of(*world_);
    // The press and the release fall in different frames, so the game sees the finger go down and
    // then come up.
    input.Press(widget->center);
    StepFrame();
    input.Release();
    StepFrame();
    DrawScreen(out);
    // Something on top of it (a blocker, a button over it) took the press, as it would take a finger's.
    if (!over.empty())
        out << "(" << widget->name << " is under " << over << ": the press went to " << over << ")\n";
    return CommandResult::Done();
}

CommandResult ArenaApp::Type(const std::string& args, std::ostream& out) {
    // Splits at the first space only, so "1 Tom Smith" types "Tom Smith" into field 1. Without a
    // space the text is empty and is still passed to the field.
    size_t space = args.find(' ');
    std::string key = args.substr(0, space);
    std::string text = space == std::string::npos ? "" : args.substr(space + 1);
    if (key.empty()) return CommandResult::Fail("type needs a field: type 1 Tom");
    std::string error;
    std::optional<TerminalScreen::Widget> widget = FindWidget(key, error);
    if (!widget) return CommandResult::Fail(error);
    auto* field = widget->object->GetComponent<ui::InputField>();
    if (!field) return CommandResult::Fail("\"" + key + "\" is not an input field.");
    {
        engine::WorldScope scope(*world_);
        field->Type(text);
    }
    // No frame has run since the typing, so what the game does in answer to it shows after a later
    // command.
    DrawScreen(out);
    return CommandResult::Done();
}

// Runs the whole file even when steps fail, and reports each with its line. The answer is 2 when
// the script cannot be read, 1 when a step failed, else 0; a signal's code goes before the count
// of failures.
int ArenaApp::RunScript(std::ostream& out, std::ostream& err) {
    const std::string name = options_.script.string();
    std::error_code ec;
    // On Linux a folder can be opened for reading and then gives no lines, so without this test it
    // would pass as an empty script.
    if (std::filesystem::is_directory(options_.script, ec)) {
        err << "arena: the script " << name << " is a folder; give a file of commands\n";
        return 2;
    }
    std::ifstream in(options_.script);
    if (!in) {
        err << "arena: cannot read the script " << name << "\n";
        return 2;
    }
    // The start scene loads at the end of the first frame and its objects start in the second.
    StepFrame();
    StepFrame();
    int failures = 0;
    std::string line;
    // The number counts blank and skipped lines too, so an error names the line as an editor shows
    // it.
    for (int number = 1; Playing() && std::getline(in, line); ++number) {
        // A script saved with Windows line ends leaves a carriage return here, which would become
        // part of the last argument.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!CommandTable::IsCommand(line)) continue;
        out << "> " << CommandTable::Trim(line) << "\n";
        CommandResult result = commands_.Run(line, out);
        if (result.failed()) {
            err << name << ":" << number << ": " << result.error << "\n";
            ++failures;
        }
        if (result.quit()) break;
    }
    out << "Bye.\n";
    if (int signal = StopSignals::received()) return SignalExitCode(signal);
    if (failures) {
        err << name << ": " << failures << (failures == 1 ? " step" : " steps") << " failed\n";
        return 1;
    }
    return 0;
}

// Picks the way to play in this order: window, script, live view, plain lines. A script given
// along with the window runs inside it. An unknown scene asked for by name ends with 2, while a
// missing default scene is just reported.
int ArenaApp::Run(std::ostream& out, std::ostream& err) {
    engine::World& w = *world_;
    for (const std::string& problem : startProblems_) err << "arena: " << problem << "\n";
    if (!options_.startScene.empty() && !w.resources().HasScene(options_.startScene)) {
        err << "arena: there is no scene \"" << options_.startScene << "\" in this build\n";
        return 2;
    }
    const std::string start = options_.startScene.empty() ? kDefaultStartScene : options_.startScene;
    if (w.resources().HasScene(start)) {
        w.LoadScene(start);
    } else {
        out << "The start scene \"" << start << "\" is not in this build yet.\n";
    }
    StopSignals signals;
    if (options_.window) {
        std::string why;
        window_ = WindowScreen::Open(options_.windowWidth ? options_.windowWidth : kWindowWidth,
                                     options_.windowHeight ? options_.windowHeight : kWindowHeight, why);
        if (!window_) {
            err << "arena: --window: " << why << "\n";
            return 1;
        }
        if (!options_.script.empty()) {
            // In real time the window shows the script's frames as they run; fast, only its screenshots.
            if (!options_.fast)
                frameDrawn_ = [this] {
                    window_->Pump(*world_, RealSeconds());
                    DrawWindow();
                };
            const int code = RunScript(out, err);
            // RunScript is over and no later frame may draw through the hook, so it is taken away.
            frameDrawn_ = nullptr;
            return code;
        }
        RunWindow();
        window_.reset();
        return EndOfPlay(out, err);
    }
    if (!options_.script.empty()) return RunScript(out, err);
    // False means that the live view was not wanted or could not open; the plain loop below takes
    // over then.
    if (RunLive(err)) return EndOfPlay(out, err);

    LineReader reader(options_.inputFd);
    FramePacer pacer;
    bool running = true;
    bool drawn = false;
    while (running && Playing()) {
        // Fast steps the nominal frame time with no wait; otherwise the pacer waits and gives the
        // time to step.
        float dt = options_.fast ? FrameTime() : pacer.Wait(FrameTime());
        // Commands that arrived since the last frame.
        bool handled = false;
        // Runs the lines that are waiting, in order, before the next frame. A quit stops the
        // reading, so lines after it are not run.
        while (running) {
            std::optional<std::string> line = reader.Next();
            if (!line) break;
            CommandResult result = commands_.Run(*line, out);
            if (result.failed()) err << result.error << "\n";
            running = !result.quit();
            handled = true;
        }
        // The end of the input ends play like a quit; the frame below still runs once before the
        // loop leaves.
        if (reader.ended()) running = false;
        // Commands ran frames of their own: real time counts again from here.
        if (handled) pacer.Restart();
        w.Step(dt);
        // Drawn once by itself; after that the plain screen is printed only when a command asks
        // for it.
        if (!drawn && w.time().frameCount >= 2) {  // the first screen, once the start scene has started
            DrawScreen(out);
            drawn = true;
        }
    }
    return EndOfPlay(out, err);
}

bool ArenaApp::RunLive(std::ostream& err) {
    if (!options_.liveView) return false;
    std::string why;
    std::unique_ptr<LiveScreen> live = LiveScreen::Open(why);
    if (!live) {
        err << "arena: " << why << "; the plain screen instead\n";
        return false;
    }
    // While this is set, DrawScreen prints nothing and Scroll just moves the panel, as the view
    // owns the terminal.
    live_ = true;
    // A command's frames ("wait") keep the view moving.
    frameDrawn_ = [this, view = live.get()] { view->Redraw(*world_); };
    // Play keeps control until the game ends. It gets the commands, the frame time and the screen
    // as callbacks, so the live view shares the command table and panel_ with the other modes.
    live->Play({*world_, [this](const std::string& line, std::ostream& o) { return commands_.Run(line, o); },
                [this] { return Playing(); }, [this] { return FrameTime(); }, options_.fast, panel_,
                [this] { return ReadScreen(true); }});
    // The hook holds a bare pointer to the view, which is destroyed when this method returns, so
    // it must be cleared first.
    frameDrawn_ = nullptr;
    live_ = false;
    return true;
}

// Measured on the steady clock, so a change of the system's time does not make it jump.
double ArenaApp::RealSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
}

void ArenaApp::DrawWindow() {
    // Notices are chosen by game time, as in ReadScreen, while the window itself is given real
    // seconds.
    window_->Draw(*world_, comingSoon_.Shown(world_->time().time), RealSeconds());
    window_->Present();
}

void ArenaApp::RunWindow() {
    engine::World& w = *world_;
    FramePacer pacer;
    while (Playing()) {
        // A menu nobody touches idles until the next input.
        if (const float frame = window_->NextFrameTime(RealSeconds()); frame > WindowScreen::kFrameTime)
            WindowScreen::WaitForInput(frame);
        const float dt = pacer.Wait(WindowScreen::kFrameTime);
        // Input is taken in before the step, so the frame about to run can answer it. False ends
        // play at once, without another step.
        if (!window_->Pump(w, RealSeconds())) break;
        // A gap of 2 s is stepped as 0.25 s: the game falls behind real time and does not make one
        // large jump.
        w.Step(std::min(dt, kLongestWindowFrame));
        DrawWindow();
    }
}

// Shared by the modes a player drives by hand; a script gives its own exit code. A signal is named
// on err and sets the code, and "Bye." goes to out either way.
int ArenaApp::EndOfPlay(std::ostream& out, std::ostream& err) {
    if (int signal = StopSignals::received()) {
        err << "arena: stopped by " << SignalName(signal) << "\n";
        out << "Bye.\n";
        return SignalExitCode(signal);
    }
    out << "Bye.\n";
    return 0;
}

}  // namespace arena
