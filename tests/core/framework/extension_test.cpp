/*
 * Checks the Extension helpers in a stepped test world: child lookup, delayed calls, object pools,
 * random numbers, texts and records. A pool is two lists under one key, listGameObjectPool for
 * idle objects and listGameObjectReleased for those handed out. GetGameObjectInPool and
 * ReturnGameObjectToPool move an object from one to the other, and a hand-out can carry a time
 * after which it returns by itself. Waits, timed returns and destruction take effect as frames
 * pass, so the tests call Step or RunFor before looking at the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/framework/Extension.h"
#include "platform/engine/Culture.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class ExtensionTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        world().resources().RegisterTemplate("Bullet", [](World& w) {
            GameObject* g = w.CreateGameObject("Bullet");
            // A scale other than 1 lets the tests tell a kept template scale from one that was set
            // by the call.
            g->transform()->set_localScale({3, 3, 3});
            w.CreateGameObject("Trail", g);
            return g;
        });
    }
    Extension& ext() { return *Extension::Instance(); }
};

TEST_F(ExtensionTest, TheUtilityObjectExistsFromTheStartAndIsKept) {
    ASSERT_NE(Extension::Instance(), nullptr);
    EXPECT_EQ(Extension::Instance()->gameObject()->sceneId(), kPersistentScene);
}

TEST_F(ExtensionTest, GetChildByNameWithAndWithoutParent) {
    GameObject* root = world().CreateGameObject("Main");
    GameObject* hidden = world().CreateGameObject("Hidden", root);
    world().CreateGameObject("Deep", hidden);
    hidden->SetActive(false);
    EXPECT_EQ(Extension::GetChildByName(root, "Main"), root);  // the parent itself counts
    // Below a given parent, inactive objects are searched too. Without a parent, the same object
    // is found only when the third argument is true.
    EXPECT_NE(Extension::GetChildByName(root, "Deep"), nullptr);
    EXPECT_EQ(Extension::GetChildByName(nullptr, "Deep"), nullptr);
    EXPECT_NE(Extension::GetChildByName(nullptr, "Deep", true), nullptr);
    EXPECT_EQ(Extension::GetChildByName(root, "None"), nullptr);
}

TEST_F(ExtensionTest, AddChildPlacesUnderTheParentWithScaleRules) {
    GameObject* parent = world().CreateGameObject("List");
    parent->transform()->set_position({5, 0, 0});
    // A scale of -1 keeps the template's own 3. The local position is zero, so the copy sits at
    // the parent's place.
    GameObject* a = Extension::AddChild(parent, world().LoadTemplate("Bullet"), -1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->parent(), parent);
    EXPECT_EQ(a->transform()->localScale(), Vector3(3, 3, 3));
    EXPECT_EQ(a->transform()->localPosition(), Vector3(0, 0, 0));
    GameObject* spot = world().CreateGameObject("Spot");
    spot->transform()->set_position({1, 2, 3});
    // Without a parent the copy takes its position from the given transform, and the positive
    // scale replaces the template's 3 on each axis.
    GameObject* b = Extension::AddChild(nullptr, world().LoadTemplate("Bullet"), 2, spot->transform());
    EXPECT_EQ(b->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(b->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(Extension::AddChild(parent, nullptr), nullptr);
}

TEST_F(ExtensionTest, ClearAllChildsTakesEffectAtTheEndOfTheFrame) {
    GameObject* parent = world().CreateGameObject("P");
    world().CreateGameObject("a", parent);
    world().CreateGameObject("b", parent)->SetActive(false);
    Extension::ClearAllChilds(parent, false);
    // Both children, the inactive one included, are still counted until the frame ends, so code
    // that refills the parent in the same frame sees the old ones as well.
    EXPECT_EQ(parent->transform()->childCount(), 2);
    Step();
    EXPECT_EQ(parent->transform()->childCount(), 0);
}

TEST_F(ExtensionTest, WaitAndDoRunsInALaterFrameAndNeverAfterItsHostGoes) {
    int ran = 0;
    // Even a wait of zero does not call back at once; the action runs during the next frame.
    Extension::WaitAndDo(0, [&] { ++ran; });
    EXPECT_EQ(ran, 0);
    Step();
    EXPECT_EQ(ran, 1);

    GameObject* host = world().CreateGameObject("host");
    auto* c = host->AddComponent<Extension>();
    // The third argument makes c the host of the wait. Its object is destroyed before the second
    // is up, so the count stays at 1.
    Extension::WaitAndDo(
        1, [&] { ++ran; }, c);
    world().Destroy(host);
    RunFor(2);
    EXPECT_EQ(ran, 1);

    world().time().timeScale = 0;
    Extension::WaitAndDo(
        0.5f, [&] { ++ran; }, nullptr, true);
    // Adds 100 instead of 1, so the total shows which of the two waits has run.
    Extension::WaitAndDo(0.5f, [&] { ran += 100; });
    RunFor(0.4f);
    EXPECT_EQ(ran, 1);
    RunFor(0.2f);
    EXPECT_EQ(ran, 2);  // the real-time one only; the game-time one is frozen
}

TEST_F(ExtensionTest, LongRealTimeWaitEndsOnTimeWhenFrameTimesRoundDown) {
    int ran = 0;
    Extension::WaitAndDo(
        100, [&] { ++ran; }, nullptr, true);
    // 4999 frames make about 99.98 s, just short of the wait. The 5000th must end it, although
    // 5000 x 0.02f is about 99.999998: a bare comparison with 100 would run one frame late.
    Step(4999, 0.02f);  // 0.02f is a little under 0.02
    EXPECT_EQ(ran, 0);
    Step(1, 0.02f);
    EXPECT_EQ(ran, 1);
}

TEST_F(ExtensionTest, PoolHandsOutLastInFirstOutAndReturns) {
    int created = 0;
    auto idle =
        ext().CreateGameObjectPool("b", "Bullet", 3, nullptr, {1, 0, 0}, -1, [&](GameObject*) { ++created; });
    ASSERT_EQ(idle.size(), 3u);
    EXPECT_EQ(created, 3);
    EXPECT_FALSE(idle[0]->activeSelf());
    // The returned vector keeps creation order while hand-outs take the last idle object first: 2,
    // 1, 0, then null once the pool is empty.
    EXPECT_EQ(ext().GetGameObjectInPool("b"), idle[2].get());
    EXPECT_EQ(ext().GetGameObjectInPool("b"), idle[1].get());
    EXPECT_EQ(ext().GetGameObjectInPool("b"), idle[0].get());
    EXPECT_EQ(ext().GetGameObjectInPool("b"), nullptr);
    EXPECT_EQ(ext().GetGameObjectInPool("unknown"), nullptr);
    EXPECT_TRUE(idle[1]->activeSelf());
    EXPECT_TRUE(ext().ReturnGameObjectToPool("b", idle[1].get()));
    EXPECT_FALSE(idle[1]->activeSelf());
    EXPECT_FALSE(ext().ReturnGameObjectToPool("unknown", idle[1].get()));
    EXPECT_FALSE(ext().ReturnGameObjectToPool("b", nullptr));
    // Three were handed out and one came back. The two refused returns, for an unknown key and for
    // null, changed nothing.
    EXPECT_EQ(ext().listGameObjectReleased["b"].size(), 2u);
}

TEST_F(ExtensionTest, PoolCreatedTwiceDropsTheFirstSetWithoutDestroyingIt) {
    auto first = ext().CreateGameObjectPool("k", world().LoadTemplate("Bullet"), 2);
    ext().CreateGameObjectPool("k", world().LoadTemplate("Bullet"), 1);
    Step();
    // Making a pool again under a used key replaces its list, but the objects of the first set
    // stay alive and are no longer reachable through the pool.
    EXPECT_TRUE(first[0]);
    EXPECT_EQ(ext().listGameObjectPool["k"].size(), 1u);
    ext().RemoveGameObjectInPool("k");
    EXPECT_EQ(ext().listGameObjectPool.count("k"), 0u);
    EXPECT_EQ(ext().listGameObjectReleased.count("k"), 0u);
}

// Owners that make and remove their pools in turn (zombies with their effects): a removed pool's objects
// go and its key reads as gone, and the next owner's pool starts with only its own objects.
TEST_F(ExtensionTest, PoolsRemovedAndMadeInTurnCarryNothingOver) {
    GameObject* handedOut = nullptr;
    for (int owner = 0; owner < 4; ++owner) {
        const std::string key = std::to_string(1000 + owner) + "Eff_BloodExplosion_1";
        // The size grows from 2 to 5 over the four rounds, so an object left from an earlier owner
        // would show in the counts.
        auto idle = ext().CreateGameObjectPool(key, "Bullet", 2 + owner);
        ASSERT_EQ(ext().listGameObjectPool[key].size(), size_t(2 + owner));
        EXPECT_TRUE(ext().listGameObjectReleased[key].empty());
        handedOut = ext().GetGameObjectInPool(key);
        // The last object is the one handed out. Below, idle.back() therefore stands for the
        // handed-out objects and idle.front() for those still idle.
        EXPECT_EQ(handedOut, idle.back().get());
        EXPECT_EQ(ext().listGameObjectReleased[key].size(), 1u);
        ext().RemoveGameObjectInPool(key);
        Step();
        EXPECT_FALSE(idle.front()) << "the idle objects go with their pool";
        EXPECT_FALSE(idle.back()) << "and so do the handed-out ones";
        // Asked with count, since indexing a standard map would create the very entry that has to
        // be absent.
        EXPECT_EQ(ext().listGameObjectPool.count(key), 0u);
        EXPECT_EQ(ext().listGameObjectReleased.count(key), 0u);
        EXPECT_EQ(ext().GetGameObjectInPool(key), nullptr);
    }
}

TEST_F(ExtensionTest, TimedReturnThenManualReturnNeverHoldsAnObjectTwice) {
    auto idle = ext().CreateGameObjectPool("t", "Bullet", 2);
    GameObject* go = ext().GetGameObjectInPool("t", 1.0f);
    int returned = 0;
    ext().ReturnGameObjectToPool("t", go);
    // The second return of the same object must not list it again: the pool holds 2, not 3. A
    // double entry could later hand one object to two users.
    ext().ReturnGameObjectToPool("t", go);
    EXPECT_EQ(ext().listGameObjectPool["t"].size(), 2u);
    // Handed out again before the first timed return is due: that return must not take it back.
    GameObject* again = ext().GetGameObjectInPool("t", 0, true, false, -1, [&](GameObject*) { ++returned; });
    EXPECT_EQ(again, go);
    // Runs past the first hand-out's 1.0 s. The object is out again under a second hand-out with
    // no timed return, so it must stay active and listed as released.
    RunFor(1.5f);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(ext().listGameObjectReleased["t"].size(), 1u);
}

TEST_F(ExtensionTest, ATimedReturnTakesBackOnlyItsOwnHandOutOverManyRounds) {
    // More objects out at once than the pool keeps room for, so hand-outs both reuse and make their notes.
    constexpr int kObjects = 100;
    auto idle = ext().CreateGameObjectPool("r", "Bullet", kObjects);
    // Takes every object of the pool; a time of 0 means that the hand-out has no timed return.
    auto handOutAll = [&](float timeToReturn) {
        std::vector<GameObject*> out;
        for (int i = 0; i < kObjects; ++i) out.push_back(ext().GetGameObjectInPool("r", timeToReturn));
        return out;
    };
    auto returnAll = [&](const std::vector<GameObject*>& out) {
        for (GameObject* go : out) ASSERT_TRUE(ext().ReturnGameObjectToPool("r", go));
    };
    for (int round = 0; round < 3; ++round) {
        returnAll(handOutAll(1.0f));  // returned by hand before their timed returns are due
        auto kept = handOutAll(0);    // handed out again with no timed return
        // Passes the 1.0 s of the first hand-outs, whose objects were returned by hand and are now
        // out again. None of those old timers may take them back.
        RunFor(1.2f);
        for (GameObject* go : kept) EXPECT_TRUE(go->activeSelf()) << "round " << round;
        EXPECT_EQ(ext().listGameObjectReleased["r"].size(), size_t(kObjects));
        returnAll(kept);
        // Here the timed returns are left to do their work: after 0.6 s all 100 objects must be
        // idle again without a return by hand.
        handOutAll(0.5f);
        RunFor(0.6f);
        EXPECT_EQ(ext().listGameObjectPool["r"].size(), size_t(kObjects)) << "round " << round;
        EXPECT_TRUE(ext().listGameObjectReleased["r"].empty()) << "round " << round;
    }
}

TEST_F(ExtensionTest, ObjectsDestroyedWhileHandedOutLeaveTheOtherTimedReturnsWorking) {
    auto live = ext().CreateGameObjectPool("live", "Bullet", 3);
    std::vector<GameObject*> out;
    for (int i = 0; i < 3; ++i) out.push_back(ext().GetGameObjectInPool("live", 1.0f));
    // Far more objects than are ever out at once go with their owner while handed out, never returned.
    for (int round = 0; round < 4; ++round) {
        // Each round makes the pool again under the same key, so 4 x 200 = 800 objects are
        // destroyed while handed out.
        ext().CreateGameObjectPool("doomed", "Bullet", 200);
        for (int i = 0; i < 200; ++i) world().Destroy(ext().GetGameObjectInPool("doomed"));
        Step();
    }
    // Together with the four steps above, this takes the live objects past their 1.0 s. Their
    // returns must still happen despite all the destroyed ones.
    RunFor(1.0f);
    for (GameObject* go : out) EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(ext().listGameObjectPool["live"].size(), 3u);
    EXPECT_TRUE(ext().listGameObjectReleased["live"].empty());
}

TEST_F(ExtensionTest, TimedReturnComesBackToTheOldParent) {
    GameObject* holder = world().CreateGameObject("Holder");
    ext().CreateGameObjectPool("u", "Bullet", 1, holder);
    int returned = 0;
    // The fourth argument, true, takes the object out from under its parent while it is in use,
    // and the scale of 2 replaces the template's 3. The callback runs when the timed return
    // happens.
    GameObject* go = ext().GetGameObjectInPool("u", 0.5f, true, true, 2, [&](GameObject*) { ++returned; });
    EXPECT_EQ(go->parent(), nullptr);
    EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 2));
    RunFor(0.6f);
    EXPECT_EQ(returned, 1);
    // The return puts the object back under the holder it had in the pool and deactivates it.
    EXPECT_EQ(go->parent(), holder);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(ExtensionTest, DestroyedIdleObjectDoesNotHideLiveOnes) {
    auto idle = ext().CreateGameObjectPool("d", "Bullet", 3);
    world().Destroy(idle[2].get());
    Step();
    // The destroyed object was next in line; it is skipped and the one before it is handed out,
    // instead of null.
    EXPECT_EQ(ext().GetGameObjectInPool("d"), idle[1].get());
    world().Destroy(idle[0].get());  // goes at the end of this frame: not handed out
    EXPECT_EQ(ext().GetGameObjectInPool("d"), nullptr);
}

TEST_F(ExtensionTest, PercentAndSystemRandom) {
    EXPECT_FALSE(Extension::GetPercent(0));
    EXPECT_FALSE(Extension::GetPercent(-5));
    EXPECT_TRUE(Extension::GetPercent(100));
    float prev = -1;
    bool allSame = true;
    for (int i = 0; i < 200; ++i) {
        float f = Extension::GetSystemRandomNumber(2.0f, 4.0f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LT(f, 4.0f);
        // The check on i leaves out the first draw, which has only the starting value -1 to be
        // compared with.
        if (i && f != prev) allSame = false;
        prev = f;
        // As with the floats, the upper bound is excluded, so the whole numbers drawn are 0, 1 or
        // 2.
        int n = Extension::GetSystemRandomNumber(0, 3);
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 3);
    }
    EXPECT_FALSE(allSame);  // no repeats within one tick, unlike a generator seeded per call
    // The system stream does not move the engine's draws.
    testsupport::TestWorld twin;
    Extension::GetSystemRandomNumber(0, 10);
    // The twin has made no draws, so an equal first value shows that none of the calls above moved
    // this world's engine sequence.
    int mine = world().random().Range(0, 1 << 30);
    EXPECT_EQ(twin->random().Range(0, 1 << 30), mine);
}

// Percent growth compounds, 100 x 1.1 x 1.1 = 121, while an amount is added each time, 10 + 3 x
// 1.5 = 14.5. Results have one decimal: 12.25 and 12.75 are exact in binary, so they are true ties
// and go to the even digit, 12.2 and 12.8.
TEST_F(ExtensionTest, IncreaseValuesGrowsByAmountOrByPercentRoundedHalfToEven) {
    struct Case {
        float val;
        int times;
        float inc;
        bool pct;
        float want;
    } cases[] = {
        {100, 2, 10, true, 121},     {100, 2, 10, false, 120},    {100, 0, 10, true, 100},
        {12.25f, 0, 0, true, 12.2f}, {12.75f, 0, 0, true, 12.8f}, {10, 3, 1.5f, false, 14.5f},
    };
    for (auto& c : cases) EXPECT_FLOAT_EQ(Extension::IncreaseValues(c.val, c.times, c.inc, c.pct), c.want);
}

TEST_F(ExtensionTest, DurationTexts) {
    // Units above the largest one shown are dropped, not carried into it: a full hour reads 00:00,
    // and 3725 s, which is 1 h 2 min 5 s, reads 02:05.
    EXPECT_EQ(Extension::ConvertSecondsToMinutes(3600), "00:00");
    EXPECT_EQ(Extension::ConvertSecondsToMinutes(3725), "02:05");
    EXPECT_EQ(Extension::ConvertSecondsToHours(86400), "00:00:00");
    EXPECT_EQ(Extension::ConvertSecondsToHours(90061), "01:01:01");
    // 90061 = 86400 + 3600 + 60 + 1, one of each unit. The worded form ends in the bare seconds,
    // without a unit.
    EXPECT_EQ(Extension::ConvertSecondsToDays(90061, false), "01:01:01:01");
    EXPECT_EQ(Extension::ConvertSecondsToDays(90061, true), "1 Days 1 Hours 1 Minutes 1");
}

TEST_F(ExtensionTest, DateTextsParseInvariantAndFormatWithTheDeviceCulture) {
    auto d = Extension::ConvertStringToDateTime("03/05/2026 14:02:07");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Hour(), 14);
    // Parsing is strict: days and months need two digits, and a trailing space is refused.
    EXPECT_FALSE(Extension::ConvertStringToDate("3/5/2026"));
    EXPECT_FALSE(Extension::ConvertStringToDate("03/05/2026 "));
    EXPECT_TRUE(Extension::ConvertStringToDate("03/05/2026"));
    EXPECT_EQ(Extension::ConvertDateTimeToString(*d), "03/05/2026 14:02:07");
    world().device().culture = "de-DE";
    // The device culture changes the separator here, while the fields keep the order they had in
    // the parsed text.
    EXPECT_EQ(Extension::ConvertDateToString(*d), "03.05.2026");
}

TEST_F(ExtensionTest, SerializeAndCloneGoThroughTheRecordMapping) {
    struct Row {
        std::string RewardID;
        int Quantity = 0;
        JSON_RECORD(Row, JSON_FIELD(RewardID, ToString), JSON_FIELD(Quantity))
    };
    Row r{"Gold", 5};
    EXPECT_EQ(Extension::SerializeObject(r), R"({"RewardID":"Gold","Quantity":5})");
    // Field names match without regard to case, and a missing Quantity is no error. An explicit
    // null for RewardID, below, makes the whole read fail.
    auto back = Extension::DeserializeObject<Row>(R"({"rewardid":"Gems"})");
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value().RewardID, "Gems");
    EXPECT_FALSE(Extension::DeserializeObject<Row>(R"({"RewardID":null})").ok());
    EXPECT_EQ(Extension::CloneObject(r).Quantity, 5);
}

}  // namespace
