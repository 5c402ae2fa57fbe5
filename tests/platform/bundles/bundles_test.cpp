// Asset bundles: the file format, the cache per address and version, downloads with progress, loaded
// bundles by name and scene bundles.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/Builders.h"
#include "platform/bundles/BundleSystem.h"
#include "platform/web/WebModule.h"
#include "support/BuilderScope.h"
#include "support/WorldTest.h"

using bundles::AssetBundle;
using bundles::BundleSystem;

namespace {

// The tests parse bundle text directly with AssetBundle::Parse, then send the same two texts
// through BundleSystem inside a test world. The fixture writes them as files in an install folder,
// and Fetch runs the world until a request is done, leaving either a loaded bundle or an error
// text. A loaded bundle stays findable under its own name until Unload, so a test must unload it
// before it loads that name again. Cached copies are kept per address and version in the world's
// data folder.
const char* kTexts = R"({"format": "arena-bundle", "formatVersion": 1, "name": "JSON",
    "assets": {"ZombieMatchBaseData": {"text": {"ListLevelData": []}}, "Note": {"text": "hello"},
               "Layout": {"layout": {"size": [4, 4]}}}})";
// The parser takes the builder names as plain text, so this parses with neither builder
// registered. They matter only once a template or scene is built.
const char* kScenes = R"({"format": "arena-bundle", "formatVersion": 1, "name": "Maps",
    "assets": {"Crate": {"template": "TestCrate", "params": {"label": "big"}}},
    "scenes": [{"name": "Map_Bundled", "builder": "TestMap", "params": {"crates": 2}}]})";

TEST(AssetBundleFile, ReadsTextsTemplatesLayoutsAndScenes) {
    std::string error;
    auto texts = AssetBundle::Parse(kTexts, &error);
    ASSERT_TRUE(texts) << error;
    EXPECT_EQ(texts->name(), "JSON");
    // Names come back in file order. Sorted order would put "Layout" first.
    EXPECT_EQ(texts->GetAllAssetNames(), (std::vector<std::string>{"ZombieMatchBaseData", "Note", "Layout"}));
    // A text asset written as JSON comes back as compact JSON, so the space after the colon is
    // gone. One written as a string, like "Note", comes back without its quotes.
    EXPECT_EQ(texts->LoadAsset("ZombieMatchBaseData")->text, R"({"ListLevelData":[]})");
    EXPECT_EQ(texts->LoadAsset("Note")->text, "hello");
    EXPECT_TRUE(texts->LoadAsset("Layout")->isMapLayout());
    EXPECT_EQ(texts->LoadAsset("Missing"), nullptr);
    EXPECT_FALSE(texts->isStreamedSceneAssetBundle());

    auto scenes = AssetBundle::Parse(kScenes, &error);
    ASSERT_TRUE(scenes) << error;
    EXPECT_TRUE(scenes->isStreamedSceneAssetBundle());
    EXPECT_EQ(scenes->GetAllScenePaths(), (std::vector<std::string>{"Map_Bundled"}));
    // Having scenes does not stop a bundle from carrying ordinary assets too.
    EXPECT_TRUE(scenes->LoadAsset("Crate")->isTemplate());
}

