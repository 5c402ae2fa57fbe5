/*
 * Follows the free-open countdown of the frags boxes, for guns in detail and for second weapons in
 * brief. A record stores the moment a box opens free; SetData turns it into a count of seconds
 * against the server's time, and a tick once a second lowers that count. A count above 0 is
 * waiting, 0 is due, and the next tick logs the due box and sets -1. A negative count is left
 * alone and still means free, unless the design table gives the box no free opening.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "ProgressionTest.h"
#include "progression/GunDataController.h"
#include "progression/SecondWeaponDataController.h"

namespace {

using progressiontest::Outcome;

constexpr const char* kFragsBoxTick = "TimeRemainingToOpenFragsBox";
// Logged on the step from 0 to -1, not on reaching 0. Counting this line shows whether the step
// was taken once or repeated.
constexpr const char* kGunDue = "GunDataController: the frags box \"GunFragsBoxID_01\" opens free";

class FragsBoxTest : public progressiontest::ProgressionTest {
protected:
    GunDataController* guns() { return GunDataController::Instance(); }

    // A gun record whose first box opens free at the given moment.
    void Load(const std::string& deadline) {
        // ListGun can stay empty because the boxes are built from the design table and need no
        // owned gun.
        const std::string record =
            R"({"EquippedGunID":"Gun_01","ListGun":[],"ListDateTimeToOpenFragsBoxFree":[)"
            R"({"FragsBoxID":"GunFragsBoxID_01","DateTimeToOpenFree":")" +
            deadline + R"("}]})";
        Login({{"Guns_2.0", record}});
        ASSERT_TRUE(Run([&](auto ok, auto fail) { guns()->GetAndSetData(ok, fail); }).completed);
    }

    // Looks the box up on each call, since a rebuild can replace the view and a kept pointer would
    // show old numbers. The id must be in the design table: the lookup gives null for others.
    int Remaining(const std::string& box = "GunFragsBoxID_01") {
        return guns()->GetFragsBoxDataByID(box)->TimeRemainingToFreeOpen;
    }

    // Whole countdown steps: the tick runs once a second.
    void Steps(int seconds) { RunFor(static_cast<float>(seconds), 0.25f); }
};

TEST_F(FragsBoxTest, AStoredMomentCountsDownToZeroThenMinusOneWithTheDotsCheckedThen) {
    Load(DeadlineIn(90));
    ASSERT_EQ(guns()->listFragsBox.size(), 2u);
    EXPECT_EQ(Remaining(), 90);
    EXPECT_TRUE(guns()->IsInvoking(kFragsBoxTick));
    EXPECT_EQ(guns()->GetFragsBoxDataByID("GunFragsBoxID_01")->DateTimeToOpenFree, DeadlineIn(90));
    // The second box has no entry but never opens free.
    EXPECT_EQ(Remaining("GunFragsBoxID_02"), 0);
    EXPECT_FALSE(guns()->IsCanOpenAnyFragsBox());

    Steps(1);
    EXPECT_EQ(Remaining(), 89);
    Steps(88);
    EXPECT_EQ(Remaining(), 1);
    // Cleared so that the checks below see only what the last two steps write: the first brings
    // the count to 0 in silence, the second logs and sets -1.
    log().Clear();
    Steps(1);
    EXPECT_EQ(Remaining(), 0);
    EXPECT_TRUE(guns()->IsCanOpenAnyFragsBox());
    EXPECT_FALSE(log().Contains(kGunDue));
    Steps(1);
    EXPECT_EQ(Remaining(), -1);
    EXPECT_EQ(log().Count(kGunDue), 1u);
    Steps(5);
    EXPECT_EQ(Remaining(), -1);
    EXPECT_EQ(log().Count(kGunDue), 1u);
}

TEST_F(FragsBoxTest, BoxesWithoutAMomentOrWithAPassedOneAreFree) {
    // The moment passed 30 seconds before the login, so the count starts at -30. The tick acts on
    // 0 and above, so it neither lowers this count nor logs the box.
    Load(DeadlineIn(-30));
    EXPECT_EQ(Remaining(), -30);
    EXPECT_TRUE(guns()->IsCanOpenAnyFragsBox());
    Steps(3);
    EXPECT_EQ(Remaining(), -30);  // left as it is
    EXPECT_EQ(Remaining("GunFragsBoxID_02"), -1);
    EXPECT_FALSE(log().Contains("opens free"));  // the first was never at 0, the second is never free

    // A box that never opens free stays closed whatever its count.
    guns()->baseData.fragsData.ListFragsBox.front()->TimeToFree = -1;
    // The first box's passed moment would make it free, but a TimeToFree of -1 outranks the count.
    guns()->SetData();
    EXPECT_FALSE(guns()->IsCanOpenAnyFragsBox());

    // A moment no culture reads opens free.
    guns()->dataOnServer.ListDateTimeToOpenFragsBoxFree.front().DateTimeToOpenFree = "soon";
    // A positive period is put back first; with -1 the box would stay closed whatever its text
    // said.
    guns()->baseData.fragsData.ListFragsBox.front()->TimeToFree = 3600;
    guns()->SetData();
    EXPECT_EQ(Remaining(), 0);
    EXPECT_TRUE(log().Contains("unreadable free-open time \"soon\" of the box \"GunFragsBoxID_01\""));
}

TEST_F(FragsBoxTest, EachRebuildCountsAnewFromTheStoredMomentAndNeverDoublesTheTick) {
    Load(DeadlineIn(90));
    Steps(10);
    EXPECT_EQ(Remaining(), 80);
    // The count starts over from the stored moment and the server's time, which the test has not
    // moved, so the 10 seconds ticked away come back.
    guns()->SetData();  // the server time is not advanced locally
    guns()->SetData();
    EXPECT_EQ(Remaining(), 90);
    // Two rebuilds must leave one tick running. With a second one, three seconds would take 90 to
    // 84 instead of 87.
    Steps(3);
    EXPECT_EQ(Remaining(), 87);
}

TEST_F(FragsBoxTest, OpeningADueBoxSetsTheNextFreeMomentFromTheServerTime) {
    Load(DeadlineIn(-5));
    // Moves the server's time away from the login, so that the next moment can be told apart:
    // counted from the login it would be 100 seconds too early, and from the old moment 105.
    now += std::chrono::seconds(100);
    guns()->SetDateTimeToOpenGunFragsBoxFree("GunFragsBoxID_01");
    ASSERT_TRUE(RunUntil([&] { return Remaining() == 3600; }));
    // The box's entry is replaced. Another one would leave two moments for one box.
    EXPECT_EQ(guns()->dataOnServer.ListDateTimeToOpenFragsBoxFree.size(), 1u);
    EXPECT_EQ(guns()->GetFragsBoxDataByID("GunFragsBoxID_01")->DateTimeToOpenFree, DeadlineIn(3600));
    RunFor(0.5f);
    const auto stored = nlohmann::json::parse(Stored("Guns_2.0").value_or("{}"));
    EXPECT_EQ(stored["ListDateTimeToOpenFragsBoxFree"][0]["DateTimeToOpenFree"], DeadlineIn(3600));

    // A box without an entry gets one; an id of no design box gets nothing.
    guns()->SetDateTimeToOpenGunFragsBoxFree("GunFragsBoxID_02");
    ASSERT_TRUE(RunUntil([&] { return guns()->dataOnServer.ListDateTimeToOpenFragsBoxFree.size() == 2; }));
    EXPECT_EQ(guns()->dataOnServer.ListDateTimeToOpenFragsBoxFree[1].FragsBoxID, "GunFragsBoxID_02");
    RunFor(0.5f);
    // Taken after the half second above, so that the save for the second box is already counted
    // and cannot pass for one caused by the unknown id.
    const size_t saves = Saves();
    guns()->SetDateTimeToOpenGunFragsBoxFree("NoSuchBox");
    RunFor(1);
    EXPECT_EQ(Saves(), saves);
    EXPECT_EQ(guns()->dataOnServer.ListDateTimeToOpenFragsBoxFree.size(), 2u);

    // Without the server time nothing is set.
    client().SetFault("GetTime", backend::Client::Fault::Fail());
    // Emptied so that an entry written despite the missing time would show. The save count must
    // not move either.
    guns()->dataOnServer.ListDateTimeToOpenFragsBoxFree.clear();
    guns()->SetDateTimeToOpenGunFragsBoxFree("GunFragsBoxID_01");
    RunFor(1);
    EXPECT_TRUE(guns()->dataOnServer.ListDateTimeToOpenFragsBoxFree.empty());
    EXPECT_EQ(Saves(), saves);
}

TEST_F(FragsBoxTest, TheContentsListEachFragsIdOnce) {
    Load(DeadlineIn(0));
    EXPECT_EQ(guns()->GetListFragsInGunFragsBox("GunFragsBoxID_01"),
              (std::vector<std::string>{"GunFrags_Gun_01", "GunFrags_Gun_02", "GunFrags_Gun_03",
                                        "GunFrags_Gun_04", "GunFrags_Gun_05"}));
    auto& table = guns()->baseData.fragsData.ListFragsBox.front()->RandomFragsData.ListRewardDetail;
    // Adding a vector's own element to it is allowed even when it has to grow. The repeated row
    // must not repeat the id in the contents.
    table.push_back(table.front());
    EXPECT_EQ(guns()->GetListFragsInGunFragsBox("GunFragsBoxID_01").size(), 5u);  // the view shares the table
    EXPECT_TRUE(guns()->GetListFragsInGunFragsBox("NoSuchBox").empty());
    EXPECT_EQ(guns()->GetFragsBoxDataByID("NoSuchBox"), nullptr);

    // Every box named in the sample tables gives frags of a weapon that exists.
    for (const auto& box : guns()->listFragsBox) {
        // A frags id is a prefix, an underscore and the weapon's id, so cutting after the first
        // underscore turns GunFrags_Gun_01 into Gun_01.
        for (const std::string& id : guns()->GetListFragsInGunFragsBox(box->ID))
            EXPECT_NE(guns()->GetBaseDataByID(id.substr(id.find('_') + 1), false), nullptr) << id;
    }
    SecondWeaponDataController* second = SecondWeaponDataController::Instance();
    ASSERT_TRUE(Run([&](auto ok, auto fail) { second->GetAndSetData(ok, fail); }).completed);
    ASSERT_EQ(second->listFragsBox.size(), 2u);
    for (const auto& box : second->listFragsBox) {
        for (const std::string& id : second->GetListFragsInSecondWeaponFragsBox(box->ID))
            EXPECT_NE(second->GetBaseDataByID(id.substr(id.find('_') + 1), false), nullptr) << id;
    }
}

TEST_F(FragsBoxTest, SecondWeaponBoxesCountDownTheSameWay) {
    Login();
    SecondWeaponDataController* second = SecondWeaponDataController::Instance();
    ASSERT_TRUE(Run([&](auto ok, auto fail) { second->GetAndSetData(ok, fail); }).completed);
    // The ticks change this view in place, so the pointer follows the count to -1. After the
    // opening below the box is looked up anew, because the views may have been rebuilt.
    const auto box = second->GetFragsBoxDataByID("SecondWeaponFragsBoxID_01");
    EXPECT_EQ(box->TimeRemainingToFreeOpen, 0);
    EXPECT_TRUE(second->IsCanOpenAnyFragsBox());
    // Slightly more than a second, enough for one tick and too short for two.
    RunFor(1.1f);
    EXPECT_EQ(box->TimeRemainingToFreeOpen, -1);
    EXPECT_TRUE(
        log().Contains("SecondWeaponDataController: the frags box \"SecondWeaponFragsBoxID_01\" opens free"));

    second->SetDateTimeToOpenSecondWeaponFragsBoxFree("SecondWeaponFragsBoxID_01");
    ASSERT_TRUE(RunUntil([&] {
        return second->GetFragsBoxDataByID("SecondWeaponFragsBoxID_01")->TimeRemainingToFreeOpen == 3600;
    }));
    EXPECT_FALSE(second->IsCanOpenAnyFragsBox());
    RunFor(0.5f);
    const auto stored = nlohmann::json::parse(Stored("SecondWeapons_2.0").value_or("{}"));
    EXPECT_EQ(stored["ListDateTimeToOpenFragsBoxFree"][0]["DateTimeToOpenFree"], DeadlineIn(3600));
}

}  // namespace
