/*
 * Checks what the service keeps on disk: title data loaded from seed files, player progress across
 * restarts, and the answer to a database that cannot be used. Each test has its own temporary
 * folder, and no service is opened until the test has prepared settings and files. Opening again
 * with the same path plays the part of a restart. The tests of damaged and newer files close the
 * service first, change the file from outside, and then open it again to read the error.
 */
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "BackendTest.h"

namespace {

namespace fs = std::filesystem;

// A fresh temporary folder per test: the seed files and the database file live there.
class StorageTest : public BackendTest {
protected:
    // Opens no service, unlike fixtures that start ready for use: a test first chooses the
    // database path and writes the seed files that opening reads.
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep tests that run at the same time apart. Anything
        // left under that name is removed first.
        folder =
            fs::temp_directory_path() / ("arena-backend-" + std::to_string(getpid()) + "-" + test->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "title-data");
        settings.titleDataFolder = (folder / "title-data").string();
    }

    void TearDown() override {
        // The service must let go of the database file before the folder around it is deleted.
        Close();
        fs::remove_all(folder);
    }

    void WriteSeed(const std::string& file, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete when the service reads it. Binary mode keeps the bytes as given, and an
        // existing file is replaced.
        std::ofstream(folder / "title-data" / file, std::ios::binary) << text;
    }

    // Logs in anew on each call, because a test may have opened another service since the last
    // one.
    json TitleData() { return Ok("GetTitleData", Login("admin-view").ticket)["Data"]; }

    fs::path folder;
};

TEST_F(StorageTest, StartSeedsOnlyMissingKeys) {
    settings.databasePath = (folder / "data" / "backend.sqlite3").string();
    WriteSeed("Version.json", R"({"Version":"1.0"})");
    WriteSeed("Notices.json", "[]");
    // A file without the .json ending is passed over: it appears neither among the loaded keys nor
    // among the errors.
    WriteSeed("readme.txt", "not title data");
    auto opened = Open();
    EXPECT_EQ(opened.seed.errors, std::vector<std::string>{});
    // The keys are file names without their ending, and they are reported in name order, not in
    // the order of writing.
    EXPECT_EQ(opened.seed.loaded, (std::vector<std::string>{"Notices", "Version"}));

    // A later start adds new keys and leaves stored ones, even when their files changed.
    WriteSeed("Version.json", R"({"Version":"2.0"})");
    // The leading space and the final line break are there to show that the text is stored byte
    // for byte and not written out again from the parsed JSON.
    WriteSeed("AdsSetting.json", " {\"ShowAdsWhenOpenBox\": true}\n");
    opened = Open();
    EXPECT_EQ(opened.seed.loaded, std::vector<std::string>{"AdsSetting"});
    EXPECT_EQ(TitleData(), json({{"AdsSetting", " {\"ShowAdsWhenOpenBox\": true}\n"},
                                 {"Notices", "[]"},
                                 {"Version", R"({"Version":"1.0"})"}}));

    // The re-seed loads edited files.
    const auto reseed = service().Reseed();
    EXPECT_EQ(reseed.errors, std::vector<std::string>{});
    // Unlike a start, a re-seed loads all three files, including the two whose keys are already
    // stored.
    EXPECT_EQ(reseed.loaded.size(), 3u);
    EXPECT_EQ(TitleData()["Version"], R"({"Version":"2.0"})");
}

TEST_F(StorageTest, BadFileIsNamedAndStoredDataStaysUnchanged) {
    WriteSeed("Version.json", R"({"Version":"1.0"})");
    Open();
    // An empty text means success. This key has no seed file, so it shows that a re-seed leaves
    // such keys alone.
    ASSERT_EQ(service().SetTitleData("Extra", "{}"), "");

    WriteSeed("Version.json", R"({"Version":"2.0"})");
    // One file is cut off in the middle of an array and the next is empty; neither is valid JSON.
    WriteSeed("GunBaseData_2.0.json", R"({"listGun": [)");
    WriteSeed("Empty.json", "");
    const auto reseed = service().Reseed();
    ASSERT_EQ(reseed.errors.size(), 2u);
    EXPECT_TRUE(reseed.errors[0].starts_with("Empty.json:")) << reseed.errors[0];
    EXPECT_TRUE(reseed.errors[1].starts_with("GunBaseData_2.0.json:")) << reseed.errors[1];
    // Version.json is valid and changed, yet it is not loaded either: one bad file holds back the
    // whole re-seed.
    EXPECT_EQ(reseed.loaded, std::vector<std::string>{});
    EXPECT_EQ(TitleData(), json({{"Extra", "{}"}, {"Version", R"({"Version":"1.0"})"}}));

    // At start the bad files keep their keys missing and nothing else is seeded with them.
    WriteSeed("Notices.json", "[]");
    // A new in-memory database has no stored keys, so this is a first start with two bad files
    // among four. It opens and reports both, but seeds nothing.
    settings.databasePath = ":memory:";
    const auto opened = Open();
    EXPECT_EQ(opened.seed.errors.size(), 2u);
    EXPECT_EQ(TitleData(), json::object());

    fs::remove(folder / "title-data" / "Empty.json");
    fs::remove(folder / "title-data" / "GunBaseData_2.0.json");
    // With the bad files gone, the same running service loads the remaining two without being
    // opened again.
    EXPECT_EQ(service().Reseed().loaded, (std::vector<std::string>{"Notices", "Version"}));
}