TEST(AssetBundleFile, RefusesFilesThatAreNotBundles) {
    // From the third case on, each text is valid JSON that breaks a rule of the format: the root
    // type, the header fields, the type of "assets" or "scenes", or an incomplete entry in them.
    // Leaving "assets" out altogether is allowed, as odd2.bundle shows further down.
    const char* cases[] = {
        "",
        "{ truncated",
        R"([])",
        R"({"name": "X"})",
        R"({"format": "arena-bundle", "formatVersion": 2, "name": "X"})",
        R"({"format": "arena-bundle", "formatVersion": 1})",
        R"({"format": "arena-bundle", "formatVersion": 1, "name": null})",
        R"({"format": "arena-bundle", "formatVersion": 1, "name": "X", "assets": []})",
        R"({"format": "arena-bundle", "formatVersion": 1, "name": "X", "assets": {"a": {"other": 1}}})",
        R"({"format": "arena-bundle", "formatVersion": 1, "name": "X", "assets": {"a": {"template": ""}}})",
        R"({"format": "arena-bundle", "formatVersion": 1, "name": "X", "scenes": [{"name": "S"}]})",
        R"({"format": "arena-bundle", "formatVersion": 1, "name": "X", "scenes": {}})",
    };
    for (const char* text : cases) {
        // A fresh string for each case, so a message left by an earlier one cannot satisfy the
        // check.
        std::string error;
        EXPECT_EQ(AssetBundle::Parse(text, &error), nullptr) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(AssetBundleFile, DeepNestingIsRefusedWhileReading) {
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    const std::string head = R"({"format": "arena-bundle", "formatVersion": 1, "name": "X", )";
    // The bare array comes first, then the three places where a bundle holds free-form JSON: a
    // text, a layout and scene parameters.
    const std::string cases[] = {
        deep,
        head + R"("assets": {"t": {"text": )" + deep + "}}}",
        head + R"("assets": {"m": {"layout": )" + deep + "}}}",
        head + R"("scenes": [{"name": "S", "builder": "B", "params": )" + deep + "}]}",
    };
    for (const std::string& text : cases) {
        std::string error;
        EXPECT_EQ(AssetBundle::Parse(text, &error), nullptr);
        // The exact message matters: the bare array would also be refused for not being an object,
        // and only this text shows that the depth limit stopped it.
        EXPECT_EQ(error, "the bundle file is not valid JSON: nested deeper than 64 levels");
    }
}

class BundleSystemTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        install_ = world().dataDir() / "install";
        std::filesystem::create_directories(install_ / "bundles");
        Write("json.bundle", kTexts);
        Write("maps.bundle", kScenes);
        // Must be set before the first request, because {install} in an address stands for this
        // folder.
        system().settings().installDir = install_;
    }
    void Write(const std::string& file, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the whole text is on disk
        // before a test fetches it.
        std::ofstream(install_ / "bundles" / file) << text;
    }
    BundleSystem& system() { return BundleSystem::Of(world()); }
    // What a test registers is gone after it.
    testsupport::BuilderScope builders_;
    // Done does not mean loaded: a failed request is returned as well, so callers check
    // succeeded() before they use assetBundle.
    bundles::BundleRequestPtr Fetch(const std::string& address, int version) {
        auto r = system().LoadFromCacheOrDownload(address, version);
        EXPECT_TRUE(RunUntil([&] { return r->isDone; }, 100));
        return r;
    }
    std::filesystem::path install_;
};

TEST_F(BundleSystemTest, DownloadsOnceThenLoadsFromTheCachePerAddressAndVersion) {
    const std::string address = "file://{install}/bundles/json.bundle";
    EXPECT_EQ(system().ResolveAddress(address),
              "file://" + install_.generic_string() + "/bundles/json.bundle");
    EXPECT_FALSE(system().IsVersionCached(address, 1));

    auto first = Fetch(address, 1);
    ASSERT_TRUE(first->succeeded()) << first->error;
    EXPECT_FALSE(first->fromCache);
    EXPECT_TRUE(system().IsVersionCached(address, 1));
    // The lookup goes by the name inside the bundle, "JSON", not by the file name json.bundle.
    EXPECT_EQ(system().FindLoaded("JSON"), first->assetBundle);
    first->assetBundle->Unload();
    EXPECT_EQ(system().FindLoaded("JSON"), nullptr);

    // The source may go away: the cached copy serves.
    std::filesystem::remove(install_ / "bundles" / "json.bundle");
    auto second = Fetch(address, 1);
    ASSERT_TRUE(second->succeeded()) << second->error;
    EXPECT_TRUE(second->fromCache);
    EXPECT_EQ(second->assetBundle->LoadAsset("Note")->text, "hello");
    second->assetBundle->Unload();

    // Another version is another copy.
    EXPECT_FALSE(system().IsVersionCached(address, 2));
    // The source is gone and only version 1 is cached, so this has to fail. Success would mean
    // that the wrong version was served.
    auto other = Fetch(address, 2);
    EXPECT_FALSE(other->succeeded());
    EXPECT_NE(other->error.find("Couldn't open file"), std::string::npos) << other->error;
    EXPECT_EQ(system().cache().CachedVersions(address), (std::vector<int>{1}));
}

TEST_F(BundleSystemTest, TheCacheOutlivesTheWorldInItsDataFolder) {
    const std::string address = "file://{install}/bundles/json.bundle";
    ASSERT_TRUE(Fetch(address, 3)->succeeded());
    engine::WorldSettings s;
    // The data folder is all the two worlds share, so the second can know of version 3 only from
    // what the first left on disk.
    s.dataDir = world().dataDir();
    testsupport::TestWorld next(s);
    engine::WorldScope scope(next.world());
    EXPECT_TRUE(BundleSystem::Of(next.world()).IsVersionCached(address, 3));
    // Addresses differ by letter case, even where the file system would treat both as one file.
    EXPECT_FALSE(BundleSystem::Of(next.world()).IsVersionCached("file://{install}/bundles/JSON.bundle", 3));
}

