/*
 * Follows a map from its JSON layout to agents walking on its navigation mesh. Parse turns the
 * text into a MapLayout, BuildMapObjects places the map's objects in the world and leaves a mesh
 * active, and agents plan their corners on that mesh and move as the world is stepped. Agents are
 * checked for their way, speed, position and turning. The mesh's point search is compared with
 * Detour's own, and the cache of built meshes is given damaged files. In these coordinates y
 * points up and the floor is centred on the origin, so a floor of 20 runs from -10 to 10.
 */
#include <gtest/gtest.h>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/World.h"
#include "platform/navigation/MapLayout.h"
#include "platform/navigation/MapObjects.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/Navigation.h"
#include "support/WorldTest.h"

namespace {

using engine::Vector3;
using navigation::MapLayout;

// A 20 x 20 floor with a wall across the middle that leaves lanes at both ends.
const char* kWallLayout = R"({
  "ground": {"size": [20, 20]},
  "obstacles": [{"name": "Wall", "center": [0, 2, 0], "size": [2, 4, 12]}],
  "points": {"CenterPoint": [0, 0, 0]}
})";

// A failed parse is recorded as a test failure and yields a default layout, so that an empty
// result is not dereferenced. The name ends up in error messages and is the default for pathGraph.
MapLayout Parse(const std::string& text, const std::string& name = "Map_Test") {
    std::string error;
    auto m = MapLayout::FromJson(text, name, &error);
    EXPECT_TRUE(m) << error;
    return m ? *m : MapLayout{};
}

// The mesh lies up to one voxel (0.2) above the ground it was built from; compare across the ground.
float FlatDistance(Vector3 a, Vector3 b) {
    // Both vectors are copies, so clearing their heights does not touch the caller's values.
    a.y = b.y = 0;
    return Vector3::Distance(a, b);
}

// Half of the wall's 2 by 12 footprint, ignoring height. The bounds are strict, so a point exactly
// on a face counts as outside.
bool InsideWall(Vector3 p) {
    return std::abs(p.x) < 1.0f && std::abs(p.z) < 6.0f;
}