TEST_F(StorageTest, MissingSeedFolderIsReported) {
    // The database still opens without the folder; the one error must contain the path, so that
    // the wrong setting can be found.
    settings.titleDataFolder = (folder / "nowhere").string();
    const auto opened = Open();
    ASSERT_EQ(opened.seed.errors.size(), 1u);
    EXPECT_NE(opened.seed.errors[0].find("nowhere"), std::string::npos);
}

TEST_F(StorageTest, ProgressSurvivesReopeningTheFile) {
    // Neither "data" nor "nested" exists yet, so opening has to create both folders.
    settings.databasePath = (folder / "data" / "nested" / "backend.sqlite3").string();
    Open();
    Player player = Login("device-1");
    Ok("UpdateUserData", player.ticket, {{"Data", {{"Character", R"({"Level":3})"}}}});
    Ok("UpdateUserPublisherData", player.ticket, {{"Data", {{"Level", "3"}}}});
    Ok("AddUserVirtualCurrency", player.ticket, {{"VirtualCurrency", "GO"}, {"Amount", 250}});
    Ok("UpdatePlayerStatistics", player.ticket,
       {{"Statistics", {{{"StatisticName", "TotalKills"}, {"Value", 12}}}}});
    Ok("UpdateUserTitleDisplayName", player.ticket, {{"DisplayName", "Keeper"}});
    ASSERT_EQ(service().AddCatalogItem({"Main", "Sword", "Sword", {{"GO", 100}}, {}}), "");
    Ok("PurchaseItem", player.ticket, {{"ItemId", "Sword"}, {"VirtualCurrency", "GO"}, {"Price", 100}});
    // The purchase leaves 650 GO, so 651 is the smallest amount that must be refused. The refused
    // request must not change the balance checked after reopening.
    EXPECT_EQ(
        Error("SubtractUserVirtualCurrency", player.ticket, {{"VirtualCurrency", "GO"}, {"Amount", 651}}),
        "InsufficientFunds");

    Open();
    // CreateAccount is set, yet the account must be found and not made anew, with the same
    // PlayerId as before.
    const json login = Ok("LoginWithCustomID", "", {{"CustomId", "device-1"}, {"CreateAccount", true}});
    EXPECT_FALSE(login["NewlyCreated"].get<bool>());
    EXPECT_EQ(login["PlayerId"], player.id);
    player.ticket = login["SessionTicket"];
    EXPECT_EQ(Ok("GetUserData", player.ticket)["Data"]["Character"]["Value"], R"({"Level":3})");
    EXPECT_EQ(Ok("GetUserPublisherData", player.ticket)["Data"]["Level"], "3");
    EXPECT_EQ(Ok("GetPlayerStatistics", player.ticket)["Statistics"][0]["Value"], 12);
    EXPECT_EQ(Ok("GetPlayerProfile", player.ticket)["PlayerProfile"]["DisplayName"], "Keeper");
    const json inventory = Ok("GetUserInventory", player.ticket);
    // The 650 GO are the 500 a new account starts with, plus 250 added, minus 100 for the sword.
    // The 20 GE were not touched.
    EXPECT_EQ(inventory["VirtualCurrency"], json({{"GE", 20}, {"GO", 650}}));
    EXPECT_EQ(inventory["Inventory"].size(), 1u);
}

TEST_F(StorageTest, UnopenableDatabaseIsAnError) {
    // A plain file stands where the path needs a folder, so the database can be neither created
    // nor opened.
    std::ofstream(folder / "file") << "x";
    settings.databasePath = (folder / "file" / "backend.sqlite3").string();
    const auto opened = backend::Service::Open(settings);
    EXPECT_FALSE(opened.service);
    EXPECT_FALSE(opened.error.empty());
}

