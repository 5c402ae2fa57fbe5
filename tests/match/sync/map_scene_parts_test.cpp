/*
 * Each test writes a small map layout to disk, loads it as a scene and looks at the objects that
 * come out. The layout's scene values end up as picture settings or as fields of the match
 * controller. LoadLayout ends with a frame step, so the checks read a scene that has loaded; a
 * refused value shows as an absent object and a log line.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "match/controller/MapScenes.h"
#include "match/controller/MatchController.h"
#include "match/feed/MatchEventsLog.h"
#include "match/sync/MatchSeparateSettings.h"
#include "support/WorldTest.h"

namespace {

// What a map scene holds besides its layout: the feed on its fixed view and the map's picture settings.
class MapScenePartsTest : public testsupport::WorldTest {
protected:
    void LoadLayout(const std::string& sceneValues, bool withMatch = false) {
        auto folder = world().dataDir() / "maps";
        std::filesystem::create_directories(folder);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the folder is registered. The scene values go in as raw JSON, so the
        // caller must pass a complete object, at least "{}".
        std::ofstream(folder / "Map_Test.json")
            << R"({"ground": {"size": [20, 20]}, "pathGraph": "", "sceneValues": )" << sceneValues << "}";
        MapScenes::Register(world().resources(), folder, withMatch);
        world().LoadScene("Map_Test");
        Step();
    }
};

TEST_F(MapScenePartsTest, AMapSceneHoldsTheFeedAndItsPictureSettings) {
    struct Case {
        std::string sceneValues;
        bool useBloom;
        float bloomAmount;
    } cases[] = {{"{}", false, 0.5f}, {R"({"useBloom": true, "bloomAmount": 0.8})", true, 0.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sceneValues);
        LoadLayout(c.sceneValues);
        auto* settings = world().FindObjectOfType<MatchSeparateSettings>();
        ASSERT_TRUE(settings);
        EXPECT_EQ(settings->useBloom, c.useBloom);
        EXPECT_FLOAT_EQ(settings->bloomAmount, c.bloomAmount);
        auto* feed = world().FindObjectOfType<MatchEventsLog>();
        ASSERT_TRUE(feed);
        EXPECT_EQ(feed->realtimeView->viewID(), 124);
        EXPECT_TRUE(feed->eventLogRoot);
        EXPECT_EQ(MatchEventsLog::Find(), feed);
    }
}

TEST_F(MapScenePartsTest, ABadPictureSettingBreaksTheLayoutWithItsReason) {
    LoadLayout(R"({"useBloom": "yes"})");
    EXPECT_FALSE(world().FindObjectOfType<MatchSeparateSettings>());
    EXPECT_TRUE(log().Contains("\"sceneValues.useBloom\" is not true or false"));
}

TEST_F(MapScenePartsTest, TheMatchControllerTakesTheMapsSceneValues) {
    LoadLayout(R"({"isAutoNavigateToLogin": false, "pathOffset": [1, 2, 3]})", true);
    auto* match = world().FindObjectOfType<MatchController>();
    ASSERT_TRUE(match);
    EXPECT_FALSE(match->isAutoNavigateToLogin);
    EXPECT_FLOAT_EQ(match->pathOffset.y, 2);

    // Without a connection manager such a map goes to the login.
    world().resources().RegisterScene("Login", [](engine::World& w) { w.CreateGameObject("LoginScreen"); });
    LoadLayout(R"({"isAutoNavigateToLogin": true})", true);
    // The map loads at the end of LoadLayout's step and starts in this one, where it can ask for
    // the login.
    Step();
    EXPECT_EQ(world().activeSceneName(), "Login");
}

}  // namespace
