/*
 * Exercises currency changes, item purchases and store receipts on the backend service through
 * requests that carry a player's ticket. Each fixture fills in the settings, calls Open() and then
 * logs in a player, who starts with 20 GE and 500 GO; expected balances are worked out from those
 * amounts. Accepted requests are checked by their answer and by the state read afterwards. Refused
 * ones are checked by their error name and by balances or an inventory that stay as they were.
 */
#include <thread>
#include <vector>

#include "BackendTest.h"
#include "platform/store/StoreReceipt.h"

namespace {

class CurrencyTest : public BackendTest {
protected:
    // The limits are small so that tests can reach them in a few calls. They are set before
    // Open(), as later tests also do whenever they change a setting.
    void SetUp() override {
        settings.currencyCeiling = 1000;
        settings.maxBalance = 5000;
        Open();
        player = Login("device-1");
    }

    Player player;
};

TEST_F(CurrencyTest, AddAndSubtractAnswerTheBalance) {
    const json added =
        Ok("AddUserVirtualCurrency", player.ticket, {{"VirtualCurrency", "GE"}, {"Amount", 999}});
    // 20 + 999 = 1019 is above currencyCeiling and still accepted: the ceiling bounds the amount
    // of one change, not the balance.
    EXPECT_EQ(added["Balance"], 1019);
    EXPECT_EQ(added["BalanceChange"], 999);
    EXPECT_EQ(added["VirtualCurrency"], "GE");
    const json taken =
        Ok("SubtractUserVirtualCurrency", player.ticket, {{"VirtualCurrency", "GO"}, {"Amount", 500}});
    // Taking the whole balance is allowed, 500 - 500 = 0, and the change is reported with a minus
    // sign.
    EXPECT_EQ(taken["Balance"], 0);
    EXPECT_EQ(taken["BalanceChange"], -500);
    EXPECT_EQ(Balance(player, "GE"), 1019);
    EXPECT_EQ(Balance(player, "GO"), 0);
}

TEST_F(CurrencyTest, RefusedChangeChangesNothing) {
    struct Case {
        const char* kind;
        json body;
        const char* error;
    };
    // The amount must lie from 1 to 999, one below the ceiling. Taking 1000 GO from a balance of
    // 500 answers InvalidAmount, not InsufficientFunds, so the range is checked before the funds;
    // 21 GE is in range and one more than the player has. Currency codes are case-sensitive, and
    // an amount that is no whole number is InvalidParams instead of InvalidAmount.
    const std::vector<Case> cases{
        {"AddUserVirtualCurrency", {{"VirtualCurrency", "GE"}, {"Amount", 0}}, "InvalidAmount"},
        {"AddUserVirtualCurrency", {{"VirtualCurrency", "GE"}, {"Amount", -5}}, "InvalidAmount"},
        {"AddUserVirtualCurrency", {{"VirtualCurrency", "GE"}, {"Amount", 1000}}, "InvalidAmount"},
        {"SubtractUserVirtualCurrency", {{"VirtualCurrency", "GE"}, {"Amount", -1}}, "InvalidAmount"},
        {"SubtractUserVirtualCurrency", {{"VirtualCurrency", "GO"}, {"Amount", 1000}}, "InvalidAmount"},
        {"SubtractUserVirtualCurrency", {{"VirtualCurrency", "GE"}, {"Amount", 21}}, "InsufficientFunds"},
        {"AddUserVirtualCurrency", {{"VirtualCurrency", "XX"}, {"Amount", 5}}, "InvalidVirtualCurrency"},
        {"AddUserVirtualCurrency", {{"VirtualCurrency", "ge"}, {"Amount", 5}}, "InvalidVirtualCurrency"},
        {"AddUserVirtualCurrency", {{"VirtualCurrency", "GE"}, {"Amount", 1.5}}, "InvalidParams"},
        {"AddUserVirtualCurrency", {{"VirtualCurrency", "GE"}, {"Amount", "5"}}, "InvalidParams"},
        {"AddUserVirtualCurrency", {{"VirtualCurrency", "GE"}, {"Amount", nullptr}}, "InvalidParams"},
        {"AddUserVirtualCurrency", {{"Amount", 5}}, "InvalidParams"},
        {"AddUserVirtualCurrency",
         {{"VirtualCurrency", "GE"}, {"Amount", 5}, {"PlayerId", "someone"}},
         "NotAuthorized"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Error(c.kind, player.ticket, c.body), c.error) << c.kind << " " << c.body.dump();
        // Read after every case, so a wrong change shows at the case that made it and a later one
        // cannot even it out.
        EXPECT_EQ(Balance(player, "GE"), 20);
        EXPECT_EQ(Balance(player, "GO"), 500);
    }
}

TEST_F(CurrencyTest, BalanceStaysWithinItsLimit) {
    // 500 + 5 * 900 = 5000 lands exactly on maxBalance, which is still allowed. One more is
    // refused outright, not cut down to the limit.
    for (int i = 0; i < 5; ++i)
        Ok("AddUserVirtualCurrency", player.ticket, {{"VirtualCurrency", "GO"}, {"Amount", 900}});
    EXPECT_EQ(Balance(player, "GO"), 5000);
    EXPECT_EQ(Error("AddUserVirtualCurrency", player.ticket, {{"VirtualCurrency", "GO"}, {"Amount", 1}}),
              "BalanceLimitExceeded");
    EXPECT_EQ(Balance(player, "GO"), 5000);
}

TEST_F(CurrencyTest, SharedServiceSerialisesCallsFromTwoThreads) {
    const Player other = Login("device-2");
    // Each thread adds 2 GO to its own player and takes 1 GO from the first player, 100 times
    // over, so both threads change the first player's balance. Even if all 200 subtractions came
    // before any addition, 300 GO would be left, so no interleaving makes one fail.
    auto pay = [this](const Player& who) {
        for (int i = 0; i < 100; ++i) {
            service().Call({"AddUserVirtualCurrency", who.ticket, R"({"VirtualCurrency":"GO","Amount":2})"});
            service().Call(
                {"SubtractUserVirtualCurrency", player.ticket, R"({"VirtualCurrency":"GO","Amount":1})"});
        }
    };
    std::thread first(pay, player);
    std::thread second(pay, other);
    first.join();
    second.join();
    // The first player gains 100 * 2 and loses 1 in each of the 200 rounds of both threads. An
    // update lost between two threads would shift one of these sums.
    EXPECT_EQ(Balance(player, "GO"), 500 + 200 - 200);
    EXPECT_EQ(Balance(other, "GO"), 500 + 200);
}

class PurchaseTest : public BackendTest {
protected:
    static constexpr const char* kReceiptKey = "test-receipt-key";
    void SetUp() override {
        settings.storeReceiptKey = kReceiptKey;
        Open();
        // Sword can be paid for in either of two currencies, Gift costs nothing but is still
        // priced in GO, and gems_100 has no price and grants 100 GE instead. It sits in a
        // catalogue of its own, apart from the two Main items.
        ASSERT_EQ(service().AddCatalogItem({"Main", "Sword", "Sword", {{"GE", 15}, {"GO", 400}}, {}}), "");
        ASSERT_EQ(service().AddCatalogItem({"Main", "Gift", "Gift", {{"GO", 0}}, {}}), "");
        ASSERT_EQ(service().AddCatalogItem({"Currency", "gems_100", "100 gems", {}, {{"GE", 100}}}), "");
        player = Login("device-1");
    }