TEST_F(BundleSystemTest, DownloadProgressMovesAndTheAnswerComesInALaterFrame) {
    // The file is a little over 200 bytes, so chunks of 64 need about four reads, enough to see
    // progress between 0 and 1.
    world().Module<web::WebModule>().settings().fileChunkBytes = 64;
    auto r = system().LoadFromCacheOrDownload("file://{install}/bundles/json.bundle", 1);
    std::vector<float> seen;
    // The limit of 100 steps keeps a request that never finishes from hanging the test.
    while (!r->isDone && seen.size() < 100) {
        Step();
        seen.push_back(r->progress);
    }
    ASSERT_TRUE(r->succeeded()) << r->error;
    ASSERT_GE(seen.size(), 3u);
    EXPECT_GT(seen[0], 0.0f);
    EXPECT_LT(seen[0], 1.0f);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 1.0f);

    // Even a cached copy is answered in a later frame.
    r->assetBundle->Unload();
    auto cached = system().LoadFromCacheOrDownload("file://{install}/bundles/json.bundle", 1);
    EXPECT_FALSE(cached->isDone);
    Step();
    EXPECT_TRUE(cached->isDone);
}

TEST_F(BundleSystemTest, ASceneBundleMakesItsScenesLoadableWhileLoaded) {
    // The registry is global to the process, so a builder left behind would be used here
    // unnoticed.
    ASSERT_EQ(bundles::Builders::Global().FindTemplateBuilder("TestCrate"), nullptr)
        << "left by another test";
    bundles::Builders::Global().RegisterTemplateBuilder(
        "TestCrate", [](engine::World& w, const nlohmann::ordered_json& params) {
            return w.CreateGameObject("Crate " + params.value("label", std::string()));
        });
    bundles::Builders::Global().RegisterSceneBuilder(
        "TestMap", [](engine::World& w, const nlohmann::ordered_json& params, const AssetBundle& bundle) {
            // The builder takes its template from the bundle that holds the scene. With "crates"
            // at 2 it makes two objects named "Crate big"; without the parameter it makes none.
            for (int i = 0; i < params.value("crates", 0); ++i)
                w.Instantiate(bundle.LoadAsset("Crate")->templ);
        });
    EXPECT_FALSE(world().resources().HasScene("Map_Bundled"));
    auto r = Fetch("file://{install}/bundles/maps.bundle", 1);
    ASSERT_TRUE(r->succeeded()) << r->error;
    EXPECT_TRUE(world().resources().HasScene("Map_Bundled"));
    world().LoadScene("Map_Bundled");
    Step();
    EXPECT_EQ(world().activeSceneName(), "Map_Bundled");
    EXPECT_NE(world().Find("Crate big"), nullptr);

    r->assetBundle->Unload();
    EXPECT_FALSE(world().resources().HasScene("Map_Bundled"));
}

TEST_F(BundleSystemTest, ErrorsComeBackAsTexts) {
    // A template whose builder this build lacks instantiates nothing and says so.
    Write("odd.bundle", R"({"format": "arena-bundle", "formatVersion": 1, "name": "Odd",
        "assets": {"Ghost": {"template": "NoSuchBuilder"}}})");
    auto odd = Fetch("file://{install}/bundles/odd.bundle", 1);
    ASSERT_TRUE(odd->succeeded()) << odd->error;
    // An unknown builder does not fail the load. It shows only here, as a null object and a log
    // line.
    EXPECT_EQ(world().Instantiate(odd->assetBundle->LoadAsset("Ghost")->templ), nullptr);
    EXPECT_TRUE(log().Contains("NoSuchBuilder"));

    // Two bundles of one name are never loaded at once.
    Write("odd2.bundle", R"({"format": "arena-bundle", "formatVersion": 1, "name": "Odd"})");
    // The first bundle is still loaded, so the clash is over the name "Odd" alone; the addresses
    // differ.
    auto twin = Fetch("file://{install}/bundles/odd2.bundle", 1);
    EXPECT_FALSE(twin->succeeded());
    EXPECT_NE(twin->error.find("another AssetBundle with the same files is already loaded"),
              std::string::npos);

    // A download that is not a bundle is not cached.
    Write("junk.bundle", "<html>not found</html>");
    auto junk = Fetch("file://{install}/bundles/junk.bundle", 1);
    EXPECT_FALSE(junk->succeeded());
    EXPECT_FALSE(system().IsVersionCached("file://{install}/bundles/junk.bundle", 1));

    // A cached copy that was damaged on the device fails its load, and can be dropped.
    const std::string address = "file://{install}/bundles/json.bundle";
    // Store takes the text without parsing it, which lets the test plant a broken copy under a
    // version nothing else uses.
    ASSERT_TRUE(system().cache().Store(address, 7, "{ damaged", nullptr));
    auto damaged = Fetch(address, 7);
    // The intact json.bundle is still in the install folder, yet the request reports the cached
    // copy and fails without falling back to it.
    EXPECT_TRUE(damaged->fromCache);
    EXPECT_FALSE(damaged->succeeded());
    EXPECT_NE(damaged->error.find("damaged"), std::string::npos);
    EXPECT_TRUE(system().cache().Remove(address, 7));
    EXPECT_FALSE(system().IsVersionCached(address, 7));
}

}  // namespace
