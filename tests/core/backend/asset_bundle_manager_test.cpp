// The asset-bundle check of the login road: downloads with their titles and progress texts, the cache on
// the next run, the platform filter, the failure alert, a second check in the same run, local assets.
#include "core/backend/AssetBundleManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "core/backend/BackendManager.h"
#include "core/backend/BackendSetup.h"
#include "core/framework/Master.h"
#include "core/ui/ConfirmAlertDialog.h"
#include "core/ui/LoginFailAlert.h"
#include "platform/bundles/Builders.h"
#include "platform/bundles/BundleSystem.h"
#include "platform/web/WebModule.h"
#include "support/BackendFixture.h"
#include "support/BuilderScope.h"

using engine::GameObject;
using Info = AssetBundleManager::AssetBundleInfo;

namespace {

// The four widgets and two objects of a login screen, as the login screen hands them over.
struct FixtureScreen {
    explicit FixtureScreen(engine::World& w) {
        GameObject* root = w.CreateGameObject("LoginScreen");
        bar = w.CreateGameObject("DownloadingAssetBar", root);
        // The picture and both texts are children of the bar, so they are visible only while the
        // bar is active. Watch relies on this to tell shown titles from hidden ones.
        fill = w.CreateGameObject("Forceground", bar)->AddComponent<ui::Image>();
        title = w.CreateGameObject("Title", bar)->AddComponent<ui::Text>();
        progress = w.CreateGameObject("Progress", bar)->AddComponent<ui::Text>();
        buttons = w.CreateGameObject("LoginButtons", root);
        loadingBar = w.CreateGameObject("LoadingBar", root);
        // Both bars start hidden and the buttons visible, so a test can see the check switch each
        // of them.
        bar->SetActive(false);
        loadingBar->SetActive(false);
    }
    AssetBundleManager::LoginScreen Widgets() const {
        // Filled by position. Several members have the same pointer type, so two swapped entries
        // would still compile and the check would write to the wrong widget.
        return {bar, fill, title, progress, buttons, loadingBar};
    }
    GameObject* bar;
    ui::Image* fill;
    ui::Text* title;
    ui::Text* progress;
    GameObject* buttons;
    GameObject* loadingBar;
};

// What the screen showed, frame by frame.
struct Watch {
    std::vector<std::string> titles;    // each distinct shown title, in order
    std::vector<std::string> progress;  // each distinct progress text, in order
    void Sample(const FixtureScreen& s) {
        // Only neighbours are compared, so a text that returns after a different one is recorded
        // again. Titles count only while visible, but progress is recorded even while hidden, so
        // its first entry can be what the widget held before the check wrote to it.
        if (s.title->gameObject()->activeInHierarchy() &&
            (titles.empty() || titles.back() != s.title->text()))
            titles.push_back(s.title->text());
        if (progress.empty() || progress.back() != s.progress->text()) progress.push_back(s.progress->text());
    }
};

class AssetBundleManagerTest : public testsupport::BackendFixture {
protected:
    void SetUp() override {
        world().resources().RegisterScene("Login", [](engine::World&) {});
        install_ = world().dataDir() / "install";
        std::filesystem::create_directories(install_ / "bundles");
        // The bundles are copied because tests add files to this folder and one deletes it, which
        // must not touch the source data.
        for (const char* f : {"json.bundle", "zombie.bundle"})
            std::filesystem::copy_file(std::filesystem::path(ARENA_SOURCE_DATA_DIR) / "bundles" / f,
                                       install_ / "bundles" / f);
        // Gives the folder that {install} in a bundle's address stands for.
        bundles::BundleSystem::Of(world()).settings().installDir = install_;
        // Small slices, so that a download's progress shows over several frames.
        world().Module<web::WebModule>().settings().fileChunkBytes = 256;
    }
    AssetBundleManager* manager() { return AssetBundleManager::Instance(); }
    void WriteBundle(const std::string& file, const std::string& name, const std::string& extra = "") {
        // The extra text goes in unchanged after the name and has to bring its own leading comma
        // to keep the JSON valid. The stream is a temporary, so the file is closed, and with it
        // written out, at the end of this statement.
        std::ofstream(install_ / "bundles" / file)
            << R"({"format": "arena-bundle", "formatVersion": 1, "name": ")" << name << '"' << extra << "}";
    }
    static Info Entry(const std::string& name, const std::string& file, int version = 1,
                      const std::string& platform = "Android", const std::string& type = "Asset") {
        // The address keeps {install} as it is. Together with the version it is also what the
        // cache is asked by, so a new version of the same file counts as not cached.
        return {name, "file://{install}/bundles/" + file, version, 2.5f, type, platform};
    }
    // Runs a check of this list; true when it completed within the budget.
    bool Check(std::vector<Info> list, FixtureScreen& screen, Watch* watch = nullptr, int budget = 300) {
        AssetBundleManager* m = manager();
        m->loginScreen = screen.Widgets();
        // An empty list is allowed: it unloads what earlier checks loaded but leaves the cached
        // copies.
        m->assetBundles.listAssetBundle = std::move(list);
        bool done = false;
        m->CheckAndDownloadAssetBundles([&] { done = true; }, nullptr);
        // Samples before each step, so the first sample shows what the call itself left on the
        // screen. A check that completes inside the call leaves the watch empty; one that fails
        // uses up the whole budget, which is why tests of failures pass a smaller one.
        for (int i = 0; i < budget && !done; ++i) {
            if (watch) watch->Sample(screen);
            Step();
        }
        return done;
    }
    ConfirmAlertDialog* Alert() { return world().FindObjectOfType<ConfirmAlertDialog>(); }
    std::filesystem::path install_;
    // The scene builders a test registers are gone after it.
    testsupport::BuilderScope builders_;
};