    // The caller states the price it expects to pay, and the service compares it with the
    // catalogue; that lets tests send a wrong one.
    json Buy(const std::string& item, const std::string& currency, int price,
             const std::string& catalog = "") {
        return {
            {"CatalogVersion", catalog}, {"ItemId", item}, {"VirtualCurrency", currency}, {"Price", price}};
    }

    Player player;
};

TEST_F(PurchaseTest, PurchasePaysAndGrantsAnItemInstance) {
    const json bought = Ok("PurchaseItem", player.ticket, Buy("Sword", "GE", 15));
    ASSERT_EQ(bought["Items"].size(), 1u);
    EXPECT_EQ(bought["Items"][0]["ItemId"], "Sword");
    // Buy was not given a catalogue here, and the item comes back with Main; the Gift below names
    // Main outright.
    EXPECT_EQ(bought["Items"][0]["CatalogVersion"], "Main");
    EXPECT_EQ(bought["Items"][0]["UnitPrice"], 15);
    EXPECT_EQ(bought["Items"][0]["PurchaseDate"], "2026-12-29T04:06:47Z");
    Ok("PurchaseItem", player.ticket, Buy("Gift", "GO", 0, "Main"));

    const json inventory = Ok("GetUserInventory", player.ticket);
    ASSERT_EQ(inventory["Inventory"].size(), 2u);
    // The inventory lists items in the order they were bought, each with an instance id of its
    // own.
    EXPECT_EQ(inventory["Inventory"][0], bought["Items"][0]);
    EXPECT_EQ(inventory["Inventory"][1]["ItemId"], "Gift");
    EXPECT_NE(inventory["Inventory"][1]["ItemInstanceId"], inventory["Inventory"][0]["ItemInstanceId"]);
    // The sword took 15 of the 20 GE, and the gift's price of 0 left GO at 500.
    EXPECT_EQ(inventory["VirtualCurrency"], json({{"GE", 5}, {"GO", 500}}));
    EXPECT_EQ(Ok("GetCatalogItems", player.ticket)["Catalog"].size(), 2u);
    EXPECT_EQ(
        Ok("GetCatalogItems", player.ticket, {{"CatalogVersion", "Currency"}})["Catalog"][0]["Grants"]["GE"],
        100);
}

TEST_F(PurchaseTest, RefusedPurchaseChangesNothing) {
    struct Case {
        json body;
        const char* error;
    };
    // The price must match exactly for the chosen currency: 14 and 16 GE both fail, and so does 15
    // GO, where the sword costs 400. A known currency in which the item has no price is
    // WrongVirtualCurrency, while an unknown code is InvalidVirtualCurrency. An item is looked up
    // in the named catalogue alone, so Sword is not found in Currency.
    const std::vector<Case> cases{
        {Buy("Sword", "GE", 14), "WrongPrice"},
        {Buy("Sword", "GE", 16), "WrongPrice"},
        {Buy("Sword", "GO", 15), "WrongPrice"},
        {Buy("Gift", "GE", 0), "WrongVirtualCurrency"},
        {Buy("Axe", "GE", 15), "ItemNotFound"},
        {Buy("Sword", "GE", 15, "Currency"), "ItemNotFound"},
        {Buy("Sword", "XX", 15), "InvalidVirtualCurrency"},
        {Buy("Sword", "GO", 400), "InsufficientFunds"},
        {{{"ItemId", "Sword"}, {"VirtualCurrency", "GE"}}, "InvalidParams"},
    };
    // Leaves 399 GO, one short of the sword's 400, so that case has the right price and fails on
    // funds alone.
    Ok("SubtractUserVirtualCurrency", player.ticket, {{"VirtualCurrency", "GO"}, {"Amount", 101}});
    for (const auto& c : cases) {
        EXPECT_EQ(Error("PurchaseItem", player.ticket, c.body), c.error) << c.body.dump();
    }
    const json inventory = Ok("GetUserInventory", player.ticket);
    EXPECT_EQ(inventory["Inventory"], json::array());
    EXPECT_EQ(inventory["VirtualCurrency"], json({{"GE", 20}, {"GO", 399}}));
}

TEST_F(PurchaseTest, StoreReceiptGrantsItsItemOnceAndAForgedOneNothing) {
    const std::string key = kReceiptKey;
    auto body = [](const std::string& item, const std::string& text) {
        return json{{"CatalogVersion", "Currency"}, {"ItemId", item}, {"Receipt", text}};
    };
    // A receipt is issued for a product, a transaction id, a player and a key. Each one here has
    // its own transaction id, so apart from the deliberate replay no refusal can come from an id
    // used before.
    const json receipt = body("gems_100", store::StoreReceipt::Issue("gems_100", "T1", player.id, key));
    const json granted = Ok("ValidateStoreReceipt", player.ticket, receipt);
    EXPECT_EQ(granted["Items"][0]["ItemId"], "gems_100");
    EXPECT_EQ(Balance(player, "GE"), 120);

    const Player other = Login("device-2");
    const json othersUnused = body("gems_100", store::StoreReceipt::Issue("gems_100", "T6", player.id, key));
    const struct {
        const char* what;
        const Player* by;
        json body;
        const char* error;
    } refused[] = {
        {"a replay", &player, receipt, "ReceiptAlreadyUsed"},
        {"a replay by another player", &other, receipt, "InvalidReceipt"},
        {"another player's unused receipt", &other, othersUnused, "InvalidReceipt"},
        {"an unsigned receipt", &player, body("gems_100", "receipt:gems_100:T2"), "InvalidReceipt"},
        {"a receipt signed with another key", &player,
         body("gems_100", store::StoreReceipt::Issue("gems_100", "T3", player.id, "guess")),
         "InvalidReceipt"},
        {"a receipt of another product", &player,
         body("gems_100", store::StoreReceipt::Issue("gems_500", "T4", player.id, key)), "InvalidReceipt"},
        {"a product the catalogue lacks", &player,
         body("gems_500", store::StoreReceipt::Issue("gems_500", "T5", player.id, key)), "ItemNotFound"},
    };
    for (const auto& c : refused)
        EXPECT_EQ(Error("ValidateStoreReceipt", c.by->ticket, c.body), c.error) << c.what;
    // 20 + 100 from the one accepted receipt.
    EXPECT_EQ(Balance(player, "GE"), 120);
    EXPECT_EQ(Balance(other, "GE"), 20);
    EXPECT_EQ(Ok("GetUserInventory", player.ticket)["Inventory"].size(), 1u);
    // The other player's refused attempt did not use this receipt up: its buyer still gets 100 GE,
    // 120 + 100 = 220.
    Ok("ValidateStoreReceipt", player.ticket, othersUnused);
    EXPECT_EQ(Balance(player, "GE"), 220) << "its buyer still redeems it";

    // A backend without a key refuses every receipt.
    settings.storeReceiptKey = "";
    Open();
    // The item is added again so that the refusal below comes from the receipt and not from a
    // missing product.
    ASSERT_EQ(service().AddCatalogItem({"Currency", "gems_100", "100 gems", {}, {{"GE", 100}}}), "");
    const Player late = Login("device-3");
    EXPECT_EQ(Error("ValidateStoreReceipt", late.ticket,
                    body("gems_100", store::StoreReceipt::Issue("gems_100", "T7", late.id, ""))),
              "InvalidReceipt");
}

}  // namespace
