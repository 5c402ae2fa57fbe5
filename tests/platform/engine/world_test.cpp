// World-locals, random streams, preferences, device facts, the console, resources and completions.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/World.h"
#include "platform/engine/WorldLocal.h"
#include "support/TestWorld.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A single object serves all worlds: 7 is what a world reads until a value is assigned while that
// world is current.
WorldLocal<int> g_matchStatus{7};

// Uses two worlds and nested scopes to show that reads and writes go to the world whose scope was
// entered last.
TEST(WorldLocalTest, EachWorldHasItsOwnValue) {
    testsupport::TestWorld a, b;
    {
        WorldScope s(a.world());
        EXPECT_EQ(g_matchStatus.Get(), 7);
        g_matchStatus = 1;
    }
    {
        // World a already holds 1 here, so reading 7 shows that b starts from the declared value
        // and not from the last write.
        WorldScope s(b.world());
        EXPECT_EQ(g_matchStatus.Get(), 7);
        g_matchStatus = 2;
        {
            // Scopes nest: this one makes a current inside b's scope, and leaving it must bring b
            // back, which the read of 2 below checks.
            WorldScope inner(a.world());
            EXPECT_EQ(g_matchStatus.Get(), 1);
        }
        EXPECT_EQ(g_matchStatus.Get(), 2);
    }
    // Once the outermost scope has ended no world is current, not even the last one used.
    EXPECT_EQ(World::Current(), nullptr);
}

// Fields of one type, each its own value in each world.
WorldLocal<int> g_lanes[3] = {WorldLocal<int>{10}, WorldLocal<int>{20}, WorldLocal<int>{30}};

// Round 0 reads 10, 20, 30 in world a and writes 100, 101, 102, which round 1 must find again.
// World b is never written, so it must show 10, 20, 30 in both rounds.
TEST(WorldLocalTest, FieldsOfOneTypeKeepTheirOwnValues) {
    testsupport::TestWorld a, b;
    for (int round = 0; round < 2; ++round) {
        {
            WorldScope s(a.world());
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(g_lanes[i].Get(), round == 0 ? 10 * (i + 1) : 100 + i) << i;
                g_lanes[i] = 100 + i;
            }
        }
        WorldScope s(b.world());
        for (int i = 0; i < 3; ++i) EXPECT_EQ(g_lanes[i].Get(), 10 * (i + 1)) << i;
    }
}

// Modules that note when they are made and freed; Bell makes Horn while it is being made.
std::vector<std::string> g_moduleLife;
struct HornModule {
    explicit HornModule(World&) { g_moduleLife.push_back("+horn"); }
    ~HornModule() { g_moduleLife.push_back("-horn"); }
};
struct DrumModule {
    explicit DrumModule(World&) { g_moduleLife.push_back("+drum"); }
    ~DrumModule() { g_moduleLife.push_back("-drum"); }
};
// Bell holds a reference to another module, so the world must free Bell before Horn or the
// reference would dangle during Bell's destructor.
struct BellModule {
    // The horn is asked for in the initialiser list, so it is complete and logged before the body
    // logs the bell.
    explicit BellModule(World& w) : horn(w.Module<HornModule>()) { g_moduleLife.push_back("+bell"); }
    ~BellModule() { g_moduleLife.push_back("-bell"); }
    HornModule& horn;
};

TEST(WorldModuleTest, ModulesAreMadeOncePerWorldAndFreedWithItNewestFirst) {
    // The log is global and outlives a test, so entries left by an earlier run in the same process
    // must go first.
    g_moduleLife.clear();
    {
        testsupport::TestWorld a, b;
        DrumModule& drum = a.world().Module<DrumModule>();
        BellModule& bell = a.world().Module<BellModule>();
        EXPECT_EQ(&a.world().Module<DrumModule>(), &drum);
        EXPECT_EQ(&a.world().Module<HornModule>(), &bell.horn);
        EXPECT_NE(&b.world().Module<HornModule>(), &bell.horn);
        // The drum was asked for first, then the bell, which finished its horn before itself. The
        // last entry is b's own horn, made by the line above; asking a again for its drum and horn
        // adds nothing.
        EXPECT_EQ(g_moduleLife, (std::vector<std::string>{"+drum", "+horn", "+bell", "+horn"}));
        // Dropping the construction entries leaves only what the destructors write when the block
        // ends.
        g_moduleLife.clear();
    }
    // b goes first (declared last); then a's bell, which holds its horn, before the horn and the drum.
    EXPECT_EQ(g_moduleLife, (std::vector<std::string>{"-horn", "-bell", "-horn", "-drum"}));
}

