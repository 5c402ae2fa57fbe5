/*
 * Loads player items from a test backend, changes them, and compares three places: the record in
 * memory, the view lists built from it and the base table, and the text stored under "Items". A
 * test logs in, starts a load or purchase through Run, and reads the Outcome to learn whether it
 * completed or failed. Purchases also involve the currency controller, so balances are read before
 * items. Several changes show in memory as soon as the call returns, while their saves need
 * further running before the backend's text or save count can be checked.
 */
#include <gtest/gtest.h>

#include "ProgressionTest.h"
#include "progression/CurrencyController.h"
#include "progression/ItemDataController.h"

namespace {

using progressiontest::Outcome;

class ItemTest : public progressiontest::ProgressionTest {
protected:
    ItemDataController* items() { return ItemDataController::Instance(); }
    CurrencyController* currency() { return CurrencyController::Instance(); }

    // Balances are read before items because the purchase tests spend gems. Each step has to
    // complete before the next starts. An ASSERT in this helper returns from the helper alone, so
    // the calling test goes on with its next line.
    void Load(const std::map<std::string, std::string>& stored = {}) {
        Login(stored);
        ASSERT_TRUE(Run([&](auto ok, auto fail) { currency()->GetAndSetData(ok, fail); }).completed);
        ASSERT_TRUE(Run([&](auto ok, auto fail) { items()->GetAndSetData(ok, fail); }).completed);
    }

