/*
 * Covers the player's guns: the first play, the move from an older record, stats, prices,
 * payments, ratings and badges. The controller keeps a record, dataOnServer, and a design table,
 * baseData, and SetData builds one view per design gun from the two. The tests therefore write to
 * the record through Entry, call SetData and read the result through View. Changes made through
 * the controller's own methods are also compared with the stored text once the save has had time
 * to finish.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "ProgressionTest.h"
#include "core/framework/Master.h"
#include "core/ui/ConfirmAlertDialog.h"
#include "progression/CurrencyController.h"
#include "progression/GunDataController.h"

namespace {

using progressiontest::Outcome;
using ValueType = GunDataController::ValueType;

// Compared as a whole string, so the order of the fields and the absence of spaces count. Two
// tests also store it as the current record to start from.
constexpr const char* kFirstPlay =
    R"({"EquippedGunID":"Gun_01","ListGun":[)"
    R"({"GunID":"Gun_01","UpgradedTimes":[0,0,0,0],"BreakthroughTimes":0,"Frags":0,"IsUnlocked":true},)"
    R"({"GunID":"Gun_02","UpgradedTimes":[0,0,0,0],"BreakthroughTimes":0,"Frags":0,"IsUnlocked":true}],)"
    R"("ListDateTimeToOpenFragsBoxFree":[]})";

class GunTest : public progressiontest::ProgressionTest {
protected:
    GunDataController* guns() { return GunDataController::Instance(); }
    GunDataController::DataOnServer& data() { return guns()->dataOnServer; }

    // Hands the outcome back instead of asserting it, because some tests need the load to fail.
    Outcome Load(const std::map<std::string, std::string>& stored = {}) {
        Login(stored);
        return Run([&](auto ok, auto fail) { guns()->GetAndSetData(ok, fail); });
    }

    // The player's entry of a gun, made for the test when there is none.
    GunDataController::GunDataOnServer& Entry(const std::string& id) {
        for (auto& entry : data().ListGun)
            if (entry.GunID == id) return entry;
        // The reference holds only until the next new entry, since a growing list may move its
        // elements. The tests use it within one statement and call Entry again for the next.
        auto& entry = data().ListGun.emplace_back();
        entry.GunID = id;
        return entry;
    }

    // With false the lookup gives the view itself, not a copy, so a test must not write to it.
    // Call this again after SetData, as an earlier pointer can lead to an old view.
    std::shared_ptr<GunDataController::GunData> View(const std::string& id) {
        return guns()->GetGunDataByID(id, false);
    }

    // The currency has to be loaded before a balance is set, or the load would overwrite it. The
    // closing half second lets the requests started here end before a test counts saves.
    void SetGold(int gold) {
        ASSERT_TRUE(Run([&](auto ok, auto fail) {
                        CurrencyController::Instance()->GetAndSetData(ok, fail);
                    }).completed);
        CurrencyController::Instance()->set_Gold(gold);
        RunFor(0.5f);
    }

    // A missing record is parsed as JSON null, so it shows up as a failed comparison and not as a
    // parse error.
    static nlohmann::json Json(const std::optional<std::string>& text) {
        return nlohmann::json::parse(text.value_or("null"));
    }
};

TEST_F(GunTest, FirstPlayOwnsTheFirstTwoGunsAndSavesThemBeforeTheViews) {
    ASSERT_TRUE(Load().completed);
    EXPECT_EQ(Stored("Guns_2.0"), kFirstPlay);
    EXPECT_EQ(Saves(), 1u);  // no older record: nothing to move
    // Views come from the design table, so there are twelve although the record holds two guns.
    ASSERT_EQ(guns()->listGunData.size(), 12u);
    EXPECT_TRUE(guns()->isSetData);
    EXPECT_EQ(guns()->GetListGunDataBought().size(), 2u);
    EXPECT_EQ(guns()->GetListGunDataNotBought().front()->ID, "Gun_03");

    // A design gun without an entry: locked, nothing held, its Final its Base.
    const auto locked = View("Gun_12");
    EXPECT_FALSE(locked->IsUnlocked);
    EXPECT_EQ(locked->Frags, 0);
    EXPECT_EQ(locked->UpgradedTimes, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(locked->Damage.Final, 58);
    EXPECT_EQ(locked->Damage.Upgrade, 0);
    EXPECT_EQ(locked->Ability, "Exploding");
    EXPECT_EQ(*View("Gun_08")->OtherParameters, (std::vector<float>{50, 2}));
    // Compares the pointers and not the contents, unlike the check above.
    EXPECT_EQ(View("Gun_11")->OtherParameters, guns()->GetBaseDataByID("Gun_11", false)->OtherParameters);
}

TEST_F(GunTest, AFailedFirstPlaySaveEndsTheLoadWithoutViews) {
    client().SetFault("UpdateUserData", backend::Client::Fault::Fail());
    EXPECT_TRUE(Load().failed);
    // The first record is saved before the views are built, so a failed save leaves none of them
    // and isSetData stays false.
    EXPECT_TRUE(guns()->listGunData.empty());
    EXPECT_FALSE(guns()->isSetData);
}

TEST_F(GunTest, TheOlderRecordReplacesTheGunsAndIsRemovedOnceTheNewOneIsSaved) {
    // The current record differs from the older one in each gun it holds, so the result shows
    // which record a value was taken from.
    const std::string current =
        R"({"EquippedGunID":"Gun_01","ListGun":[{"GunID":"Gun_01","UpgradedTimes":[1,2,3,4],)"
        R"("BreakthroughTimes":2,"Frags":7,"IsUnlocked":true},{"GunID":"Gun_05","Frags":3}],)"
        R"("ListDateTimeToOpenFragsBoxFree":[{"FragsBoxID":"GunFragsBoxID_01","DateTimeToOpenFree":"x"}]})";
    ASSERT_TRUE(
        Load({{"Guns_2.0", current},
              {"Guns", R"({"EquippedGunID":"Gun_02","ListGun":[{"GunID":"Gun_02","UpgradedTimes":4}]})"}})
            .completed);
    RunFor(0.5f);
    // The older list replaces the newer one whole: Gun_01 and Gun_05 are gone, not merged. Its
    // single upgrade number 4 is spread over the four stats, the gun counts as unlocked, and the
    // free-open moments are kept because only the current record has them.
    const std::string moved =
        R"({"EquippedGunID":"Gun_02","ListGun":[{"GunID":"Gun_02","UpgradedTimes":[4,4,4,4],)"
        R"("BreakthroughTimes":0,"Frags":0,"IsUnlocked":true}],)"
        R"("ListDateTimeToOpenFragsBoxFree":[{"FragsBoxID":"GunFragsBoxID_01","DateTimeToOpenFree":"x"}]})";
    EXPECT_EQ(Stored("Guns_2.0"), moved);
    EXPECT_EQ(Stored("Guns"), std::nullopt);
    // Each upgrade adds 3 % of 34 = 1.02; four make 4.08, which is rounded to one decimal.
    EXPECT_EQ(View("Gun_02")->Damage.Upgrade, 4.1f);  // 3 % of 34, four times
    EXPECT_FALSE(View("Gun_01")->IsUnlocked);

    // An older record without guns: the new one is saved as it was, and the older one goes.
    WriteStored({{"Guns_2.0", kFirstPlay}, {"Guns", R"({"EquippedGunID":"Gun_09","ListGun":[]})"}});
    FetchAllAgain();
    ASSERT_TRUE(Run([&](auto ok, auto fail) { guns()->GetAndSetData(ok, fail); }).completed);
    // Not even the older EquippedGunID is taken over when its list of guns is empty.
    EXPECT_EQ(Stored("Guns_2.0"), kFirstPlay);
    EXPECT_EQ(Stored("Guns"), std::nullopt);
}

TEST_F(GunTest, AMoveThatCannotSaveOrRemoveEndsTheLoadAndRepeatsAtTheNextLogin) {
    const std::string old = R"({"EquippedGunID":"Gun_03","ListGun":[{"GunID":"Gun_03","UpgradedTimes":2}]})";
    Login({{"Guns_2.0", kFirstPlay}, {"Guns", old}});
    // Fails one update only, which is the save of the moved guns. The older record must survive
    // that, as it is still the sole copy of the data.
    client().SetFault("UpdateUserData", backend::Client::Fault::Fail().Times(1));
    EXPECT_TRUE(Run([&](auto ok, auto fail) { guns()->GetAndSetData(ok, fail); }).failed);
    EXPECT_EQ(Stored("Guns"), old);
    EXPECT_TRUE(log().Contains("GunDataController: the save of the older \"Guns\" failed"));

    // The save passes, the removal does not.
    int removals = 0;
    // Answers in the server's place. A returned failure is what the client gets, and nullopt lets
    // the request through.
    transport().intercept = [&](const backend::Request& r) -> std::optional<backend::Answer> {
        // The counter stands last in the condition, so it rises only for requests that remove
        // keys. The first removal fails, and the one at the next login passes.
        if (r.kind == "UpdateUserData" && r.body.ToText().find("KeysToRemove") != std::string::npos &&
            removals++ == 0)
            return backend::Answer::Failure("ServiceUnavailable", "down");
        return std::nullopt;
    };
    FetchAllAgain();
    // The new record is already saved here and only the removal fails. Both records now exist, and
    // the next load moves the guns again.
    EXPECT_TRUE(Run([&](auto ok, auto fail) { guns()->GetAndSetData(ok, fail); }).failed);
    EXPECT_EQ(Stored("Guns"), old);
    EXPECT_TRUE(log().Contains("GunDataController: the removal of the older \"Guns\" failed"));

    FetchAllAgain();
    ASSERT_TRUE(Run([&](auto ok, auto fail) { guns()->GetAndSetData(ok, fail); }).completed);
    EXPECT_EQ(Stored("Guns"), std::nullopt);
    EXPECT_EQ(data().EquippedGunID, "Gun_03");
    // Moving twice gives the same result as moving once, since the upgrades are replaced and not
    // added. That is what makes the repetition harmless.
    EXPECT_EQ(data().ListGun.at(0).UpgradedTimes, (std::vector<int>{2, 2, 2, 2}));
}

TEST_F(GunTest, StatsGrowLinearlyWithUpgradesAndBreakthroughs) {
    // The arguments are the base, the percent per upgrade, the upgrades done, the percent per
    // breakthrough and the breakthroughs done. Both shares are taken from the base: 30 * 3 % * 5 =
    // 4.5 and 30 * 4 % * 2 = 2.4, together 36.9.
    const auto detail = GunDataController::GetValueDetailUpgraded(30, 3, 5, 4, 2);
    EXPECT_EQ(detail.Base, 30);
    EXPECT_EQ(detail.Upgrade, 4.5f);
    EXPECT_EQ(detail.Breakthrough, 2.4f);
    EXPECT_EQ(detail.Final, 36.9f);

    ASSERT_TRUE(Load().completed);
    // The list has one count per stat, in the order of ValueType: index 0 is Damage and index 1 is
    // FireRate. Breakthroughs have a single count that raises all stats.
    Entry("Gun_01").UpgradedTimes = {5, 0, 0, 0};
    Entry("Gun_01").BreakthroughTimes = 2;
    guns()->SetData();
    const auto gun = View("Gun_01");
    EXPECT_EQ(gun->Damage.Final, 36.9f);
    EXPECT_EQ(gun->FireRate.Final, 81.6f);  // two breakthroughs of 1 % of 80
    // Not upgraded, so only the breakthroughs show: 75 plus two times 1 % of 75.
    EXPECT_EQ(gun->Accuracy.Final, 76.5f);
    EXPECT_EQ(gun->Critical.Breakthrough, 0.1f);
    EXPECT_EQ(GunDataController::GetValueDetail(ValueType::Critical, *gun), &gun->Critical);
    // The enum has four values, and a number beyond them gives null instead of a neighbouring
    // stat.
    EXPECT_EQ(GunDataController::GetValueDetail(static_cast<ValueType>(4), *gun), nullptr);

    // A stored list shorter than four counts the missing stats as not upgraded.
    Entry("Gun_01").UpgradedTimes = {2};
    guns()->SetData();
    EXPECT_EQ(View("Gun_01")->UpgradedTimes, (std::vector<int>{2, 0, 0, 0}));
    EXPECT_EQ(View("Gun_01")->Damage.Upgrade, 1.8f);
}

TEST_F(GunTest, UpgradePricesCompoundAndBreakthroughPricesGrowByOne) {
    ASSERT_TRUE(Load().completed);
    // Each price is 100 * 1.3 to the power of the upgrades done, cut to a whole number at the end.
    // Three upgrades give 219.7 and so 219; four give 285.61 and so 285. Cutting at each step
    // would give 284 there.
    const int upgradePrices[] = {100, 130, 169, 219, 285, 371};
    for (int done = 0; done < 6; ++done) {
        Entry("Gun_01").UpgradedTimes = {0, done, 0, 0};
        Entry("Gun_01").BreakthroughTimes = done;
        guns()->SetData();
        EXPECT_EQ(guns()->GetPriceForNextUpgrade("Gun_01", ValueType::FireRate), upgradePrices[done]) << done;
        // Each stat is priced by its own count, so the FireRate upgrades leave the Damage price at
        // 100.
        EXPECT_EQ(guns()->GetPriceForNextUpgrade("Gun_01", ValueType::Damage), 100);
        EXPECT_EQ(guns()->GetPriceBreakthrough("Gun_01"), 5 + done);
    }
    // An unknown gun has the price 0, which must not be read as free: the paying methods refuse
    // such an id.
    EXPECT_EQ(guns()->GetPriceForNextUpgrade("Gun_99", ValueType::Damage), 0);
    EXPECT_EQ(guns()->GetPriceBreakthrough("Gun_99"), 0);
}

TEST_F(GunTest, AnUpgradePaysGoldAtTheExactPriceAndNotOneLess) {
    ASSERT_TRUE(Load().completed);
    // Chosen so that the first upgrade at 100 leaves 129, exactly one less than the second one
    // costs.
    SetGold(229);
    const size_t saves = Saves();
    Outcome upgrade =
        Run([&](auto ok, auto fail) { guns()->UpgradeGun("Gun_01", ValueType::Damage, ok, fail); });
    EXPECT_TRUE(upgrade.completed);
    EXPECT_TRUE(log().Contains("UpgradeGun: Gun_01"));
    EXPECT_EQ(CurrencyController::Instance()->Gold(), 129);
    EXPECT_EQ(View("Gun_01")->UpgradedTimes, (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(View("Gun_01")->Damage.Final, 30.9f);
    RunFor(0.5f);
    EXPECT_EQ(Balance("GO"), 129);
    // One upgrade makes one save, although both the gold and the gun changed.
    EXPECT_EQ(Saves(), saves + 1);
    EXPECT_EQ(Json(Stored("Guns_2.0"))["ListGun"][0]["UpgradedTimes"], nlohmann::json({1, 0, 0, 0}));

    // The next one costs 130.
    upgrade = Run([&](auto ok, auto fail) { guns()->UpgradeGun("Gun_01", ValueType::Damage, ok, fail); });
    EXPECT_TRUE(upgrade.failed);
    EXPECT_EQ(CurrencyController::Instance()->Gold(), 129);
    EXPECT_EQ(View("Gun_01")->UpgradedTimes[0], 1);

    // A gun the design table lacks changes nothing and answers nothing.
    upgrade = Run([&](auto ok, auto fail) { guns()->UpgradeGun("Gun_99", ValueType::Damage, ok, fail); }, 10);
    // Neither completion is called for an unknown gun or stat, so the run ends undecided. A caller
    // that waits for an answer must not pass such a value.
    EXPECT_FALSE(upgrade.done());
    upgrade = Run(
        [&](auto ok, auto fail) { guns()->UpgradeGun("Gun_01", static_cast<ValueType>(7), ok, fail); }, 10);
    EXPECT_FALSE(upgrade.done());
    EXPECT_EQ(CurrencyController::Instance()->Gold(), 129);
}

TEST_F(GunTest, BreakthroughsAndPurchasesPayTheGunsOwnFrags) {
    ASSERT_TRUE(Load().completed);
    struct Case {
        const char* id;
        int frags;
        bool buy;  // else break through
        bool passes;
    };
    // Pairs of an exact payment and one that is a single frag short, once for a breakthrough and
    // once for a purchase. A paid action leaves 0 frags, and a refused one leaves the amount and
    // the gun as they were.
    const Case cases[] = {
        {"Gun_01", 5, false, true},   // the first breakthrough costs 5
        {"Gun_02", 4, false, false},  // one short
        {"Gun_03", 20, true, true},   // its Price
        {"Gun_04", 24, true, false},  // one short of 25
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Gun_03 and Gun_04 have no entry after the first play, so this adds them, still locked.
        Entry(c.id).Frags = c.frags;
        guns()->SetData();
        const Outcome outcome = Run([&](auto ok, auto fail) {
            if (c.buy) {
                guns()->BuyGun(c.id, ok, fail);
            } else {
                guns()->BreakthroughGun(c.id, ok, fail);
            }
        });
        EXPECT_EQ(outcome.completed, c.passes);
        EXPECT_EQ(outcome.failed, !c.passes);
        const auto view = View(c.id);
        EXPECT_EQ(view->Frags, c.passes ? 0 : c.frags);
        if (c.buy) {
            EXPECT_EQ(view->IsUnlocked, c.passes);
        } else {
            EXPECT_EQ(view->BreakthroughTimes, c.passes ? 1 : 0);
            EXPECT_EQ(view->Damage.Breakthrough, c.passes ? 1.2f : 0);  // 4 % of 30
        }
    }
    RunFor(0.5f);
    const auto stored = Json(Stored("Guns_2.0"))["ListGun"];
    EXPECT_EQ(stored[0]["BreakthroughTimes"], 1);
    EXPECT_EQ(stored[0]["Frags"], 0);
    // Index 2, because the first play stored Gun_01 and Gun_02 and new entries are appended.
    EXPECT_EQ(stored[2]["GunID"], "Gun_03");
    EXPECT_EQ(stored[2]["IsUnlocked"], true);
    EXPECT_EQ(stored[2]["Frags"], 0);

    EXPECT_FALSE(Run([&](auto ok, auto fail) { guns()->BuyGun("Gun_99", ok, fail); }, 10).done());
    EXPECT_TRUE(log().Contains("GunDataController: cannot buy \"Gun_99\": the design table has no such id"));
}

TEST_F(GunTest, FragsAndUnlocksAreKeptAsGrantedAndSubtractingHasNoFloor) {
    ASSERT_TRUE(Load().completed);
    // Frags can be collected for a gun the player does not own. An entry is made to hold them, and
    // the gun stays locked.
    guns()->AddGunFrags("Gun_07", 3, false);
    EXPECT_EQ(guns()->GetGunFrags("Gun_07"), 3);
    EXPECT_FALSE(View("Gun_07")->IsUnlocked);
    guns()->AddGunFrags("Gun_07", 2, true);
    EXPECT_EQ(View("Gun_07")->Frags, 5);

    // Taking 8 from 5 gives -3. Callers that must not go below zero have to compare first, as the
    // purchase and the breakthrough do.
    guns()->SubtractGunFrags("Gun_07", 8, true);
    EXPECT_EQ(View("Gun_07")->Frags, -3);
    RunFor(0.5f);
    // Counted after the half second, so the save of the subtraction above is already included.
    const size_t saves = Saves();
    guns()->SubtractGunFrags("Gun_09", 1, true);  // no entry: nothing at all
    RunFor(0.5f);
    EXPECT_EQ(Saves(), saves);
    EXPECT_EQ(guns()->GetGunFrags("Gun_09"), 0);

    // Ids outside the design table are kept in the record and get no view.
    guns()->AddGunFrags("Gun_77", 4, false);
    guns()->UnlockGun("Gun_78", true);
    RunFor(0.5f);
    EXPECT_EQ(guns()->GetGunFrags("Gun_77"), 4);
    EXPECT_EQ(View("Gun_78"), nullptr);
    // The entry added last stands last. An id without a design gun is saved like any other.
    EXPECT_EQ(Json(Stored("Guns_2.0"))["ListGun"].back()["GunID"], "Gun_78");
    EXPECT_EQ(guns()->listGunData.size(), 12u);
}

TEST_F(GunTest, EquippingSavesWithTheCallersCompletions) {
    ASSERT_TRUE(Load().completed);
    EXPECT_TRUE(Run([&](auto ok, auto fail) { guns()->EquipGun("Gun_02", ok, fail); }).completed);
    EXPECT_EQ(Json(Stored("Guns_2.0"))["EquippedGunID"], "Gun_02");
    // With a failing save the caller's own completion reports it, so no dialog may open. The store
    // still has Gun_02 while the memory keeps Gun_01.
    client().SetFault("UpdateUserData", backend::Client::Fault::Fail());
    EXPECT_TRUE(Run([&](auto ok, auto fail) { guns()->EquipGun("Gun_01", ok, fail); }).failed);
    EXPECT_EQ(data().EquippedGunID, "Gun_01");  // kept in memory
    EXPECT_FALSE(world().FindObjectOfType<ConfirmAlertDialog>());
}

TEST_F(GunTest, ThePowerUpCopyRaisesEveryFinalAndCapsTheFireRate) {
    ASSERT_TRUE(Load().completed);
    const auto gun = View("Gun_01");
    // Adds 30 % to each Final of a copy: Damage 30 becomes 39 and Accuracy 75 becomes 97.5.
    // FireRate 80 would become 104 and stops at 100. Base stays untouched.
    const auto boosted = guns()->GetDataPowerUp(gun, 30);
    EXPECT_EQ(boosted->Damage.Final, 39);
    EXPECT_EQ(boosted->FireRate.Final, 100);  // not 104
    EXPECT_FLOAT_EQ(boosted->Accuracy.Final, 97.5f);
    EXPECT_EQ(boosted->Damage.Base, 30);
    EXPECT_EQ(gun->Damage.Final, 30);                              // the view stays
    EXPECT_EQ(guns()->GetDataPowerUp(gun, -1)->Damage.Final, 42);  // the character's 40 %
    // No gun in, no gun out.
    EXPECT_EQ(guns()->GetDataPowerUp(std::shared_ptr<GunDataController::GunData>(), 30), nullptr);
}

// A rating is (own Base - low) / (high - low). The low bound is the smallest Final of all guns
// lowered by the stat's margin, and the high bound is the largest Final raised by it. Damage has a
// margin of 0.5: 30 becomes 15 and 60 becomes 90.
TEST_F(GunTest, RatingsPlaceTheOwnBaseBetweenTheWidenedBoundsOfAllFinals) {
    ASSERT_TRUE(Load().completed);
    // Damage Finals from 30 to 60: (30 - 15) / (90 - 15).
    EXPECT_FLOAT_EQ(guns()->GetRatingValueOfGun("Gun_01", ValueType::Damage), 0.2f);
    // Fire rates 40 to 95, margin 0.2: (80 - 32) / (114 - 32).
    EXPECT_FLOAT_EQ(guns()->GetRatingValuesOfGun("Gun_01")->FireRate, 48.0f / 82.0f);
    EXPECT_EQ(guns()->GetRatingValueOfGun("Gun_01", static_cast<ValueType>(9)), 0);
    EXPECT_EQ(guns()->GetRatingValuesOfGun("Gun_99"), nullptr);
    ASSERT_EQ(guns()->ratingValuesOfGuns.size(), 12u);
    EXPECT_EQ(guns()->ratingValuesOfGuns[11]->GunID, "Gun_12");

    // Upgrades move the bounds, not the own value.
    Entry("Gun_06").UpgradedTimes = {10, 0, 0, 0};  // Final 78
    guns()->SetData();
    // Ten upgrades of 3 % raise the Final from 60 to 78, and the high bound to 78 * 1.5 = 117. The
    // numerator still uses the Base of 60, so the gun's own rating falls.
    EXPECT_FLOAT_EQ(guns()->GetRatingValueOfGun("Gun_06", ValueType::Damage), (60 - 15) / (117.0f - 15));

    // A stat that is 0 on every gun has no range: rated 0, not NaN.
    guns()->baseData.listGun.resize(1);
    guns()->baseData.listGun[0]->Critical = 0;
    guns()->SetData();
    // With both bounds at 0 the formula would divide zero by zero.
    EXPECT_EQ(guns()->GetRatingValueOfGun("Gun_01", ValueType::Critical), 0);
    // A lone gun sets both bounds itself: 30 gives 15 and 45, and (30 - 15) / 30 is 0.5.
    EXPECT_FLOAT_EQ(guns()->GetRatingValueOfGun("Gun_01", ValueType::Damage), 0.5f);
    // A table without guns leaves the ratings as they were.
    guns()->baseData.listGun.clear();
    guns()->SetData();
    EXPECT_EQ(guns()->ratingValuesOfGuns.size(), 1u);
}

TEST_F(GunTest, BadgeTestsTreatAMaximumOfMinusOneAsNoLimit) {
    ASSERT_TRUE(Load().completed);
    EXPECT_FALSE(guns()->IsCanUnlockAnyGun());
    EXPECT_FALSE(guns()->IsCanBreakthroughAnyGun());
    // The frags of Gun_05 serve the unlock test and those of Gun_02 the breakthrough test, where 5
    // is the exact price of the first one.
    Entry("Gun_05").Frags = 30;
    Entry("Gun_02").Frags = 5;
    Entry("Gun_02").BreakthroughTimes = 0;
    guns()->SetData();
    EXPECT_TRUE(guns()->IsCanUnlockAnyGun());
    EXPECT_TRUE(log().Contains("IsCanUnlockAnyGun"));
    EXPECT_TRUE(guns()->IsCanBreakthroughAnyGun());

    struct Case {
        int max;
        int done;
        bool can;
    };
    // The cases cover no limit at all, one try left, the limit reached, and a maximum of 0, which
    // allows nothing and so differs from -1.
    for (const Case c : {Case{-1, 40, true}, Case{30, 29, true}, Case{30, 30, false}, Case{0, 0, false}}) {
        SCOPED_TRACE(c.max);
        guns()->baseData.MaxBreakthroughTimes = c.max;
        guns()->baseData.MaxUpgradeTimes = c.max;
        Entry("Gun_02").BreakthroughTimes = c.done;
        // Exactly the price of the next breakthrough, 5 plus one for each done, so the limit alone
        // decides the answer.
        Entry("Gun_02").Frags = 5 + c.done;
        // Each stat gets the same count. A single one below the limit would be enough for
        // IsCanUpgradeGun to say yes.
        for (auto& entry : data().ListGun) entry.UpgradedTimes = {c.done, c.done, c.done, c.done};
        guns()->baseData.listGun.resize(2);  // only owned guns, so locked ones do not pass the upgrade test
        guns()->SetData();
        EXPECT_EQ(guns()->IsCanBreakthroughAnyGun(), c.can);
        // Far above any price here: after 40 upgrades one costs about 3.6 million.
        CurrencyController::Instance()->set_Gold(1'000'000'000);
        EXPECT_EQ(guns()->IsCanUpgradeGun(), c.can);
    }
    CurrencyController::Instance()->set_Gold(0);
    EXPECT_FALSE(guns()->IsCanUpgradeGun());
}

TEST_F(GunTest, LookupsListsAndTheHighestOwnedNumber) {
    ASSERT_TRUE(Load().completed);
    EXPECT_EQ(guns()->GetGunDataByID("", false), nullptr);
    EXPECT_EQ(guns()->GetGunDataByID("Gun_13", false), nullptr);
    // The number comes from the id of the highest unlocked gun, Gun_02. It is not how many are
    // owned, as unlocking Gun_12 shows: 12 with three guns. Without entries it is 0.
    EXPECT_EQ(guns()->GetMaxOwnGunIndex(), 2);
    guns()->UnlockGun("Gun_12", false);
    EXPECT_EQ(guns()->GetMaxOwnGunIndex(), 12);
    data().ListGun.clear();
    guns()->SetData();
    EXPECT_EQ(guns()->GetMaxOwnGunIndex(), 0);

    // With true the lookup gives a copy, so changing its Final leaves the shared view at 32.
    const auto copy = guns()->GetGunDataByID("Gun_03", true);
    copy->Damage.Final = 1;
    EXPECT_EQ(View("Gun_03")->Damage.Final, 32);
    EXPECT_EQ(copy->OtherParameters, nullptr);
    EXPECT_EQ(guns()->GetListGunAvaiableAtLevel(5).size(), 4u);
    EXPECT_EQ(guns()->GetBaseDataByID("Gun_04", false)->Name, "Heavy Repeater");
    EXPECT_EQ(guns()->GetBaseDataByID("Gun_99", false), nullptr);

    // The view travels to the other players as the byte-array form.
    const auto bytes = Master::ObjectToByteArray(View("Gun_08"));
    const auto back = Master::ByteArrayToObject<GunDataController::GunData>(bytes);
    // The conversion back can fail and gives an optional, which has to be checked before it is
    // used.
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->ID, "Gun_08");
    EXPECT_EQ(*back->OtherParameters, (std::vector<float>{50, 2}));
}

TEST_F(GunTest, AnInstancePlacedInTheMenuBuildsItsViewsWhenItFirstBecomesActive) {
    ASSERT_TRUE(Load().completed);
    GunDataController* placed = nullptr;
    // The same component is placed in two scenes in turn. Only in the one named Menu may it build
    // the views and start the tick.
    for (const char* scene : {"Other", "Menu"}) {
        // The callback runs when the scene is loaded and stores the new component in placed, so
        // the pointer belongs to the scene loaded last.
        world().resources().RegisterScene(scene, [&placed](engine::World& w) {
            placed = w.CreateGameObject("Guns")->AddComponent<GunDataController>();
        });
        world().LoadScene(scene);
        Step(2);
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->isSetData, std::string(scene) == "Menu") << scene;
        EXPECT_EQ(placed->IsInvoking("TimeRemainingToOpenFragsBox"), std::string(scene) == "Menu") << scene;
    }
}

// A failed save or removal ends the load, but an older record that cannot be read does not. It is
// logged and left in the store, and the current record is used as it is.
TEST_F(GunTest, AnOlderRecordThatCannotBeReadIsKeptAndTheLoadGoesOn) {
    ASSERT_TRUE(
        Load({{"Guns_2.0", kFirstPlay}, {"Guns", R"({"EquippedGunID":null,"ListGun":[]})"}}).completed);
    EXPECT_EQ(Stored("Guns"), R"({"EquippedGunID":null,"ListGun":[]})");
    EXPECT_TRUE(log().Contains("GunDataController: cannot read \"Guns\""));
    EXPECT_EQ(data().EquippedGunID, "Gun_01");
    EXPECT_EQ(guns()->listGunData.size(), 12u);
}

}  // namespace