TEST_F(AssetBundleManagerTest, AFirstRunDownloadsTheListedBundlesAndTheNextRunLoadsThemFromTheCache) {
    ASSERT_TRUE(LoginAsGuest());
    FixtureScreen screen(world());
    manager()->loginScreen = screen.Widgets();
    bool done = false;
    Watch watch;
    // Reads the bundle list from the title data that the login brought, unlike Check, which puts
    // its own list in place. That is why this test steps the world itself.
    manager()->GetBaseDataAndCheck([&] { done = true; }, nullptr);
    // Checked before the first step: the bar replaces the buttons within the call.
    EXPECT_TRUE(screen.bar->activeSelf());
    EXPECT_FALSE(screen.buttons->activeSelf());
    for (int i = 0; i < 300 && !done; ++i) {
        watch.Sample(screen);
        Step();
    }
    ASSERT_TRUE(done);
    // The sample list names "JSON" and "Zombie" for each platform; on Android the iOS ones are skipped.
    EXPECT_EQ(watch.titles,
              (std::vector<std::string>{"Downloading game data (1/2)", "Downloading game data (2/2)"}));
    ASSERT_GE(watch.progress.size(), 3u);
    // The sizes and the version the shipped list gives, as the screen writes them.
    std::ifstream shipped(std::string(ARENA_SOURCE_DATA_DIR) + "/title-data/AssetBundles_New.json");
    // The expected sizes and version come from the shipped list itself, so changing its numbers
    // does not break the test. Its first two entries have to be the Android ones, JSON before
    // Zombie.
    const nlohmann::json list = nlohmann::json::parse(shipped)["listAssetBundle"];
    const std::string size = list[0]["fileSize"].dump(), zombieSize = list[1]["fileSize"].dump();
    const std::string version = std::to_string(list[0]["version"].get<int>());
    const auto escaped = [](std::string text) {
        // Puts a backslash before each dot, turning 2.5 into 2\.5. Unescaped, the dot would match
        // any character and the form would accept wrong sizes.
        return std::regex_replace(text, std::regex(R"(\.)"), R"(\.)");
    };
    std::regex form("^[0-9.]+ kb/(" + escaped(size) + "|" + escaped(zombieSize) + ") kb$");
    int partial = 0;
    for (const std::string& text : watch.progress) {
        if (text.empty()) continue;
        EXPECT_TRUE(std::regex_match(text, form)) << text;
        // Counts texts of the first bundle that are neither its start nor its end. With a size of
        // 2.5, "0 kb/2.5 kb" and "2.5 kb/2.5 kb" are passed over and "0.5 kb/2.5 kb" counts.
        if (text != "0 kb/" + size + " kb" && text.rfind(size + " kb/", 0) != 0 &&
            text.find(" kb/" + size) != std::string::npos)
            ++partial;
    }
    // If the first sample caught the still empty widget, the first real text is at index 1,
    // otherwise at 0.
    EXPECT_EQ(watch.progress[watch.progress[0].empty() ? 1 : 0], "0 kb/" + size + " kb");
    EXPECT_GT(partial, 0);
    EXPECT_TRUE(log().Contains("Start Download Bundle: file://{install}/bundles/json.bundle - " + version));
    EXPECT_EQ(log().Count("Done"), 2u);

    bundles::AssetPtr table = manager()->GetAssetBundle("JSON", "ZombieMatchBaseData");
    ASSERT_TRUE(table);
    EXPECT_NE(table->text.find("\"LevelID\":\"Zombie_Level_Forest\""), std::string::npos);
    EXPECT_EQ(manager()->listLoadedAssetBundle.size(), 2u);

    // The next run: the same data folder, the source files gone, nothing downloaded.
    std::filesystem::remove_all(install_ / "bundles");
    engine::WorldSettings again;
    // The shared data folder is what carries the cache over to the new device.
    again.dataDir = world().dataDir();
    auto next = NewDevice(again);
    engine::WorldScope scope(next->world());
    bundles::BundleSystem::Of(next->world()).settings().installDir = install_;
    next->world().resources().RegisterScene("Login", [](engine::World&) {});
    bool loggedIn = false, loaded = false;
    BackendManager::Instance()->Login([&] { loggedIn = true; }, nullptr, BackendManager::LoginType::CustomID);
    ASSERT_TRUE(next->RunUntil([&] { return loggedIn; }, 300));
    // Needed before the check, since the bundle list is part of the title data loaded here.
    BackendManager::Instance()->GetAllData([&] { loaded = true; }, nullptr);
    ASSERT_TRUE(next->RunUntil([&] { return loaded; }, 300));
    FixtureScreen nextScreen(next->world());
    AssetBundleManager* m = AssetBundleManager::Instance();
    m->loginScreen = nextScreen.Widgets();
    done = false;
    Watch nextWatch;
    m->GetBaseDataAndCheck([&] { done = true; }, nullptr);
    for (int i = 0; i < 300 && !done; ++i) {
        nextWatch.Sample(nextScreen);
        next->Step();
    }
    ASSERT_TRUE(done);
    // Sample records the first visible title whatever its text, so an empty list means that the
    // download bar's title was never seen on the screen.
    EXPECT_TRUE(nextWatch.titles.empty());
    EXPECT_EQ(nextScreen.progress->text(), "Checking game data...");
    EXPECT_FALSE(next->log().Contains("Start Download Bundle"));
    // The bundle is loaded but holds no such asset, which gives null just as a missing bundle
    // does.
    EXPECT_TRUE(m->GetAssetBundle("Zombie", "Anything") == nullptr);
    EXPECT_TRUE(m->GetAssetBundle("JSON", "ZombieMatchBaseData"));
}