    // The result -100 keeps "no entry" apart from an entry that is held at 0, a difference the
    // consume and purchase tests depend on. If an id occurred twice, the first entry would count.
    int HeldInRecord(const std::string& id) {
        for (const auto& e : items()->dataOnServer.listItem)
            if (e.ID == id) return e.Quantity;
        return -100;  // no entry
    }
    int BuffHeldInRecord(const std::string& id) {
        for (const auto& e : items()->dataOnServer.listBuffItem)
            if (e.ID == id) return e.Quantity;
        return -100;
    }
};

TEST_F(ItemTest, FirstPlaySavesTheEmptyRecordBeforeTheViewsAreBuilt) {
    Login();
    std::optional<std::string> storedAtCompletion;
    size_t viewsAtCompletion = 0;
    const Outcome loaded = Run([&](auto ok, auto fail) {
        // The stored text and view count are taken inside the success callback, before ok() is
        // passed on, so they show the state a caller finds at that moment. The callback copies ok,
        // since it is a parameter of the outer lambda and may be gone when the load completes; the
        // two locals belong to the test body and outlive it.
        items()->GetAndSetData(
            [&, ok] {
                storedAtCompletion = Stored("Items");
                viewsAtCompletion = items()->listItem->size() + items()->listBuffItem->size();
                ok();
            },
            fail);
    });
    ASSERT_TRUE(loaded.completed);
    EXPECT_EQ(storedAtCompletion, R"({"listItem":[],"listBuffItem":[]})");
    EXPECT_EQ(viewsAtCompletion, 12u);  // six in-match items (one of them energy) and six buff items
    EXPECT_EQ(items()->listItem->front()->ID, "Item_Health");
    EXPECT_EQ(items()->listItem->front()->Quantity, 0);
}

TEST_F(ItemTest, AFailedFirstSaveEndsTheLoadWithoutViews) {
    Login();
    // The fault is set after Login so that it strikes the save made by the load and not a request
    // made while logging in.
    client().SetFault("UpdateUserData", backend::Client::Fault::Fail());
    const Outcome loaded = Run([&](auto ok, auto fail) { items()->GetAndSetData(ok, fail); });
    EXPECT_TRUE(loaded.failed);
    EXPECT_FALSE(loaded.completed);
    // An empty list after the failed save shows the order of work: views are built once the first
    // record has been stored, not before.
    EXPECT_TRUE(items()->listItem->empty());
}

// One unreadable input for the load. Either pointer may be null, and the test then leaves that
// part at its default. GoogleTest finds PrintTo through the argument's type and prints the case
// name instead of raw bytes.
struct ReadCase {
    const char* name;
    const char* table;   // "ItemBaseData"; nullptr: the sample table
    const char* record;  // "Items"; nullptr: none stored
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class ItemReadFailureTest : public ItemTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ItemReadFailureTest, FailsTheLoadAndKeepsWhatIsStoredAndInMemory) {
    const ReadCase& c = GetParam();
    // The table is replaced before Login, because the load works from title data that logging in
    // has already fetched.
    if (c.table) {
        ASSERT_EQ(service().SetTitleData("ItemBaseData", c.table), "");
    }
    std::map<std::string, std::string> stored;
    if (c.record) stored["Items"] = c.record;
    Login(stored);
    // Recognisable values are planted in memory. None of the bad records holds a quantity of 7, so
    // finding 7 afterwards proves that the failed load left the record alone. The default-made
    // base entry carries the ID "Item_01", which serves the same purpose for the table.
    items()->dataOnServer.listItem = {{"Item_Bomb", 7}};
    items()->baseData.listItem = {std::make_shared<ItemDataController::ItemBaseData>()};
    const size_t saves = Saves();

    const Outcome loaded = Run([&](auto ok, auto fail) { items()->GetAndSetData(ok, fail); });
    EXPECT_TRUE(loaded.failed);
    EXPECT_FALSE(loaded.completed);
    EXPECT_TRUE(log().Contains("ItemDataController: cannot read"));
    EXPECT_EQ(HeldInRecord("Item_Bomb"), 7);
    // Only cases with a bad table can expect the planted base entry to survive. With the sample
    // table, the table itself is readable and it is the record that fails, so nothing is claimed
    // about the base data there.
    if (c.table) {
        ASSERT_EQ(items()->baseData.listItem.size(), 1u);
        EXPECT_EQ(items()->baseData.listItem[0]->ID, "Item_01");
    }
    // An unreadable record must not be mistaken for a first play, which would overwrite the
    // player's items with empty lists. The stored text therefore has to match exactly, and where
    // nothing was stored, nothing may appear.
    EXPECT_EQ(Saves(), saves);
    EXPECT_EQ(Stored("Items"), c.record ? std::optional<std::string>(c.record) : std::nullopt);
}

// The first three cases pair the sample table with a bad record, the last two bring a bad table.
// The names become part of the test names, so GoogleTest needs them unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Items, ItemReadFailureTest,
    ::testing::Values(
        ReadCase{"NullTextInRecord", nullptr, R"({"listItem":[{"ID":null,"Quantity":1}],"listBuffItem":[]})"},
        ReadCase{"TruncatedRecord", nullptr, R"({"listItem":[{"ID":"Item_Bomb")"},
        ReadCase{"WrongTypeInRecord", nullptr, R"({"listItem":[{"ID":"Item_Bomb","Quantity":"many"}]})"},
        ReadCase{"NullPriceInTable", R"({"listItem":[{"ID":"Item_Bomb","Price":null}],"listBuffItem":[]})",
                 R"({"listItem":[],"listBuffItem":[]})"},
        ReadCase{"TableOfWrongShape", "[1,2]", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemTest, AMissingTitleKeyFailsTheLoad) {
    ASSERT_TRUE(LoginAsGuest(false));  // nothing fetched: no title key is known
    const Outcome loaded = Run([&](auto ok, auto fail) { items()->GetAndSetData(ok, fail); });
    EXPECT_TRUE(loaded.failed);
    EXPECT_TRUE(log().Contains("No Title Data: ItemBaseData"));
    EXPECT_TRUE(log().Contains("ItemDataController: cannot read \"ItemBaseData\": NoData"));
}

TEST_F(ItemTest, TheViewListsAreSharedObjectsRefilledInPlace) {
    Load({{"Items", R"({"listItem":[{"ID":"Item_Bomb","Quantity":2},{"ID":"Item_Gone","Quantity":4}],)"
                    R"("listBuffItem":[{"ID":"BuffItem_Armor","Quantity":1,"IsUsing":true}]})"}});
    // Both are copies of the shared pointers, not of the lists. Comparing them after the changes
    // reveals whether the controller refilled the lists or put new ones in their place.
    const auto held = items()->listItem;  // as the fighter's in-match record holds it
    const auto inUse = items()->listBuffItemUsing;
    ASSERT_EQ(held->size(), 6u);  // an id that the table does not list has no view
    EXPECT_EQ(items()->GetItemDataByID("Item_Bomb", false)->Quantity, 2);
    ASSERT_EQ(inUse->size(), 1u);
    EXPECT_EQ(inUse->front(), items()->GetBuffItemDataByID("BuffItem_Armor", false));  // the same object
    // This compares pointers: a view shares its Parameters with the base table entry, so writing
    // through a view would change the table too. Code that wants to alter them has to ask for a
    // copy.
    EXPECT_EQ(items()->GetItemDataByID("Item_Bomb", false)->Parameters,
              items()->GetItemBaseDataByID("Item_Bomb", false)->Parameters);

    // Neither call is waited for. The views have to follow at once, with 2 held and 1 added giving
    // 3, and the list in use has to empty through the pointer taken earlier.
    items()->AddItem("Item_Bomb", 1, false, nullptr, nullptr);
    items()->UnUseItem("BuffItem_Armor", nullptr, nullptr);
    EXPECT_EQ(held, items()->listItem);
    EXPECT_EQ(items()->GetItemDataByID("Item_Bomb", false)->Quantity, 3);
    EXPECT_TRUE(inUse->empty());
    EXPECT_EQ(HeldInRecord("Item_Gone"), 4);  // kept in the record
}

TEST_F(ItemTest, LookupsByIdGiveTheViewOrAnIndependentCopy) {
    Load();
    EXPECT_EQ(items()->GetItemDataByID("", true), nullptr);
    EXPECT_EQ(items()->GetBuffItemDataByID("", false), nullptr);
    EXPECT_EQ(items()->GetItemBaseDataByID("BuffItem_Gold", false), nullptr);  // in-match items only
    EXPECT_EQ(items()->GetItemDataByID("Item_Unknown", false), nullptr);

    // The second argument asks for a copy. Parameters sits behind a pointer, so copying only the
    // outer object would let the write below reach the view and the base table; the view must
    // still read 50 afterwards.
    auto copy = items()->GetItemDataByID("Item_Health", true);
    ASSERT_NE(copy, nullptr);
    copy->Quantity = 9;
    (*copy->Parameters)[0] = 1;
    auto view = items()->GetItemDataByID("Item_Health", false);
    EXPECT_EQ(view->Quantity, 0);
    EXPECT_EQ((*view->Parameters)[0], 50.0f);
}

// A match entered before the player's data was read hands the controller a record without an item list.
TEST_F(ItemTest, WithoutAnItemListLookupsLogAnErrorAndReadingTheDataMakesANewList) {
    items()->listItem = nullptr;
    EXPECT_EQ(items()->GetItemDataByID("Item_Bomb", false), nullptr);
    EXPECT_TRUE(log().Contains("ItemDataController: no item list to find \"Item_Bomb\" in"));
    Load({{"Items", R"({"listItem":[{"ID":"Item_Bomb","Quantity":2}],"listBuffItem":[]})"}});
    EXPECT_TRUE(log().Contains("ItemDataController: the item list was missing"));
    ASSERT_NE(items()->listItem, nullptr);
    EXPECT_EQ(items()->GetItemDataByID("Item_Bomb", false)->Quantity, 2);
}

TEST_F(ItemTest, BuyingComparesThePriceWithTheGemsAndPaysItsWholePart) {
    Load();
    ASSERT_EQ(currency()->Gem(), 20);  // a new account's gems
    // The test relies on index 1 of the sample table being Item_Bomb, the item bought below.
    // SetData is called after the edit so that the views are made again from the changed table.
    items()->baseData.listItem[1]->Price = 10.9f;
    items()->SetData();

    bool called = false;
    currency()->SetGem(10, nullptr, nullptr);
    items()->BuyItem(
        "Item_Bomb", [&] { called = true; }, [&] { called = true; });
    // The wait gives a wrongly sent callback time to arrive and lets the balance of 10 reach the
    // backend before it is compared.
    RunFor(1);
    EXPECT_FALSE(called);  // 10.9 > 10: nothing happens, nothing is called
    EXPECT_EQ(HeldInRecord("Item_Bomb"), -100);
    EXPECT_EQ(Balance("GE"), 10);

    currency()->SetGem(11, nullptr, nullptr);
    const Outcome bought = Run([&](auto ok, auto fail) { items()->BuyItem("Item_Bomb", ok, fail); });
    ASSERT_TRUE(bought.completed);
    // With 11 gems the price of 10.9 is covered and its whole part, 10, is paid, which leaves 1.
    // Rounding the price up would have left 0.
    EXPECT_EQ(currency()->Gem(), 1);
    EXPECT_EQ(Balance("GE"), 1);
    EXPECT_EQ(Stored("Items"), R"({"listItem":[{"ID":"Item_Bomb","Quantity":1}],"listBuffItem":[]})");

    currency()->SetGem(20, nullptr, nullptr);
    ASSERT_TRUE(Run([&](auto ok, auto fail) { items()->BuyBuffItem("BuffItem_EXP", ok, fail); }).completed);
    EXPECT_EQ(BuffHeldInRecord("BuffItem_EXP"), 1);
    // The buff item costs 15 in the sample table: 20 - 15 = 5.
    EXPECT_EQ(Balance("GE"), 5);
}

TEST_F(ItemTest, ARefusedPaymentTakesTheItemBackAndReadsTheBalancesAgain) {
    Load({{"Items", R"({"listItem":[{"ID":"Item_Shield","Quantity":2}],"listBuffItem":[]})"}});
    // Two refusals are set up, one for each purchase below.
    client().SetFault("SubtractUserVirtualCurrency",
                      backend::Client::Fault::Fail("InsufficientFunds", "refused").Times(2));
    // The backend holds 5 gems more than the device knows: only a read brings them.
    Ok("AddUserVirtualCurrency", Ticket(), {{"VirtualCurrency", "GE"}, {"Amount", 5}});
    ASSERT_EQ(currency()->Gem(), 20);
    const size_t saves = Saves();

    const Outcome bought = Run([&](auto ok, auto fail) { items()->BuyItem("Item_Health", ok, fail); });
    EXPECT_TRUE(bought.failed);
    // The item is added before the payment is answered and taken back on refusal. An entry that
    // did not exist before has to vanish, not stay at 0.
    EXPECT_EQ(HeldInRecord("Item_Health"), -100);  // the entry that the purchase made is gone
    EXPECT_EQ(items()->GetItemDataByID("Item_Health", false)->Quantity, 0);

    const Outcome again = Run([&](auto ok, auto fail) { items()->BuyItem("Item_Shield", ok, fail); });
    EXPECT_TRUE(again.failed);
    // Here an entry existed, so only the added one is removed and the earlier 2 remain.
    EXPECT_EQ(HeldInRecord("Item_Shield"), 2);
    // The failure can be reported before the new balances arrive, hence the wait. The value 25 is
    // the 20 known to the device plus the 5 added behind its back.
    ASSERT_TRUE(RunUntil([&] { return currency()->Gem() == 25; }, 300)) << "the balances were not read again";
    EXPECT_EQ(Saves(), saves);

    // Unknown ids buy nothing and never crash.
    items()->BuyItem("Item_Unknown", nullptr, nullptr);
    items()->BuyBuffItem("", nullptr, nullptr);
    EXPECT_EQ(currency()->Gem(), 25);
}

TEST_F(ItemTest, ConsumingKeepsAnEntryAtZeroAndRemovesItBelow) {
    Load({{"Items", R"({"listItem":[{"ID":"Item_Rocket","Quantity":1}],)"
                    R"("listBuffItem":[{"ID":"BuffItem_Health","Quantity":1,"IsUsing":true},)"
                    R"({"ID":"BuffItem_Gold","Quantity":3,"IsUsing":true},)"
                    R"({"ID":"BuffItem_Dodge","Quantity":2,"IsUsing":false}]})"}});

    ASSERT_TRUE(
        Run([&](auto ok, auto fail) { items()->ConsumeItem("Item_Rocket", 5, true, ok, fail); }).completed);
    EXPECT_EQ(HeldInRecord("Item_Rocket"), 0);  // one per call, whatever the quantity
    EXPECT_EQ(items()->GetItemDataByID("Item_Rocket", false)->Quantity, 0);
    ASSERT_TRUE(
        Run([&](auto ok, auto fail) { items()->ConsumeItem("Item_Rocket", 1, true, ok, fail); }).completed);
    EXPECT_EQ(HeldInRecord("Item_Rocket"), -100);
    // Nothing held: completes at once, without a save.
    const size_t saves = Saves();
    bool completed = false;
    items()->ConsumeItem(
        "Item_Rocket", 1, true, [&] { completed = true; }, nullptr);
    // Checked without running anything in between, so the callback must have been called inside
    // ConsumeItem.
    EXPECT_TRUE(completed);

    // A battle start consumes one of each buff item in use and saves once per buff item.
    items()->ConsumeBuffItemUsing(1);
    EXPECT_EQ(BuffHeldInRecord("BuffItem_Health"), 0);
    EXPECT_EQ(items()->listBuffItemUsing->size(), 2u);  // still in use at 0
    // The first round took Health from 1 to 0 and Gold from 3 to 2. This one takes Health below 0,
    // which removes its entry, and Gold to 1. Dodge is not in use and stays at 2.
    items()->ConsumeBuffItemUsing(1);
    EXPECT_EQ(BuffHeldInRecord("BuffItem_Health"), -100);
    EXPECT_EQ(BuffHeldInRecord("BuffItem_Gold"), 1);
    EXPECT_EQ(BuffHeldInRecord("BuffItem_Dodge"), 2);
    ASSERT_EQ(items()->listBuffItemUsing->size(), 1u);
    EXPECT_EQ(items()->listBuffItemUsing->front()->ID, "BuffItem_Gold");
    // Two rounds with two buff items in use make four saves. The extra steps that follow would
    // expose a fifth.
    ASSERT_TRUE(RunUntil([&] { return Saves() == saves + 4; }, 300));
    Step(2);
    EXPECT_EQ(Saves(), saves + 4);
    EXPECT_EQ(Stored("Items"),
              R"({"listItem":[],"listBuffItem":[{"ID":"BuffItem_Gold","Quantity":1,"IsUsing":true},)"
              R"({"ID":"BuffItem_Dodge","Quantity":2,"IsUsing":false}]})");
}

TEST_F(ItemTest, AddingSavesWhenAskedAndUseMarksOwnedBuffItemsOnly) {
    Load();
    bool completed = false;
    items()->AddItem(
        "Item_Magnet", 2, false, [&] { completed = true; }, nullptr);
    EXPECT_TRUE(completed);  // at once, nothing sent
    EXPECT_EQ(Stored("Items"), R"({"listItem":[],"listBuffItem":[]})");
    ASSERT_TRUE(Run([&](auto ok, auto fail) {
                    items()->AddBuffItem("BuffItem_MoveSpeed", 2, true, ok, fail);
                }).completed);
    // A save writes the whole record, so the magnets added earlier without a save are stored along
    // with the buff item.
    EXPECT_EQ(Stored("Items"),
              R"({"listItem":[{"ID":"Item_Magnet","Quantity":2}],)"
              R"("listBuffItem":[{"ID":"BuffItem_MoveSpeed","Quantity":2,"IsUsing":false}]})");

    ASSERT_TRUE(Run([&](auto ok, auto fail) { items()->UseItem("BuffItem_MoveSpeed", ok, fail); }).completed);
    EXPECT_TRUE(items()->GetBuffItemDataByID("BuffItem_MoveSpeed", false)->IsUsing);
    EXPECT_EQ(items()->listBuffItemUsing->size(), 1u);
    EXPECT_NE(Stored("Items")->find(R"("IsUsing":true)"), std::string::npos);

    // A buff item that is not owned is neither marked nor saved.
    const size_t saves = Saves();
    // The two ids differ: the armor is in the table but none is held, while the other id is not in
    // the table at all.
    items()->UseItem("BuffItem_Armor", nullptr, nullptr);
    items()->UnUseItem("BuffItem_Unknown", nullptr, nullptr);
    RunFor(0.5f);
    EXPECT_EQ(Saves(), saves);
    EXPECT_EQ(items()->listBuffItemUsing->size(), 1u);

    ASSERT_TRUE(
        Run([&](auto ok, auto fail) { items()->UnUseItem("BuffItem_MoveSpeed", ok, fail); }).completed);
    EXPECT_TRUE(items()->listBuffItemUsing->empty());
}

TEST_F(ItemTest, ResetItemDropsTheHeldItemsInMemoryOnly) {
    Load({{"Items", R"({"listItem":[{"ID":"Item_Bomb","Quantity":3}],)"
                    R"("listBuffItem":[{"ID":"BuffItem_Armor","Quantity":1,"IsUsing":true}]})"}});
    const size_t saves = Saves();
    items()->ResetItem();
    EXPECT_TRUE(items()->dataOnServer.listItem.empty());
    EXPECT_EQ(items()->GetItemDataByID("Item_Bomb", false)->Quantity, 0);
    // Only the in-match items are dropped; buff items and their use marks stay.
    EXPECT_EQ(items()->listBuffItemUsing->size(), 1u);
    RunFor(0.5f);
    EXPECT_EQ(Saves(), saves);
    EXPECT_NE(Stored("Items")->find("Item_Bomb"), std::string::npos);
    // The next save of the record carries the emptied list.
    ASSERT_TRUE(Run([&](auto ok, auto fail) {
                    items()->AddBuffItem("BuffItem_Armor", 1, true, ok, fail);
                }).completed);
    EXPECT_EQ(Stored("Items")->find("Item_Bomb"), std::string::npos);
}

}  // namespace
