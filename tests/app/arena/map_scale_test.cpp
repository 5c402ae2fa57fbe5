// The shipped PvP maps in proportion to the fighters: crossed in about a minute at the fighter's walking
// speed, spawn points out of each other's reach, and each path graph a half-unit grid that matches its
// layout's walls.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "combat/fighter/CharacterControllerInMatch.h"
#include "match/controller/MatchController.h"
#include "platform/engine/ResourceFiles.h"
#include "platform/navigation/MapLayout.h"
#include "platform/pathgraph/Graph.h"

namespace {

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A bullet's reach: a spawn point this far from another is out of its fire.
constexpr float kBulletReach = 21;
constexpr float kNodeSize = 0.5f;

TEST(MapScaleTest, EachPvpMapIsCrossedInAboutAMinuteAndHasSpawnPointsOutOfReachOfEachOther) {
    const std::filesystem::path resources = engine::DefaultResourceFolder();
    const std::string character =
        ReadFile(engine::InstallDataDir() / "title-data" / "CharacterBaseData.json");
    const size_t at = character.find("\"MoveSpeed\":");
    ASSERT_NE(at, std::string::npos);
    const float moveSpeed = std::stof(character.substr(at + 12));
    const float unitsPerSecond = moveSpeed * CharacterControllerInMatch::kMoveStepScale;

    for (const char* map : {"Map_City", "Map_Desert", "Map_Forest"}) {
        std::string error;
        const std::string text = ReadFile(resources / "maps" / (std::string(map) + ".json"));
        std::optional<navigation::MapLayout> layout = navigation::MapLayout::FromJson(text, map, &error);
        ASSERT_TRUE(layout) << map << ": " << error;
        for (float across : {layout->groundWidth, layout->groundDepth}) {
            const float seconds = across / unitsPerSecond;
            EXPECT_GE(seconds, 50) << map;
            EXPECT_LE(seconds, 65) << map;
        }

        std::optional<pathgraph::Graph> graph = pathgraph::Graph::FromJson(
            ReadFile(resources / "pathgraphs" / (std::string(map) + ".json")), &error);
        ASSERT_TRUE(graph) << map << ": " << error;
        ASSERT_GT(graph->nodeCount(), 1);
        EXPECT_FLOAT_EQ(graph->position(1).x - graph->position(0).x, kNodeSize) << map;
        // A node is open exactly when no wall stands on it.
        int wrong = 0;
        for (int i = 0; i < graph->nodeCount(); ++i) {
            const engine::Vector3 p = graph->position(i);
            bool inWall = false;
            for (const navigation::MapLayout::Box& b : layout->obstacles)
                inWall = inWall || (std::abs(p.x - b.center.x) <= b.size.x / 2 + 1e-3f &&
                                    std::abs(p.z - b.center.z) <= b.size.z / 2 + 1e-3f);
            wrong += graph->walkable(i) == inWall;
        }
        EXPECT_EQ(wrong, 0) << map;

        // The spawn points as the match takes them from the graph around the centre.
        const int start = graph->NearestNode({0, 0, 0});
        const std::vector<pathgraph::Graph::ReachedNode> nodes =
            graph->Reachable(start, MatchController::kSpawnPathCost);
        float farthest = 0;
        std::vector<engine::Vector3> spawns;
        for (int i = static_cast<int>(nodes.size()) - 1; i >= 0; i -= MatchController::kSpawnNodeStep)
            spawns.push_back(nodes[static_cast<size_t>(i)].position);
        for (const engine::Vector3& a : spawns)
            for (const engine::Vector3& b : spawns)
                farthest = std::max(farthest, std::hypot(a.x - b.x, a.z - b.z));
        EXPECT_GT(farthest, kBulletReach) << map << " has " << spawns.size() << " spawn points";
    }
}

}  // namespace