TEST_F(AssetBundleManagerTest, CachedBundlesLoadFirstThenTheMissingOnesDownloadInListOrder) {
    WriteBundle("a.bundle", "A");
    WriteBundle("b.bundle", "B");
    WriteBundle("c.bundle", "C");
    FixtureScreen screen(world());
    // These two checks prepare the mixed case: B is downloaded, then the empty list unloads it and
    // leaves only its cached copy.
    ASSERT_TRUE(Check({Entry("B", "b.bundle")}, screen));
    ASSERT_TRUE(Check({}, screen));  // B is cached, no longer loaded
    EXPECT_FALSE(bundles::BundleSystem::Of(world()).FindLoaded("B"));
    Watch watch;
    ASSERT_TRUE(
        Check({Entry("A", "a.bundle"), Entry("B", "b.bundle"), Entry("C", "c.bundle")}, screen, &watch));
    // The total counts only what has to be downloaded. Three bundles are listed and B is cached,
    // so the titles run to 2 and not to 3.
    EXPECT_EQ(watch.titles,
              (std::vector<std::string>{"Downloading game data (1/2)", "Downloading game data (2/2)"}));
    EXPECT_EQ(watch.progress.front(), "Checking game data...");
    size_t startA = 0, startC = 0;
    for (size_t i = 0; i < log().lines().size(); ++i) {
        // The logged line ends in the address and the version, here 1. The titles give only
        // numbers, so the log has to show that A was the first download and C the second.
        if (log().lines()[i].text.find("a.bundle - 1") != std::string::npos) startA = i;
        if (log().lines()[i].text.find("c.bundle - 1") != std::string::npos) startC = i;
    }
    EXPECT_LT(startA, startC);
    EXPECT_EQ(manager()->listLoadedAssetBundle.size(), 3u);
    EXPECT_FALSE(screen.loadingBar->activeSelf());
}