TEST(MapLayoutTest, ReadsAFileAndNamesWhatIsWrongInABadOne) {
    MapLayout m = Parse(kWallLayout);
    EXPECT_EQ(m.groundWidth, 20);
    ASSERT_EQ(m.obstacles.size(), 1u);
    EXPECT_EQ(m.obstacles[0].name, "Wall");
    EXPECT_EQ(m.pathGraph, "Map_Test");  // defaults to the map's own name
    ASSERT_TRUE(m.FindPoint("CenterPoint"));
    EXPECT_FALSE(m.FindPoint("UICamera"));
    // The layout has no "agent" entry, so this is the default radius.
    EXPECT_EQ(m.agent.radius, 0.5f);

    // Each text has something wrong with it, and says is a fragment the error must contain to
    // point at the culprit.
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {
        {"[1]", "not a JSON object"},
        {"{", "not a JSON object"},
        {"{}", "\"ground\""},
        {R"({"ground": {"size": [0, 5]}})", "above 0"},
        {R"({"ground": {"size": [5]}})", "ground.size"},
        {R"({"ground": {"size": [5, 5]}, "obstacles": [{"center": [0, 0, 0], "size": [1, -1, 1]}]})",
         "obstacle 0"},
        {R"({"ground": {"size": [5, 5]}, "obstacles": [{"size": [1, 1, 1]}]})", "center"},
        {R"({"ground": {"size": [5, 5]}, "points": {"CenterPoint": [0, null, 0]}})", "CenterPoint"},
        {R"({"ground": {"size": [5, 5]}, "pathGraph": 3})", "pathGraph"},
        {R"({"ground": {"size": [5, 5]}, "agent": {"radius": "big"}})", "agent.radius"},
        {R"({"ground": {"size": [5, 5]}, "sceneValues": {"isAutoNavigateToLogin": 1}})",
         "isAutoNavigateToLogin"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(MapLayout::FromJson(c.text, "Map_Bad", &error)) << c.text;
        // The map's name must be in the message too, so that a bad file can be told from the
        // others.
        EXPECT_NE(error.find("Map_Bad"), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
    }
}

class NavigationTest : public testsupport::WorldTest {
protected:
    // ASSERT_TRUE needs a function returning void, and its failure leaves this helper rather than
    // the test that called it.
    void SetUpMap(const std::string& text = kWallLayout) {
        layout = Parse(text);
        navigation::BuildMapObjects(world(), layout, text);
        ASSERT_TRUE(navigation::Navigation::Of(world()).activeMesh());
    }
    // The position is set before the component is added, so the agent starts out at that place and
    // not at the origin.
    navigation::NavMeshAgent* MakeAgent(Vector3 at) {
        engine::GameObject* go = world().CreateGameObject("Agent");
        go->transform()->set_position(at);
        return go->AddComponent<navigation::NavMeshAgent>();
    }
    MapLayout layout;
};

TEST_F(NavigationTest, AnAgentWalksAroundAnObstacleAtItsSpeedAndTurnsTowardsItsWay) {
    SetUpMap();
    auto* agent = MakeAgent({-5, 0, 0});
    agent->speed = 4;
    Step();
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    EXPECT_GT(agent->corners().size(), 2u);  // the straight line crosses the wall
    float walked = 0;
    Vector3 last = agent->transform()->position();
    // The condition runs as the world is stepped, so it doubles as a check of the motion: never
    // inside the wall and never further than speed times frame time, with a little room for
    // rounding. An agent that has lost its path counts as arrived; the distance check after the
    // loop tells arrival from giving up.
    bool reached = RunUntil(
        [&] {
            Vector3 p = agent->transform()->position();
            EXPECT_FALSE(InsideWall(p)) << p.x << " " << p.z;
            EXPECT_LE(Vector3::Distance(p, last), agent->speed * testsupport::kFrameTime + 1e-3f);
            walked += Vector3::Distance(p, last);
            last = p;
            return !agent->hasPath();
        },
        600);
    ASSERT_TRUE(reached);
    EXPECT_LT(FlatDistance(agent->transform()->position(), {5, 0, 0}), 0.05f);
    // The tolerance leaves room for the mesh lying up to 0.2 above the ground.
    EXPECT_NEAR(agent->transform()->position().y, 0.0f, 0.25f);
    EXPECT_GT(walked, 12.0f);  // the way round is longer than the 10 units across
    // It faced the way it went: the last leg heads towards +x.
    EXPECT_GT(agent->transform()->forward().x, 0.0f);
}

TEST_F(NavigationTest, AGoalAskedAgainWalksAsAFreshAskAndFollowsTheGoalAndTheMesh) {
    SetUpMap();
    auto mesh = navigation::Navigation::Of(world()).activeMesh();
    auto* agent = MakeAgent({-5, 0, 0});
    Step();
    const Vector3 goal{5, 0, 0};
    ASSERT_TRUE(agent->SetDestination(goal));
    Step(20);
    ASSERT_TRUE(agent->SetDestination(goal));  // asked again on the way, as a walker does
    // After 20 frames the agent has left its start, so the corners must match a path planned from
    // where it is now, not the remains of the first one.
    EXPECT_EQ(agent->corners(), mesh->FindPath(agent->nextPosition(), goal));
    EXPECT_GT(agent->corners().size(), 2u);

    ASSERT_TRUE(agent->SetDestination({5, 0, 8}));  // another goal
    EXPECT_LT(FlatDistance(agent->destination(), {5, 0, 8}), 0.05f);

    // The same goal on another mesh (no wall) is taken to that mesh: the way is straight.
    std::string error;
    auto open = navigation::NavMesh::Build(Parse(R"({"ground": {"size": [20, 20]}})"), &error);
    ASSERT_TRUE(open) << error;
    // The agent is not told of the new mesh; asking for the same goal again must notice it and
    // plan anew.
    navigation::Navigation::Of(world()).SetActiveMesh(open);
    ASSERT_TRUE(agent->SetDestination({5, 0, 8}));
    EXPECT_EQ(agent->corners(), open->FindPath(agent->nextPosition(), {5, 0, 8}));
    // Two corners are just the start and the end, a straight line.
    EXPECT_EQ(agent->corners().size(), 2u);
    EXPECT_LT(FlatDistance(agent->destination(), {5, 0, 8}), 0.05f);
}

TEST_F(NavigationTest, ADirectMoveStaysOnTheMeshAndADisabledOrStoppedAgentStandsStill) {
    SetUpMap();
    auto* agent = MakeAgent({-5, 0, 0});
    Step();
    agent->Move({-50, 0, 0});  // far past the edge of the floor
    Vector3 p = agent->transform()->position();
    // Move takes an offset: -5 and -50 would give -55, but the floor ends at -10.
    EXPECT_GE(p.x, -10.0f);
    EXPECT_NEAR(p.y, 0.0f, 0.3f);
    agent->Move({30, 0, 0});  // into the wall
    // Another 30 along x would carry the agent past the wall's band from -1 to 1; wherever it
    // stops, that must not be inside.
    EXPECT_FALSE(InsideWall(agent->transform()->position()));

    // This goal can be reached, so standing still is due to isStopped and not to a missing path.
    ASSERT_TRUE(agent->SetDestination({-5, 0, 8}));
    agent->isStopped = true;
    Vector3 before = agent->transform()->position();
    Step(10);
    EXPECT_EQ(agent->transform()->position(), before);
    // Cleared before the agent is disabled, so that the second wait tests the disabled state
    // alone.
    agent->isStopped = false;
    agent->set_enabled(false);
    Step(10);
    EXPECT_EQ(agent->transform()->position(), before);
}

TEST_F(NavigationTest, AnAgentSwitchedOnTakesItsObjectsPositionAndAStreamedCopyKeepsItsTransform) {
    SetUpMap();
    auto* agent = MakeAgent({-5, 0, 0});
    Step();
    agent->set_enabled(false);
    // The object is moved while the agent is off; switching it on must take over this place
    // instead of going on from the old one.
    agent->transform()->set_position({6, 0, 6});
    agent->set_enabled(true);
    EXPECT_LT(FlatDistance(agent->nextPosition(), {6, 0, 6}), 0.05f);
    ASSERT_TRUE(agent->SetDestination({6, 0, -6}));
    Step(5);
    EXPECT_LT(agent->transform()->position().z, 6.0f);  // it walks from where it was put

    auto* copy = MakeAgent({-6, 0, -6});
    // With updatePosition off the agent leaves the transform to others, even while it has a goal.
    copy->updatePosition = false;
    Step();
    ASSERT_TRUE(copy->SetDestination({-6, 0, 6}));
    copy->transform()->set_position({-7, 0, -7});  // the stream moves it
    Step(10);
    EXPECT_EQ(copy->transform()->position(), Vector3(-7, 0, -7));
    // The agent's own position equals the transform exactly, height included, so it has followed
    // the stream rather than its path.
    EXPECT_EQ(copy->nextPosition(), Vector3(-7, 0, -7));
}

TEST_F(NavigationTest, TheMapObjectsCarryTheirTagsLayersAndColliders) {
    SetUpMap();
    engine::GameObject* terrain = world().Find("Terrain");
    ASSERT_TRUE(terrain);
    EXPECT_TRUE(terrain->CompareTag("Terrain"));
    engine::GameObject* wall = world().Find("Wall");
    ASSERT_TRUE(wall);
    EXPECT_TRUE(wall->CompareTag("Environment"));
    // The layer is looked up by name, so the test does not depend on its number.
    EXPECT_EQ(wall->layer(), engine::Layers::NameToLayer("Environment"));
    EXPECT_TRUE(world().Find("CenterPoint"));
}

// Counts how often a transform reports a change, whatever the flag says.
class MoveCountingWatcher : public engine::TransformWatcher {
public:
    void OnTransformMoved(bool) override { ++moves; }
    int moves = 0;
};

// Bits instead of ==, so that a difference in the last digit or between 0.0 and -0.0 does not slip
// through.
std::array<std::uint32_t, 4> RotationBits(engine::Quaternion q) {
    return {std::bit_cast<std::uint32_t>(q.x), std::bit_cast<std::uint32_t>(q.y),
            std::bit_cast<std::uint32_t>(q.z), std::bit_cast<std::uint32_t>(q.w)};
}

// Each frame's turn is, to the bit, the rotation facing the way walked turned from the current one by at
// most the turning speed's step, set as any rotation is set; and the transform's watchers hear of it only
// when it changed. Speeds (0 for a bot that is shooting), frame times and outside turns change under way.
TEST_F(NavigationTest, AnAgentsTurnIsThePlainTurnToTheBitAsARootAndAsAChild) {
    SetUpMap();
    engine::GameObject* holder = world().CreateGameObject("Holder");
    holder->transform()->set_position({0.5f, 0, 0.25f});
    // The holder is shifted and turned, so for the child local and world values differ and a
    // mix-up of the two shows.
    holder->transform()->set_rotation(engine::Quaternion::Euler(0, 30, 0));
    struct Walker {
        navigation::NavMeshAgent* agent;
        engine::Transform* plain;  // turned by the plain formulas
        MoveCountingWatcher heard;
        int moves = 0;  // the changes of its pose so far: each one is heard once
        Vector3 goal;
    };
    // Held by pointer because the transform keeps the address of heard, which must not move when
    // the vector grows.
    std::vector<std::unique_ptr<Walker>> walkers;
    for (engine::Transform* parent : {static_cast<engine::Transform*>(nullptr), holder->transform()}) {
        auto w = std::make_unique<Walker>();
        engine::GameObject* go = world().CreateGameObject("Agent");
        go->transform()->SetParent(parent);
        go->transform()->set_position({-5, 0, 1});
        w->agent = go->AddComponent<navigation::NavMeshAgent>();
        // The plain transform gets the same parent as the agent, which makes their local rotations
        // comparable.
        w->plain = world().CreateGameObject("Plain")->transform();
        w->plain->SetParent(parent);
        // Added after the agent has been placed, so the placing itself is not counted.
        w->agent->transform()->AddWatcher(&w->heard);
        w->goal = {5, 0, 0};
        walkers.push_back(std::move(w));
    }
    Step();
    const float speeds[] = {0, 120, 0, 1000, 0, 45, 360};
    const float frameTimes[] = {testsupport::kFrameTime, 1.0f / 30, testsupport::kFrameTime, 0.013f};
    int turnedFrames = 0, heldFrames = 0;
    for (int frame = 0; frame < 900; ++frame) {
        // Speeds change every 17 frames and frame times every 23, so the changes drift against
        // each other and many pairs come up. Frame 25, for example, has speed 120 and a frame time
        // of 1/30.
        const float speed = speeds[(frame / 17) % std::size(speeds)];
        const float dt = frameTimes[(frame / 23) % std::size(frameTimes)];
        for (auto& w : walkers) {
            w->agent->angularSpeed = speed;
            // A new goal on the other side of the wall is set on arrival, and every 150 frames
            // even in the middle of a path.
            if (!w->agent->hasPath() || frame % 150 == 0) {
                w->goal = w->goal.x > 0 ? Vector3{-5, 0, 3} : Vector3{5, 0, -2};
                ASSERT_TRUE(w->agent->SetDestination(w->goal));
            }
            if (frame % 61 == 60) {  // someone else turns it
                const auto q = engine::Quaternion::Euler(0, static_cast<float>(frame % 360), 0);
                // The outside turn goes to both transforms, so they stay equal, and the expected
                // count is then taken from the watcher.
                w->agent->transform()->set_rotation(q);
                w->plain->set_rotation(q);
                w->moves = w->heard.moves;  // not the turn under test
            }
        }
        std::vector<Vector3> before, placedBefore;
        for (auto& w : walkers) {
            // Noted after the outside turns and just before the step, so the differences
            // afterwards come from that step alone.
            before.push_back(w->agent->nextPosition());
            placedBefore.push_back(w->agent->transform()->localPosition());
        }
        Step(1, dt);
        for (size_t i = 0; i < walkers.size(); ++i) {
            Walker& w = *walkers[i];
            Vector3 direction = w.agent->nextPosition() - before[i];
            // Without the height the agent turns about the upright axis only and does not tilt
            // with the mesh.
            direction.y = 0;
            const auto was = w.plain->localRotation();
            // The squared length 1e-8 means 0.0001 units walked; anything shorter gives no
            // reliable direction and the rotation is held.
            if (direction.sqrMagnitude() >= 1e-8f) {
                const auto look = engine::Quaternion::LookRotation(direction.normalized());
                // The turn is capped at speed times frame time: 120 over 1/30 allows 4, and speed
                // 0 allows none.
                w.plain->set_rotation(
                    engine::Quaternion::RotateTowards(w.plain->rotation(), look, speed * dt));
            }
            ASSERT_EQ(RotationBits(w.agent->transform()->localRotation()),
                      RotationBits(w.plain->localRotation()))
                << "walker " << i << " frame " << frame;
            const bool turned = !(was == w.plain->localRotation());
            // Turning and walking are reported separately, so a frame that does both adds 2 and
            // one that does neither adds nothing.
            w.moves += (turned ? 1 : 0) + (placedBefore[i] == w.agent->transform()->localPosition() ? 0 : 1);
            ASSERT_EQ(w.heard.moves, w.moves) << "walker " << i << " frame " << frame;
            (turned ? turnedFrames : heldFrames)++;
        }
    }
    // Guards against an empty test: of the 1800 walker frames, a fair share must turn and a fair
    // share must hold.
    EXPECT_GT(turnedFrames, 100);
    EXPECT_GT(heldFrames, 100);
}

// Points are taken to the mesh exactly as Detour's search over the whole reach would take them: on the floor,
// on polygon edges and corners, beside and on top of obstacles, above and below the floor, and off the mesh.
TEST(NavMeshTest, APointIsTakenToTheSamePolygonAndPointAsByTheWideSearch) {
    const char* layouts[] = {kWallLayout, R"({
      "ground": {"size": [24, 16]},
      "obstacles": [{"name": "A", "center": [-6, 1, 2], "size": [3, 2, 3]},
                    {"name": "B", "center": [4, 1, -3], "size": [1, 2, 7]},
                    {"name": "C", "center": [6, 0.5, 5], "size": [4, 1, 1]}],
      "points": {}
    })"};
    for (const char* text : layouts) {
        std::string error;
        auto mesh = navigation::NavMesh::Build(Parse(text), &error);
        ASSERT_TRUE(mesh) << error;
        const auto& bytes = mesh->bytes();
        // DT_TILE_FREE_DATA hands the buffer to the Detour mesh, which frees it with Detour's
        // allocator. It therefore has to come from dtAlloc and be a copy, since the original bytes
        // belong to mesh.
        auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(bytes.size()), DT_ALLOC_PERM));
        std::memcpy(data, bytes.data(), bytes.size());
        std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> detour(dtAllocNavMesh(), dtFreeNavMesh);
        ASSERT_TRUE(dtStatusSucceed(detour->init(data, static_cast<int>(bytes.size()), DT_TILE_FREE_DATA)));
        // Declared after detour, so it is destroyed first; the query keeps a pointer to the mesh
        // it was set up with.
        std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query(dtAllocNavMeshQuery(),
                                                                         dtFreeNavMeshQuery);
        ASSERT_TRUE(dtStatusSucceed(query->init(detour.get(), 256)));
        // Every polygon corner, and a grid that runs past the floor's edge.
        std::vector<Vector3> points;
        // The const reference selects the const overload of getTile.
        const dtMeshTile* tile = static_cast<const dtNavMesh&>(*detour).getTile(0);
        for (int v = 0; v < tile->header->vertCount; ++v)
            points.push_back({tile->verts[v * 3], tile->verts[v * 3 + 1], tile->verts[v * 3 + 2]});
        // The grid passes the floor's edges, and the heights run from far below to above the
        // obstacles. At -9 a point lies deeper than the vertical reach of 8, so nothing is found
        // there.
        for (float x = -16; x <= 16; x += 0.35f)
            for (float z = -12; z <= 12; z += 0.45f)
                for (float y : {-9.0f, -0.5f, 0.0f, 0.1f, 0.2f, 0.9f, 2.2f, 5.0f})
                    points.push_back({x, y, z});
        // These are half sizes: the search reaches 4 to each side and 8 up and down from the
        // point.
        const float extents[3] = {4.0f, 8.0f, 4.0f};
        dtQueryFilter filter;
        int found = 0;
        for (Vector3 p : points) {
            dtPolyRef ref = 0;
            Vector3 wide;
            ASSERT_TRUE(dtStatusSucceed(query->findNearestPoly(&p.x, extents, &filter, &ref, &wide.x)));
            auto spot = mesh->NearestSpot(p);
            // Both searches must also agree that nothing is in reach; such a point has no polygon
            // or position to compare.
            ASSERT_EQ(spot.has_value(), ref != 0) << p.x << " " << p.y << " " << p.z;
            if (!spot) continue;
            ++found;
            // References can be compared directly because both meshes come from the same bytes.
            EXPECT_EQ(spot->polygon, ref) << p.x << " " << p.y << " " << p.z;
            EXPECT_EQ(std::memcmp(&spot->point, &wide, sizeof wide), 0) << p.x << " " << p.y << " " << p.z;
        }
        EXPECT_GT(found, 0);
        EXPECT_LT(found, static_cast<int>(points.size()));  // some points are out of reach
    }
}