TEST(WorldLocalDeathTest, ReachingOneWithoutACurrentWorldFailsLoudly) {
    // This style runs the test binary anew for the dying child instead of only forking, which is
    // the more reliable way when other threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(g_matchStatus.Get(), "no current world");
}

// Two generators with one seed are drawn in step. Each draw on r needs its partner on same, or the
// streams drift apart and the next integer comparison fails.
TEST(RandomTest, RangesAndSeeds) {
    Random r(1), same(1);
    // Shows that the lower bound can really come up: 2000 draws are spread over just 3, 4 and 5.
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(3, 6);
        EXPECT_GE(v, 3);
        // The integer range leaves out its upper bound, while the float range below may return it.
        EXPECT_LT(v, 6);
        sawLow |= (v == 3);
        EXPECT_EQ(same.Range(3, 6), v);
        float f = r.Range(-1.0f, 1.0f);
        same.Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
        double d = r.NextDouble();
        same.NextDouble();
        EXPECT_LT(d, 1.0);
    }
    EXPECT_TRUE(sawLow);
    // An empty range answers its bound.
    EXPECT_EQ(r.Range(5, 5), 5);
}

TEST(RandomTest, WorldStreamsAreSeededAndIndependent) {
    WorldSettings s;
    s.seed = 9;
    s.systemSeed = 10;
    testsupport::TestWorld a(s), b(s);
    // Only a makes this draw. If the two streams shared state, a would be one step ahead of b and
    // the next comparison would fail.
    a->systemRandom().NextDouble();  // the system stream does not shift the engine's draws
    EXPECT_EQ(a->random().Range(0, 1000000), b->random().Range(0, 1000000));
    EXPECT_NE(a->systemRandom().NextDouble(), a->systemRandom().NextDouble());
}

// Three worlds use the same folder one after the other. Each block destroys its world before the
// next one opens, so later values can only come from what was stored.
TEST(PreferencesTest, TypedValuesPersistInTheDataFolder) {
    // The process id keeps test runs at the same time out of each other's folder; the removal
    // below clears what an earlier run with the same id may have left.
    fs::path dir = fs::temp_directory_path() / ("arena-prefs-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    WorldSettings s;
    s.dataDir = dir;
    std::string deviceId;
    {
        World w(s);
        Preferences& p = w.prefs();
        EXPECT_EQ(p.GetInt("missing", 4), 4);
        p.SetInt("isSoundOn", 1);
        p.SetFloat("volume", 0.5f);
        p.SetString("loggedInType", "CustomID");
        EXPECT_EQ(p.GetFloat("isSoundOn", -1), -1);  // another type answers the default
        EXPECT_TRUE(p.HasKey("volume"));
        p.DeleteKey("volume");
        EXPECT_FALSE(p.HasKey("volume"));
        EXPECT_TRUE(p.Save());
        // The id is read after the explicit Save, and the second world must still report the same
        // one.
        deviceId = w.device().deviceUniqueIdentifier;
        EXPECT_EQ(deviceId.size(), 32u);
    }
    {
        World w(s);
        EXPECT_EQ(w.prefs().GetInt("isSoundOn"), 1);
        EXPECT_EQ(w.prefs().GetString("loggedInType"), "CustomID");
        EXPECT_EQ(w.device().deviceUniqueIdentifier, deviceId);  // made once, then kept
        w.prefs().DeleteAll();
        w.prefs().Save();
    }
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the world reads the file.
        std::ofstream(dir / "preferences.json") << "{not json";
        World w(s);
        EXPECT_FALSE(w.prefs().HasKey("isSoundOn"));
        EXPECT_TRUE(w.console().Contains("unreadable"));
        EXPECT_TRUE(fs::exists(dir / "preferences.json.bad"));  // kept aside, not lost
    }
    fs::remove_all(dir);
}

