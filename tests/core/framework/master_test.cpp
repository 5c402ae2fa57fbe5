/*
 * Exercises Master in a test world with a sample backend: its single kept instance, the game info
 * it reads from title data, the return to the Login scene, record copies, the connection probe and
 * 2D aiming. Tests that need title data log in as a guest first, since the data comes through
 * BackendManager. The game mode, the title data reader and the probe address are static and
 * outlive a Master, whereas gameInfo belongs to the instance and goes with it. Failures are
 * observed through the failure action and the captured log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

#include "core/backend/BackendManager.h"
#include "core/framework/Master.h"
#include "core/ui/ConfirmAlertDialog.h"
#include "support/BackendFixture.h"

namespace {

// A sample record for the copy and byte tests. Its tags sit behind a shared pointer, so a plain
// member-wise copy would share one list between both records; that is what the clone test looks
// for.
struct Loadout {
    std::string GunID;
    std::vector<int> UpgradedTimes;
    std::shared_ptr<std::vector<std::string>> tags;
    float Damage = 0;
    JSON_RECORD(Loadout, JSON_FIELD(GunID, ToString), JSON_FIELD(UpgradedTimes, ToListInt), JSON_FIELD(tags),
                JSON_FIELD(Damage, ToFloat))
};

class MasterTest : public testsupport::BackendFixture {
protected:
    // Must stay identical to the text Master logs, because the probe test counts its occurrences.
    const char* kProbeFailed = "faild to connect to internet, trying after 2 seconds.";
};

TEST_F(MasterTest, OneMasterIsKeptAtThirtyFramesASecond) {
    Master* first = Master::Instance();
    EXPECT_EQ(world().time().targetFrameRate, 30);
    EXPECT_EQ(first->gameObject()->sceneId(), engine::kPersistentScene);
    EXPECT_EQ(*Master::currentGameMode, Master::GameMode::Zombie);
    EXPECT_EQ(*Master::platform, Master::Platform::Android);

    // Held by a Ref, so the duplicate's destruction can be seen after the step without reading a
    // dead object.
    engine::Ref<engine::GameObject> second = world().CreateGameObject("Master");
    second->AddComponent<Master>();
    Step();
    EXPECT_FALSE(second);
    EXPECT_FALSE(first->IsDestroyed());
    EXPECT_EQ(Master::Instance(), first);
    // The duplicate's removal must leave the first Master's scheduled call running.
    EXPECT_TRUE(first->IsInvoking("UnloadUnusedAssets"));
}

TEST_F(MasterTest, TheGameInfoComesFromTitleData) {
    ASSERT_TRUE(LoginAsGuest());
    Master* master = Master::Instance();
    int completions = 0;
    master->GetBaseDataOnServer([&] { ++completions; }, nullptr);
    // The completion has already run when the call returns; no frame is stepped in between.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(master->gameInfo.linkGooglePlay.empty());
    EXPECT_GE(master->gameInfo.timesLevelCompleteToShowRatingDialog, 1);
    EXPECT_GE(master->gameInfo.minTimesToShowTopUpDialog, 1);
    EXPECT_GE(master->gameInfo.timesToShowTopUpDialog, 1);
    master->GoToGameOnStore();
    master->GoToDeveloperStore();
    EXPECT_EQ(world().openedUrls(),
              (std::vector<std::string>{master->gameInfo.linkGooglePlay,
                                        master->gameInfo.linkGooglePlayDeveloperStore}));

    // A malformed record fails, says why and keeps the old one; a missing key fails without text.
    const Master::GameInfo before = master->gameInfo;
    // Edits the title data already fetched, so the next read meets the bad record. A null where
    // the link's text belongs makes the whole record fail.
    BackendManager::Instance()->titleDataResult->data->at("GameInfoData") = R"({"linkWebsite":null})";
    bool completed = false, failed = false;
    master->GetBaseDataOnServer([&] { completed = true; }, [&] { failed = true; });
    EXPECT_FALSE(completed);
    EXPECT_TRUE(failed);
    EXPECT_TRUE(log().Contains("GameInfoData"));
    BackendManager::Instance()->titleDataResult->data->erase("GameInfoData");
    failed = false;
    master->GetBaseDataOnServer(nullptr, [&] { failed = true; });
    EXPECT_TRUE(failed);
    // Comparing the serialized forms covers the record's serialized fields at once and shows that
    // neither failure left it half filled.
    EXPECT_EQ(json::Serialize(master->gameInfo), json::Serialize(before));
}

TEST_F(MasterTest, WithNoTitleDataSourceTheGameInfoFailsAndSaysWhy) {
    ASSERT_TRUE(LoginAsGuest());
    // The reader is static, so it is taken out for one call and put back before the checks;
    // otherwise later tests would run without it.
    Master::TitleDataReader wired = std::exchange(Master::titleDataReader, nullptr);
    bool failed = false;
    Master::Instance()->GetBaseDataOnServer(nullptr, [&] { failed = true; });
    Master::titleDataReader = std::move(wired);
    EXPECT_TRUE(failed);
    EXPECT_TRUE(log().Contains("the game has no title data source"));
}

TEST_F(MasterTest, TheSampleVersionIsTheAppsOwn) {
    ASSERT_TRUE(LoginAsGuest());
    std::string text;
    BackendManager::Instance()->GetTitleData(
        "Version", [&](const std::string& t) { text = t; }, nullptr);
    // With exceptions turned off, bad text gives a discarded value, which fails the is_object
    // check below instead of throwing.
    const auto version = nlohmann::json::parse(text, nullptr, false);
    ASSERT_TRUE(version.is_object());
    EXPECT_EQ(version.value("CurrentVersion", ""), world().device().appVersion);
}

TEST_F(MasterTest, ReLoginLoadsLoginAtOnceAndEndsTheMaster) {
    int built = 0;
    // Counts how often the Login scene is built, so a double load would show as 2.
    world().resources().RegisterScene("Login", [&](engine::World&) { ++built; });
    engine::Ref<Master> master = Master::Instance();
    master->gameInfo.linkWebsite = "old";
    *Master::currentGameMode = Master::GameMode::Training;
    master->ReLogin(true);
    Step();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(world().activeSceneName(), "Login");
    EXPECT_FALSE(master);
    EXPECT_EQ(*Master::currentGameMode, Master::GameMode::Training);
    // Instance makes a new Master here, whose game info starts empty. The game mode set before is
    // kept because it is static.
    EXPECT_EQ(Master::Instance()->gameInfo.linkWebsite, "");
}

TEST_F(MasterTest, RecordsCopyAndTravelAsBytes) {
    Loadout source{
        "Gun_01", {1, 2}, std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a"}), 1.5f};
    // The clone must be deep. After the two additions the source still has two upgrade times and
    // one tag; with a shared tags pointer it would show two tags.
    Loadout copy = Master::CloneObject(source);
    copy.UpgradedTimes.push_back(3);
    copy.tags->push_back("b");
    EXPECT_EQ(source.UpgradedTimes.size(), 2u);
    EXPECT_EQ(source.tags->size(), 1u);

    // A null record becomes empty bytes, and empty bytes give back no record, so the two
    // directions agree on nothing.
    EXPECT_TRUE(Master::ObjectToByteArray(static_cast<const Loadout*>(nullptr)).empty());
    EXPECT_FALSE(Master::ByteArrayToObject<Loadout>({}));
    const json::Bytes bytes = Master::ObjectToByteArray(source);
    EXPECT_EQ(bytes, Extension::ObjectToByteArray(source));
    auto back = Master::ByteArrayToObject<Loadout>(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(json::Serialize(*back), json::Serialize(source));
    EXPECT_NE(back->tags.get(), source.tags.get());
    // Bytes written from one record type are refused when read as another, not turned into a
    // default record.
    EXPECT_FALSE(Master::ByteArrayToObject<Master::GameInfo>(bytes));
}

TEST_F(MasterTest, TheProbeOnlyLogsItsFailuresEveryFiveSeconds) {
    const auto folder = world().dataDir();
    const auto present = folder / "probe.txt";
    std::ofstream(present) << "ok";

    // No address: no request at all.
    Master::Instance();
    RunFor(6);
    EXPECT_FALSE(log().Contains(kProbeFailed));

    *Master::connectionProbeAddress = "file://" + (folder / "missing.txt").string();
    // Another alert is open; the probe leaves it as it is.
    DialogController::ShowConfirmAlertDialog("Title", "Content");
    // Eleven seconds take in the probes at 5 and 10 s, hence exactly two failures in the log.
    RunFor(11);
    EXPECT_EQ(log().Count(kProbeFailed), 2u);
    ConfirmAlertDialog* alert = world().FindObjectOfType<ConfirmAlertDialog>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->assignObjects.content->text(), "Content");
    // Still one alert with its own content: the failed probes neither opened a second one nor
    // rewrote this one.
    EXPECT_EQ(world().FindObjectsOfType<ConfirmAlertDialog>().size(), 1u);

    *Master::connectionProbeAddress = "file://" + present.string();
    // Removes the two earlier failures, so the check below sees only the probes to the file that
    // exists.
    log().Clear();
    RunFor(11);
    EXPECT_FALSE(log().Contains(kProbeFailed));
}

TEST_F(MasterTest, LookAt2DTurnsAboutTheForwardAxis) {
    engine::GameObject* body = world().CreateGameObject("Body");
    engine::GameObject* target = world().CreateGameObject("Target");
    target->transform()->set_position({1, 1, 0});
    // From the origin to (1, 1) the direction is atan2(1, 1), or 45 degrees, so the body's x axis
    // ends up pointing at the target.
    Master::LookAt2D(body->transform(), target->transform());
    EXPECT_NEAR(body->transform()->eulerAngles().z, 45.0f, 1e-3f);
}

}  // namespace