TEST(NavigationCacheTest, AMapIsBuiltOnceAndABrokenCachedCopyIsBuiltAgainWithAWarning) {
    // The process id keeps test runs going on at the same time out of each other's folder, and
    // removing it first makes round 0 start without a cache.
    auto dir = std::filesystem::temp_directory_path() / ("navcache-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    MapLayout layout = Parse(kWallLayout);
    std::filesystem::path cached;
    // Rounds: built; read back; a file that is no mesh; a mesh cut short; a mesh with one byte changed.
    for (int round = 0; round < 5; ++round) {
        engine::WorldSettings s;
        s.dataDir = dir;
        // A new world each round starts with a build count of zero and has to get the mesh from
        // the disk or build it.
        engine::World world(s);
        engine::WorldScope scope(world);
        auto& nav = navigation::Navigation::Of(world);
        cached = nav.CachePathFor(layout, kWallLayout);
        EXPECT_EQ(cached.parent_path(), world.dataDir() / "NavMeshCache");
        if (round == 2) std::ofstream(cached, std::ios::trunc) << "not a mesh";
        if (round >= 3) {
            auto size = std::filesystem::file_size(cached);
            if (round == 3) std::filesystem::resize_file(cached, size - 100);
            if (round == 4) {
                // Opened for reading and writing without trunc, so the rest of the file stays as
                // it was.
                std::fstream f(cached, std::ios::in | std::ios::out | std::ios::binary);
                f.seekg(static_cast<std::streamoff>(size / 2));
                char c = static_cast<char>(f.get());
                // get() has moved on by one byte, and a stream needs a seek between reading and
                // writing anyway.
                f.seekp(static_cast<std::streamoff>(size / 2));
                // The complement differs from any byte value, so the file is certain to change.
                f.put(static_cast<char>(~c));
            }
        }
        // Counted just before the call, so that the difference holds what MeshFor printed and
        // nothing from the world's start.
        size_t lines = world.console().lines().size();
        auto mesh = nav.MeshFor(layout, kWallLayout);
        ASSERT_TRUE(mesh);
        // Round 0 finds no file and builds, round 1 reads that file, and rounds 2 to 4 reject
        // theirs and build again. Each rebuild also restores the file that the next round damages.
        EXPECT_EQ(nav.buildCount(), round == 1 ? 0 : 1) << round;
        // A missing file is normal and prints nothing; a damaged one gives exactly one line.
        EXPECT_EQ(world.console().lines().size() - lines, round >= 2 ? 1u : 0u) << round;
        EXPECT_TRUE(std::filesystem::exists(cached));
        EXPECT_TRUE(mesh->ClosestPoint({3, 0, 3}));
        // A changed layout is another cache entry.
        EXPECT_NE(nav.CachePathFor(layout, std::string(kWallLayout) + " "), cached);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