TEST_F(AssetBundleManagerTest, BundlesForTheOtherPlatformAreSkipped) {
    FixtureScreen screen(world());
    AssetBundleManager* m = manager();
    m->loginScreen = screen.Widgets();
    m->assetBundles.listAssetBundle = {Entry("JSON", "json.bundle", 1, "iOS")};
    bool done = false;
    // The only entry is for iOS while the platform is still Android, so nothing is left to load
    // and the callback runs inside the call.
    m->CheckAndDownloadAssetBundles([&] { done = true; }, nullptr);
    EXPECT_TRUE(done);  // nothing for this platform: at once
    EXPECT_TRUE(m->listLoadedAssetBundle.empty());

    // From here the same filter has to work the other way round: the Android entry is left out and
    // the iOS one is loaded.
    Master::platform = Master::Platform::iOS;
    ASSERT_TRUE(Check(
        {Entry("JSON", "json.bundle", 1, "Android"), Entry("Zombie", "zombie.bundle", 1, "iOS")}, screen));
    EXPECT_EQ(m->listLoadedAssetBundle.count("JSON"), 0u);
    EXPECT_EQ(m->listLoadedAssetBundle.count("Zombie"), 1u);
    // Other texts mean any platform.
    ASSERT_TRUE(Check({Entry("JSON", "json.bundle", 1, "")}, screen));
    EXPECT_EQ(m->listLoadedAssetBundle.count("JSON"), 1u);
}

TEST_F(AssetBundleManagerTest, AFailedDownloadShowsTheAlertAndYesLogsInAgain) {
    FixtureScreen screen(world());
    // The first bundle downloads, the second has no file. The completion callback must not run
    // although part of the list succeeded.
    EXPECT_FALSE(
        Check({Entry("JSON", "json.bundle"), Entry("Gone", "missing.bundle")}, screen, nullptr, 200));
    ConfirmAlertDialog* alert = Alert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->assignObjects.title->text(), "CONNECTION FAILED");
    EXPECT_NE(alert->assignObjects.content->text().find("Couldn't open file"), std::string::npos);
    EXPECT_TRUE(alert->assignObjects.yesButton->activeSelf());
    // Yes is the only choice offered, so the player cannot go on without the bundles.
    EXPECT_FALSE(alert->assignObjects.noButton->activeSelf());
    EXPECT_TRUE(log().Contains("Error: Couldn't open file"));

    // A Ref turns false once its object is destroyed, which a plain pointer could not show. It has
    // to be taken before the click, because Instance() is no use afterwards for asking about the
    // old object.
    engine::Ref<Master> master = Master::Instance();
    Step(20);
    alert->YesButtonOnClick();
    Step(2);
    EXPECT_FALSE(master);
    EXPECT_EQ(world().activeSceneName(), "Login");
}

TEST_F(AssetBundleManagerTest, ADamagedCachedCopyIsDroppedAndTheNextLoginDownloadsItAgain) {
    const std::string address = "file://{install}/bundles/json.bundle";
    auto& system = bundles::BundleSystem::Of(world());
    // Stored under the address and version that Entry gives, so the check finds the bundle cached
    // and reads this broken text instead of downloading the good file.
    ASSERT_TRUE(system.cache().Store(address, 1, "{ damaged", nullptr));
    FixtureScreen screen(world());
    EXPECT_FALSE(Check({Entry("JSON", "json.bundle")}, screen, nullptr, 30));
    EXPECT_TRUE(log().Contains("Error"));
    ASSERT_NE(Alert(), nullptr);
    // Named as the game's own data, not as the network.
    EXPECT_EQ(Alert()->assignObjects.title->text(), "DAMAGED GAME DATA");
    EXPECT_NE(Alert()->assignObjects.content->text().find("The cached bundle " + address + " is damaged"),
              std::string::npos)
        << Alert()->assignObjects.content->text();
    // The failed load must also remove the copy. If it stayed, every later login would find it
    // again and fail in the same way.
    EXPECT_FALSE(system.IsVersionCached(address, 1));

    Alert()->YesButtonOnClick();
    Step(20);
    FixtureScreen again(world());  // the login scene is new
    // With the broken copy gone, the same entry counts as not cached and is downloaded from the
    // install folder.
    ASSERT_TRUE(Check({Entry("JSON", "json.bundle")}, again));
    EXPECT_TRUE(manager()->GetAssetBundle("JSON", "ZombieMatchBaseData"));
}