// Returns the file byte for byte, since this iterator skips no white space. A file that can't be
// opened gives an empty string, so a missing copy shows up as a failed comparison.
std::string FileText(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(PreferencesTest, EveryDamagedFileIsKeptAndValuesStayInTheirRange) {
    fs::path dir = fs::temp_directory_path() / ("arena-prefs-damaged-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    WorldSettings s;
    s.dataDir = dir;
    // Two bad starts in a row: each keeps its own copy.
    for (const char* bad : {"{not json", "[1, 2]"}) {
        // The second text is valid JSON but an array at the top, and it counts as damaged just
        // like text that does not parse.
        std::ofstream(dir / "preferences.json") << bad;
        World w(s);
        EXPECT_TRUE(w.console().Contains("preferences file unreadable")) << bad;
    }
    // Copies take numbered names, first .bad, then .bad.2 and .bad.3, so a later damaged file does
    // not overwrite an earlier copy.
    EXPECT_EQ(FileText(dir / "preferences.json.bad"), "{not json");
    EXPECT_EQ(FileText(dir / "preferences.json.bad.2"), "[1, 2]");

    // Entries beyond their type's range or of another shape are left out and named; the file is kept whole.
    const std::string partly =
        R"({"big": {"int": 3000000000}, "huge": {"float": 1e39}, "odd": [1], "ok": {"int": 5}})";
    // 3000000000 is above the int maximum of 2147483647 and 1e39 is above the float maximum of
    // about 3.4e38. The entry odd holds an array where a typed object belongs, so only ok can be
    // used.
    std::ofstream(dir / "preferences.json") << partly;
    {
        World w(s);
        EXPECT_EQ(w.prefs().GetInt("ok"), 5);
        EXPECT_FALSE(w.prefs().HasKey("big"));
        EXPECT_FALSE(w.prefs().HasKey("huge"));
        EXPECT_TRUE(w.console().Contains("partly unreadable"));
        EXPECT_TRUE(w.console().Contains("\"big\" 3000000000 is out of range"));
        EXPECT_TRUE(w.console().Contains("\"huge\" 1e+39 is out of range"));
        EXPECT_TRUE(w.console().Contains("kept as " + (dir / "preferences.json.bad.3").string()));
    }
    // The copy equals the original text, so the entries that were left out can still be recovered
    // from it.
    EXPECT_EQ(FileText(dir / "preferences.json.bad.3"), partly);

    // The extremes of each type come back as they were, non-finite floats too.
    {
        World w(s);
        w.prefs().SetInt("low", std::numeric_limits<int>::min());
        w.prefs().SetFloat("max", std::numeric_limits<float>::max());
        w.prefs().SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        w.prefs().SetFloat("inf", -std::numeric_limits<float>::infinity());
        w.prefs().SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        ASSERT_TRUE(w.prefs().Save()) << w.prefs().lastError();
    }
    // JSON has no number for infinity or NaN, and writers often put null in their place. A null
    // here would mean that those values were lost.
    EXPECT_EQ(FileText(dir / "preferences.json").find("null"), std::string::npos);
    {
        World w(s);
        EXPECT_EQ(w.prefs().GetInt("low"), std::numeric_limits<int>::min());
        EXPECT_EQ(w.prefs().GetFloat("max"), std::numeric_limits<float>::max());
        EXPECT_EQ(w.prefs().GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
        EXPECT_EQ(w.prefs().GetFloat("inf"), -std::numeric_limits<float>::infinity());
        // NaN is unequal to itself, so an equality check could not pass.
        EXPECT_TRUE(std::isnan(w.prefs().GetFloat("nan")));
        // The saved file must also load without complaint, although the one before it was partly
        // damaged.
        EXPECT_FALSE(w.console().Contains("unreadable"));
    }
    fs::remove_all(dir);
}

// A world given no data folder makes its own and removes it when destroyed. A folder named in the
// settings outlives its world, as the preferences tests need.
TEST(WorldTest, TemporaryDataFolderGoesWithTheWorld) {
    fs::path dir;
    {
        World w;
        dir = w.dataDir();
        EXPECT_TRUE(fs::exists(dir));
    }
    EXPECT_FALSE(fs::exists(dir));
}

// Post only queues. The first Step runs 1 and 2, and the callback posted during that pass waits
// for the second Step. Draining the queue until it is empty would run 3 too early and would never
// end for a callback that keeps posting itself.
TEST(WorldTest, CompletionsRunInALaterFrameInArrivalOrder) {
    testsupport::TestWorld tw;
    std::vector<int> order;
    tw->Post([&] {
        order.push_back(1);
        tw->Post([&] { order.push_back(3); });  // posted meanwhile: next frame
    });
    tw->Post([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    tw.Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    tw.Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(WorldTest, AHookThatAddsHooksKeepsItsStateAndTheNewOnesRunInTheSamePass) {
    testsupport::TestWorld tw;
    std::vector<int> order;
    // Enough new hooks to move any list that holds them, while the adding hook still runs.
    constexpr int kAdded = 100;
    // The hook keeps its own copy of this text. If adding hooks moved or freed the running hook,
    // the size read after the loop could no longer be relied on to be 40.
    const std::string tag(40, 'x');
    tw->AddFrameHook(FramePhase::Animators, [&tw, &order, tag] {
        // The list is empty only on the first call, so the hundred hooks are added once and the
        // second frame adds none.
        if (order.empty())
            for (int i = 0; i < kAdded; ++i)
                tw->AddFrameHook(FramePhase::Animators, [&order, i] { order.push_back(i); });
        order.push_back(static_cast<int>(tag.size()));
    });
    tw.Step();
    // The adding hook pushes 40 after its loop, then the new hooks push 0 to 99 in the same pass:
    // 101 entries. The assertion stops the test before front and back are used on an empty vector.
    ASSERT_EQ(order.size(), static_cast<size_t>(kAdded + 1));
    EXPECT_EQ(order.front(), 40);
    EXPECT_EQ(order.back(), kAdded - 1);
    tw.Step();
    EXPECT_EQ(order.size(), static_cast<size_t>(2 * (kAdded + 1)));
    // Index 101 is the first entry of the second frame, so the adding hook still runs ahead of
    // those it added.
    EXPECT_EQ(order[kAdded + 1], 40);
}

TEST(WorldTest, DeviceFactsAndRecordedRequests) {
    WorldSettings s;
    s.device.systemLanguage = "German";
    s.device.culture = "de-DE";
    testsupport::TestWorld tw(s);
    EXPECT_EQ(tw->device().systemLanguage, "German");
    tw->OpenURL("https://example.invalid/store");
    // Quitting is only recorded as a request, so the world can still be stepped below.
    tw->Quit();
    EXPECT_EQ(tw->openedUrls().size(), 1u);
    EXPECT_TRUE(tw.log().Contains("Open in your browser: https://example.invalid/store"))
        << "a desktop has no phone browser: the address is told";
    EXPECT_TRUE(tw->quitRequested());
    auto t0 = tw->UtcNow();
    // Thirty frames of 0.1 seconds must move the world's clock by 3 seconds, however little real
    // time passes. The cast cuts off fractions, so a sum just short of 3 would fail.
    tw.Step(30, 0.1f);
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(tw->UtcNow() - t0).count(), 3);
}

TEST(ResourcesTest, WorldsLayerOverTheGlobalCatalogueAndListFolders) {
    Resources global;
    // The local catalogue is given the address of the global one, so the global is declared first
    // and destroyed last.
    Resources local(&global);
    global.RegisterClip("Audio/Sounds/Click", 0.2f);
    global.RegisterSprite("Sprites/Coin/0");
    local.RegisterSprite("Sprites/Coin/1");
    local.RegisterText("Names", "[]");
    EXPECT_EQ(local.ClipLength("Audio/Sounds/Click"), 0.2f);
    EXPECT_FALSE(local.ClipLength("Audio/Sounds/None"));
    // The listing merges both layers: the first sprite was registered globally, the second
    // locally.
    EXPECT_EQ(local.ListFolder("Sprites/Coin"),
              (std::vector<std::string>{"Sprites/Coin/0", "Sprites/Coin/1"}));
    // Lookups fall back in one direction only: the global catalogue does not see what a world
    // registers.
    EXPECT_FALSE(global.LoadText("Names"));
    EXPECT_EQ(*local.LoadText("Names"), "[]");
}

TEST(ResourcesTest, BackgroundTemplateLoadEndsInALaterFrame) {
    testsupport::TestWorld tw;
    tw->resources().RegisterTemplate("Thing", [](World& w) { return w.CreateGameObject("Thing"); });
    TemplatePtr got;
    // The result is delivered through the pointer, so got has to stay alive until the operation
    // ends.
    auto op = tw->LoadTemplateAsync("Thing", &got);
    // The template is already registered, yet the operation is not done at once; a caller has to
    // wait for a frame.
    EXPECT_FALSE(op->isDone);
    tw.Step();
    EXPECT_TRUE(op->isDone);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->name, "Thing");
}

}  // namespace

// The desktop's locale stands in for the phone's language: LC_ALL, then LC_MESSAGES, then LANG.
TEST(WorldTest, TheDeviceLanguageIsTheLocalesLanguage) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // Territory, encoding and modifier are cut off, so "fr_CA@euro" is judged by "fr". German
    // falls back to English here, and "french" is not shortened to a code.
    for (const Case c : {Case{"fr_FR.UTF-8", "French"}, Case{"fr", "French"}, Case{"fr_CA@euro", "French"},
                         Case{"en_GB.UTF-8", "English"}, Case{"de_DE.UTF-8", "English"}, Case{"C", "English"},
                         Case{"C.UTF-8", "English"}, Case{"french", "English"}, Case{"", "English"}}) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(DeviceSettings::LanguageOfLocale(c.locale), c.language);
    }
    EXPECT_EQ(DeviceSettings::CodeOfLanguage("French"), "fr");
    EXPECT_EQ(DeviceSettings::CodeOfLanguage("German"), "");

    struct Environment {
        // Null means that the variable is unset, which differs from an empty text.
        const char *all, *messages, *lang;
        const char* language;
    };
    const char* const names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // The values are copied because a pointer from getenv may stop being valid once the
    // environment is changed.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    for (const char* n : names) {
        const char* v = std::getenv(n);
        saved.emplace_back(n, v ? std::optional<std::string>(v) : std::nullopt);
    }
    // In the third row the empty LC_ALL is passed over, so LC_MESSAGES decides against LANG and
    // gives French. In the second, LC_ALL wins over LANG.
    for (const Environment e : {Environment{nullptr, nullptr, "fr_FR.UTF-8", "French"},
                                Environment{"en_US.UTF-8", nullptr, "fr_FR.UTF-8", "English"},
                                Environment{"", "fr_BE.UTF-8", "en_US.UTF-8", "French"},
                                Environment{nullptr, nullptr, nullptr, "English"}}) {
        const char* values[] = {e.all, e.messages, e.lang};
        // Each row sets or removes all three variables, so nothing carries over from the previous
        // row or from the machine.
        for (size_t i = 0; i < 3; ++i) {
            if (values[i])
                setenv(names[i], values[i], 1);
            else
                unsetenv(names[i]);
        }
        EXPECT_EQ(DeviceSettings::LocaleLanguage(), e.language)
            << (e.all ? e.all : "-") << " " << (e.messages ? e.messages : "-") << " "
            << (e.lang ? e.lang : "-");
    }
    // Later tests share this process, so the environment is put back, with unset variables unset
    // again. The loop above uses EXPECT, not ASSERT, so that a failed check still reaches this
    // point.
    for (const auto& [n, v] : saved) {
        if (v)
            setenv(n.c_str(), v->c_str(), 1);
        else
            unsetenv(n.c_str());
    }
}