// A damaged file is never used: it is kept aside under a name of its own (every copy kept), the error says
// what happened and what to do, and the next start begins with an empty database.
TEST_F(StorageTest, DamagedDatabaseIsKeptAsideAndNotUsed) {
    const fs::path path = folder / "backend.sqlite3";
    settings.databasePath = path.string();
    // Builds a healthy database, closes it and overwrites part of it. With garbage the start of
    // the file is lost, so it is no longer recognised as SQLite; otherwise the header stays and
    // later pages are ruined.
    const auto damage = [&](bool garbage) {
        Open();
        Player player = Login("device-1");
        // Forty values of 3000 bytes make about 120,000 bytes, so the 16,384 bytes of noise fall
        // well inside the file and hit pages in use.
        for (int i = 0; i < 40; ++i) {
            Ok("UpdateUserData", player.ticket,
               {{"Data", {{"Key" + std::to_string(i), std::string(3000, 'x')}}}});
        }
        Close();
        // Changes still waiting in the write-ahead log could cover the overwritten pages, so the
        // log must be gone or empty before the file is damaged.
        ASSERT_FALSE(fs::exists(path.string() + "-wal") && fs::file_size(path.string() + "-wal") > 0);
        // Opening for both reading and writing keeps the existing content; writing alone would
        // empty the file.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        if (garbage) {
            file.seekp(0);
        } else {
            file.seekp(4096 * 3);  // past the header, into the tables' pages
        }
        const std::string noise(4096 * 4, '\x5a');
        file.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    };

    // The first round moves the damaged file away, so the second starts from a new database at the
    // same path, and its copy must take the number 2 because 1 is in use.
    for (const bool garbage : {false, true}) {
        SCOPED_TRACE(garbage ? "not a database" : "damaged pages");
        damage(garbage);
        const auto opened = backend::Service::Open(settings);
        EXPECT_FALSE(opened.service);
        const std::string aside = path.string() + ".damaged-" + (garbage ? "2" : "1");
        EXPECT_NE(opened.error.find("is damaged"), std::string::npos) << opened.error;
        EXPECT_NE(opened.error.find("kept as " + aside), std::string::npos) << opened.error;
        EXPECT_NE(opened.error.find("restore a good copy"), std::string::npos) << opened.error;
        EXPECT_TRUE(fs::exists(aside));
        EXPECT_FALSE(fs::exists(path));
    }
    // The second copy did not replace the first.
    EXPECT_TRUE(fs::exists(path.string() + ".damaged-1"));

    // Started again: an empty database.
    Open();
    const json login = Ok("LoginWithCustomID", "", {{"CustomId", "device-1"}, {"CreateAccount", true}});
    // The device was known in both damaged files, so a new account shows that nothing was read
    // back from them.
    EXPECT_TRUE(login["NewlyCreated"].get<bool>());
}

// A file of a later layout is refused and left exactly as it was.
TEST_F(StorageTest, NewerLayoutIsRefusedAndLeftAlone) {
    const fs::path path = folder / "backend.sqlite3";
    settings.databasePath = path.string();
    Open();
    Ok("UpdateUserData", Login("device-1").ticket, {{"Data", {{"Character", "{}"}}}});
    Close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // SQLite stores user_version in the file header and leaves its meaning to the program, so the
    // test can set a layout number without changing any table.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version = 7", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    const auto opened = backend::Service::Open(settings);
    EXPECT_FALSE(opened.service);
    EXPECT_NE(opened.error.find("newer version of the game (layout 7"), std::string::npos) << opened.error;
    EXPECT_NE(opened.error.find("Update the game"), std::string::npos) << opened.error;

    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* read = nullptr;
    // One row carries both facts: the layout number is still 7, and player_data still holds the
    // single Character entry written above.
    sqlite3_prepare_v2(db, "SELECT (SELECT user_version FROM pragma_user_version), COUNT(*) FROM player_data",
                       -1, &read, nullptr);
    ASSERT_EQ(sqlite3_step(read), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(read, 0), 7);
    EXPECT_EQ(sqlite3_column_int(read, 1), 1);
    // The statement has to be finalized first, as sqlite3_close refuses to close a connection that
    // still has one.
    sqlite3_finalize(read);
    sqlite3_close(db);
}

}  // namespace
