// The top view's reading of a zombie match through its battle: living zombies by kind, dead and sinking ones
// as down, and the zombies' projectiles and falling rocks as marks at their height.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/arena/MatchView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/WorldTest.h"
#include "zombie/ZombieController.h"
#include "zombie/ZombieKinds.h"
#include "zombie/ZombieMatchController.h"

namespace {

using arena::MatchView;
using Paint = MatchView::Paint;

// Builds a zombie match in a test world and checks what MatchView::Read makes of it. The helpers
// place zombies and projectiles, the test destroys some of them and reads the view once, and Count
// then looks for marks by paint and ground position. Living zombies are expected in the view's
// zombies, dead ones and projectiles among its marks.
class MatchViewZombiesTest : public testsupport::WorldTest {
protected:
    void SetUp() override { world().CreateGameObject("ZombieMatch")->AddComponent<ZombieMatchController>(); }
    ZombieController* Zombie(const std::string& id, engine::Vector3 at, bool dead) {
        engine::GameObject* go = world().CreateGameObject(id);
        go->transform()->set_position(at);
        auto* z = go->AddComponent<ZombieController>();
        z->data->ID = id;
        z->data->MaxHealth = 100;
        // Health and the dead flag are set together so that they never disagree.
        z->data->CurrentHealth = dead ? 0 : 60;
        z->status.dead = dead;
        return z;
    }
    // Null when the projectile could not be built, so callers assert on it before going on.
    engine::GameObject* Projectile(engine::Vector3 at) {
        engine::GameObject* go = ZombieKinds::BuildProjectile(world(), {{"speed", 10.0}});
        if (go) go->transform()->set_position(at);
        return go;
    }
    // Height is left out, and x and z are compared exactly, so use positions a float holds
    // exactly, such as whole numbers.
    static int Count(const MatchView& view, Paint paint, float x, float z) {
        return static_cast<int>(std::count_if(
            view.marks.begin(), view.marks.end(),
            [&](const MatchView::Mark& m) { return m.paint == paint && m.x == x && m.z == z; }));
    }
};

TEST_F(MatchViewZombiesTest, LivingZombiesByKindDeadOnesDownAndProjectilesAsMarksAtTheirHeight) {
    Zombie("Zombie_03", {2, 0, 3}, false);
    Zombie("Zombie_01", {-4, -0.5f, 1}, true);  // dead, sinking into the ground
    ZombieController* gone = Zombie("Zombie_02", {6, 0, 6}, false);
    ASSERT_TRUE(Projectile({1, 2, -2}));
    engine::GameObject* spent = Projectile({5, 1, 5});
    ASSERT_TRUE(spent);
    // No step follows before the read, so the view must leave out destroyed objects within the
    // same frame.
    world().Destroy(gone->gameObject());
    world().Destroy(spent);

    const auto view = MatchView::Read(world());
    ASSERT_TRUE(view);
    ASSERT_EQ(1u, view->zombies.size()) << "one living zombie; the destroyed one is gone";
    EXPECT_EQ("Zombie_03", view->zombies[0].name);
    EXPECT_FLOAT_EQ(60, view->zombies[0].health);
    EXPECT_EQ(1, Count(*view, Paint::ZombieDown, -4, 1));
    // The living zombie must not be marked as down as well.
    EXPECT_EQ(0, Count(*view, Paint::ZombieDown, 2, 3));
    EXPECT_EQ(1, Count(*view, Paint::ZombieShot, 1, -2));
    EXPECT_EQ(0, Count(*view, Paint::ZombieShot, 5, 5)) << "a destroyed projectile";
    // Count ignores height, so it is checked here: the remaining projectile was placed at y = 2.
    for (const auto& m : view->marks) {
        if (m.paint == Paint::ZombieShot) {
            EXPECT_FLOAT_EQ(2, m.y) << "at its height";
        }
    }
}

}  // namespace