TEST_F(AssetBundleManagerTest, AnUnreadableBundleListIsNamedAsDamagedDataAtTheLoginAlert) {
    // Valid JSON, but a number stands where the list belongs, so parsing works and reading the
    // list fails.
    ASSERT_EQ(service().SetTitleData("AssetBundles_New", R"({"listAssetBundle": 5})"), "");
    ASSERT_TRUE(LoginAsGuest());
    bool failed = false;
    manager()->GetBaseDataAndCheck(nullptr, [&] { failed = true; });
    Step(5);
    ASSERT_TRUE(failed);
    // The login road's failure alert now names it.
    LoginFailAlert::Show(nullptr);
    ASSERT_NE(Alert(), nullptr);
    EXPECT_EQ(Alert()->assignObjects.title->text(), "DAMAGED GAME DATA");
    EXPECT_NE(Alert()->assignObjects.content->text().find("\"AssetBundles_New\" cannot be read"),
              std::string::npos);
    // Told once: a later failure of the network is the network's.
    LoginFailAlert::Show(nullptr);
    // The alert is looked up anew after each Show instead of reusing an earlier pointer.
    ASSERT_NE(Alert(), nullptr);
    EXPECT_EQ(Alert()->assignObjects.title->text(), "CONNECTION FAILED");
}

TEST_F(AssetBundleManagerTest, ASecondCheckKeepsReplacesAndUnloadsByNameAndVersion) {
    WriteBundle("keep.bundle", "Keep");
    // Both files carry the name "Change" and differ in the text of asset v, which tells later
    // which of them is loaded.
    WriteBundle("old.bundle", "Change", R"(, "assets": {"v": {"text": "1"}})");
    WriteBundle("new.bundle", "Change", R"(, "assets": {"v": {"text": "2"}})");
    WriteBundle("drop.bundle", "Drop");
    FixtureScreen screen(world());
    ASSERT_TRUE(
        Check({Entry("Keep", "keep.bundle"), Entry("Change", "old.bundle", 1), Entry("Drop", "drop.bundle")},
              screen));
    // Holding shared pointers keeps both objects alive after the manager lets go of them, so they
    // can still be asked whether they are loaded.
    std::shared_ptr<bundles::AssetBundle> kept = manager()->listLoadedAssetBundle["Keep"];
    std::shared_ptr<bundles::AssetBundle> dropped = manager()->listLoadedAssetBundle["Drop"];
    log().Clear();

    Watch watch;
    ASSERT_TRUE(Check({Entry("Keep", "keep.bundle"), Entry("Change", "new.bundle", 2)}, screen, &watch));
    // The very same object, so an unchanged name and version is kept and not unloaded and loaded
    // again.
    EXPECT_EQ(manager()->listLoadedAssetBundle["Keep"], kept);
    EXPECT_TRUE(kept->isLoaded());
    EXPECT_EQ(manager()->GetAssetBundle("Change", "v")->text, "2");
    EXPECT_EQ(manager()->listLoadedAssetBundle.count("Drop"), 0u);
    EXPECT_FALSE(dropped->isLoaded());
    EXPECT_EQ(bundles::BundleSystem::Of(world()).FindLoaded("Drop"), nullptr);
    // Only Change has a new version. Keep is not downloaded again, so the total is 1.
    EXPECT_EQ(watch.titles, (std::vector<std::string>{"Downloading game data (1/1)"}));
    EXPECT_EQ(Alert(), nullptr);

    // The same list again: everything kept, done at once.
    bool done = false;
    // The list set by the last Check is still in place. Nothing differs from what is loaded, so
    // the callback runs before any step.
    manager()->CheckAndDownloadAssetBundles([&] { done = true; }, nullptr);
    EXPECT_TRUE(done);
}

