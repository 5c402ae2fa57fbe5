/*
 * Loads map scenes into a test world and checks what each leaves there. The fixture registers the
 * scenes with the world's resources, and each test then loads one by name and steps the world
 * before looking at it. The checks go from the objects of the layout, through agreement between
 * navigation mesh and path graph, to an agent walking a route. The last test registers a folder of
 * its own to see how a malformed layout is reported.
 */
#include "match/controller/MapScenes.h"

#include <gtest/gtest.h>

#include <fstream>

#include "combat/input/JoystickController.h"
#include "platform/engine/Layers.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/Navigation.h"
#include "platform/pathgraph/Pathfinder.h"
#include "support/WorldTest.h"

namespace {

class MapScenesTest : public testsupport::WorldTest {
protected:
    MapScenesTest() { MapScenes::Register(world().resources()); }
};

TEST_F(MapScenesTest, EveryMapLoadsItsLayoutWithGroundObstaclesPointsMeshAndGraph) {
    for (const char* map : {"Map_City", "Map_Desert", "Map_Forest", "Map_Training"}) {
        SCOPED_TRACE(map);
        world().LoadScene(map);
        Step();
        ASSERT_EQ(world().activeSceneName(), map);
        engine::GameObject* terrain = world().Find("Terrain");
        ASSERT_TRUE(terrain);
        EXPECT_TRUE(terrain->CompareTag("Terrain"));
        EXPECT_TRUE(terrain->GetComponent<engine::BoxCollider>());
        // Counted so that an "Environment" without tagged children fails below instead of passing
        // with no layer checked.
        int obstacles = 0;
        for (engine::Transform* c : world().Find("Environment")->transform()->children())
            if (c->gameObject()->CompareTag("Environment")) {
                ++obstacles;
                EXPECT_EQ(c->gameObject()->layer(), engine::Layers::NameToLayer("Environment"));
            }
        EXPECT_GT(obstacles, 0);
        for (const char* point : {"CenterPoint", "OverHeadPosition", "UICamera"})
            EXPECT_TRUE(world().Find(point)) << point;
        EXPECT_TRUE(world().FindObjectOfType<JoystickController>());

        auto mesh = navigation::Navigation::Of(world()).activeMesh();
        ASSERT_TRUE(mesh);
        auto graph = pathgraph::Pathfinder::Of(world()).activeGraph();
        ASSERT_TRUE(graph);
        // Open nodes of the graph (where spawn points come from) lie on the walkable mesh.
        for (int i = 0; i < graph->nodeCount(); i += 97) {
            // The stride samples nodes 0, 97, 194 and so on; blocked ones are skipped because they
            // need not lie near the mesh.
            if (!graph->walkable(i)) continue;
            auto on = mesh->ClosestPoint(graph->position(i));
            ASSERT_TRUE(on);
            EXPECT_LT(engine::Vector3::Distance(*on, graph->position(i)), 0.8f) << i;
        }
    }
}

TEST_F(MapScenesTest, AnAgentCrossesTheCityAroundItsBlocks) {
    world().LoadScene("Map_City");
    Step();
    engine::GameObject* go = world().CreateGameObject("Bot");
    go->transform()->set_position({-15, 0, 0});
    auto* agent = go->AddComponent<navigation::NavMeshAgent>();
    agent->speed = 6;
    Step();
    ASSERT_TRUE(agent->SetDestination({15, 0, 0}));  // straight through the central block
    // A cleared path only ends the wait, so the position is checked separately below.
    ASSERT_TRUE(RunUntil([&] { return !agent->hasPath(); }, 900));
    engine::Vector3 end = go->transform()->position();
    // Height is left out of the distance: an end at {15, 0.3, 0} counts as 0 away.
    EXPECT_LT(engine::Vector3::Distance({end.x, 0, end.z}, {15, 0, 0}), 0.05f);
}

TEST_F(MapScenesTest, ABrokenLayoutLogsAndLeavesTheSceneEmpty) {
    auto folder = world().dataDir() / "maps";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Register and LoadScene run. Its size holds one number, which the log must name as
    // "ground.size".
    std::ofstream(folder / "Map_Broken.json") << R"({"ground": {"size": [10]}})";
    MapScenes::Register(world().resources(), folder);
    world().LoadScene("Map_Broken");
    Step();
    EXPECT_EQ(world().activeSceneName(), "Map_Broken");
    EXPECT_FALSE(world().Find("Terrain"));
    bool logged = false;
    // Both fragments must stand in the same log line, tying the bad field to its map.
    for (const auto& l : log().lines())
        if (l.text.find("Map scene Map_Broken") != std::string::npos &&
            l.text.find("ground.size") != std::string::npos)
            logged = true;
    EXPECT_TRUE(logged);
}

}  // namespace