// A re-login checks again while a bundle of the first check is still on its way or not yet kept.
TEST_F(AssetBundleManagerTest, ACheckThatTakesOverFromARunningOneLoadsEveryBundleOnce) {
    // The builders are registered globally, so one left over from elsewhere would be used
    // unnoticed. The fixture's BuilderScope removes what this test adds.
    ASSERT_EQ(bundles::Builders::Global().FindSceneBuilder("EmptyArena"), nullptr) << "left by another test";
    bundles::Builders::Global().RegisterSceneBuilder(
        "EmptyArena", [](engine::World&, const nlohmann::ordered_json&, const bundles::AssetBundle&) {});
    WriteBundle("maps.bundle", "Maps", R"(, "scenes": [{"name": "Map_Extra", "builder": "EmptyArena"}])");
    const std::vector<Info> list = {Entry("JSON", "json.bundle"),
                                    Entry("Maps", "maps.bundle", 1, "Android", "Scene")};
    FixtureScreen screen(world());
    AssetBundleManager* m = manager();
    m->loginScreen = screen.Widgets();
    m->assetBundles.listAssetBundle = list;
    // The scene bundle is downloaded and waits its second before it is kept.
    m->CheckAndDownloadAssetBundles(nullptr, nullptr);
    // This log line marks the moment the test needs: the scene bundle has arrived, but the first
    // check is still in its wait and has not finished.
    ASSERT_TRUE(RunUntil([&] { return log().Contains("Downloaded Scene: Maps"); }, 300));
    ASSERT_TRUE(Check(list, screen));
    EXPECT_EQ(Alert(), nullptr);
    EXPECT_TRUE(m->GetAssetBundle("JSON", "ZombieMatchBaseData"));
    // Asserted before the lookup below, because operator[] on a missing name would insert an empty
    // pointer and the next line would read through it.
    ASSERT_TRUE(m->listLoadedAssetBundle.count("Maps"));
    EXPECT_TRUE(m->listLoadedAssetBundle["Maps"]->isLoaded());

    // Both now cached: the first check's load from the cache is still on its way.
    ASSERT_TRUE(Check({}, screen));
    m->assetBundles.listAssetBundle = list;
    // No step lies between this check and the next, so the second one meets loads from the cache
    // that are still running.
    m->CheckAndDownloadAssetBundles(nullptr, nullptr);
    ASSERT_TRUE(Check(list, screen));
    // Gives anything left of the first check time to act before the results are read.
    Step(5);
    EXPECT_EQ(Alert(), nullptr);
    EXPECT_TRUE(m->GetAssetBundle("JSON", "ZombieMatchBaseData"));
    // The bundle system and the manager must hold the same object. Two loads of one bundle could
    // leave them with different ones.
    EXPECT_EQ(bundles::BundleSystem::Of(world()).FindLoaded("JSON"), m->listLoadedAssetBundle["JSON"]);
    // Being taken over must not be mistaken for a damaged copy, which would drop the bundle from
    // the cache.
    EXPECT_TRUE(bundles::BundleSystem::Of(world()).IsVersionCached(list[0].linkToAssetBundleOnServer, 1));
}

TEST_F(AssetBundleManagerTest, ADownloadedSceneBundleWaitsASecondAndMakesItsScenesLoadable) {
    ASSERT_EQ(bundles::Builders::Global().FindSceneBuilder("EmptyArena"), nullptr) << "left by another test";
    bundles::Builders::Global().RegisterSceneBuilder(
        "EmptyArena", [](engine::World& w, const nlohmann::ordered_json&, const bundles::AssetBundle&) {
            // The object serves as a mark: finding it later proves that this builder made the
            // scene.
            w.CreateGameObject("ArenaFloor");
        });
    WriteBundle("maps.bundle", "Maps", R"(, "scenes": [{"name": "Map_Extra", "builder": "EmptyArena"}])");
    FixtureScreen screen(world());
    AssetBundleManager* m = manager();
    m->loginScreen = screen.Widgets();
    m->assetBundles.listAssetBundle = {Entry("Maps", "maps.bundle", 1, "Android", "Scene")};
    // World time does not go below 0, so -1 stands for "not completed yet".
    double doneAt = -1;
    m->CheckAndDownloadAssetBundles([&] { doneAt = world().time().time; }, nullptr);
    double start = world().time().time;
    ASSERT_TRUE(RunUntil([&] { return doneAt >= 0; }, 300));
    // Measured in world time from the start of the check. The download comes on top of the second
    // of waiting, so this is a lower bound.
    EXPECT_GE(doneAt - start, 1.0);
    EXPECT_TRUE(log().Contains("Downloaded Scene: Maps-file://{install}/bundles/maps.bundle-1"));
    world().LoadScene("Map_Extra");
    Step();
    EXPECT_NE(world().Find("ArenaFloor"), nullptr);
}

TEST_F(AssetBundleManagerTest, LocalAssetsSkipTheBundles) {
    // Registered under the asset's name alone. With local assets, GetAssetBundle finds it although
    // no bundle called JSON is loaded.
    world().resources().RegisterText("ZombieMatchBaseData", R"({"ListLevelData": []})");
    world().resources().RegisterTemplate("Zombie_01",
                                         [](engine::World& w) { return w.CreateGameObject("Z"); });
    FixtureScreen screen(world());
    AssetBundleManager* m = manager();
    // Has to be set before the check starts, because the check then completes inside the call
    // without loading the listed bundle.
    m->useLocalAssets = true;
    m->loginScreen = screen.Widgets();
    m->assetBundles.listAssetBundle = {Entry("JSON", "json.bundle")};
    bool done = false;
    m->CheckAndDownloadAssetBundles([&] { done = true; }, nullptr);
    EXPECT_TRUE(done);
    // Nothing is downloaded, so the download bar stays hidden and the general loading bar takes
    // the place of the buttons.
    EXPECT_FALSE(screen.bar->activeSelf());
    EXPECT_FALSE(screen.buttons->activeSelf());
    EXPECT_TRUE(screen.loadingBar->activeSelf());
    EXPECT_EQ(m->GetAssetBundle("JSON", "ZombieMatchBaseData")->text, R"({"ListLevelData": []})");
    EXPECT_TRUE(m->GetAssetBundle("Zombie", "Zombie_01")->isTemplate());
    EXPECT_EQ(m->GetAssetBundle("Zombie", "Zombie_99"), nullptr);
}

TEST_F(AssetBundleManagerTest, MissingKeysAndBundlesFailClearly) {
    // Before any check the dictionary of loaded bundles is empty. The lookup logs the missing name
    // and gives null instead of throwing.
    EXPECT_EQ(manager()->GetAssetBundle("JSON", "ZombieMatchBaseData"), nullptr);
    EXPECT_TRUE(log().Contains("The given key 'JSON' was not present in the dictionary."));

    ASSERT_TRUE(LoginAsGuest());
    // A reference into the manager's own title data, so each case below changes what the next
    // check reads without asking the service again.
    auto& titleData = *BackendManager::Instance()->titleDataResult->data;
    struct Case {
        const char* name;
        std::optional<std::string> value;
    };
    for (const Case& c : {Case{"missing key", std::nullopt}, Case{"not JSON", "{ broken"},
                          Case{"list of the wrong kind", R"({"listAssetBundle": 5})"}}) {
        SCOPED_TRACE(c.name);
        // A case without a value removes the key; the others overwrite it, so each case starts
        // from its own state whatever the one before left.
        if (c.value)
            titleData[AssetBundleManager::KEYBASEDATAONSERVER] = *c.value;
        else
            titleData.erase(AssetBundleManager::KEYBASEDATAONSERVER);
        bool failed = false, completed = false;
        // Each of the three cases must end in onFail alone, with the completion callback left
        // uncalled.
        manager()->GetBaseDataAndCheck([&] { completed = true; }, [&] { failed = true; });
        Step(3);
        EXPECT_TRUE(failed);
        EXPECT_FALSE(completed);
        // The login road passes no onFail: nothing happens, nothing breaks.
        manager()->GetBaseDataAndCheck([&] { completed = true; }, nullptr);
        Step(3);
        EXPECT_FALSE(completed);
    }
}

TEST_F(AssetBundleManagerTest, InstanceFindsOrMakesOneKeptManager) {
    AssetBundleManager* made = AssetBundleManager::Instance();
    // A manager made on demand lives in the persistent scene, so loading another scene does not
    // remove it.
    EXPECT_EQ(made->gameObject()->sceneId(), engine::kPersistentScene);
    EXPECT_EQ(AssetBundleManager::Instance(), made);
    // The first manager has to be gone, with a step in between, before the second part; otherwise
    // Instance() could still find it.
    world().Destroy(made->gameObject());
    Step();
    GameObject* own = world().CreateGameObject("SceneManager");
    auto* held = own->AddComponent<AssetBundleManager>();
    // A component already present in the scene is used, and no second manager is made beside it.
    EXPECT_EQ(AssetBundleManager::Instance(), held);
}

}  // namespace
