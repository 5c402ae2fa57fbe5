// The shop's three tabs and rows, the currency and energy prompts and the free gems.
#include <gtest/gtest.h>

#include "LiveScreenTest.h"
#include "core/backend/GameContrants.h"
#include "core/services/AdsController.h"
#include "core/ui/UiBuild.h"
#include "live/BuffItemItem.h"
#include "live/BuyEnergyDialog.h"
#include "live/GetFreeGemDialog.h"
#include "live/GoldPackItem.h"
#include "live/ItemItem.h"
#include "live/ItemsDialog_1.h"
#include "live/ListCurrenyPackItem.h"
#include "live/NotEnoughCurrencyDialog.h"
#include "live/ShopDialog.h"
#include "live/ShopDialog_Old.h"
#include "live/ShopRow.h"
#include "live/TopUpDialog.h"
#include "platform/ui/RectTransform.h"
#include "progression/EnergyDataController.h"

namespace {

// Dialogs are opened with the parameters a caller would pass, and their rows are compared with the
// controllers' lists. SetGems() puts the balance right at or under a price where a test needs that
// edge.
class ShopScreensTest : public livetest::LiveScreenTest {
protected:
    // Returns the tab's live rows in the order of the children, leaving out other children and
    // rows waiting to be destroyed. The result can be empty, so front() needs a table with
    // entries.
    template <class Row>
    std::vector<Row*> Rows(ShopDialog::AssignObjects::Objects& tab) {
        std::vector<Row*> rows;
        for (engine::Transform* t : tab.listGridRoot->transform()->children())
            if (auto* row = t->gameObject()->GetComponent<Row>(); row && !t->gameObject()->IsPendingDestroy())
                rows.push_back(row);
        return rows;
    }
};

TEST_F(ShopScreensTest, TheFirstParameterNamesTheTabAndTheRowsFollowTheTables) {
    Live();
    // An unknown tab name and no parameters at all both lead to the buff items.
    const struct {
        std::optional<std::vector<std::string>> parameters;
        std::string tab;
    } cases[] = {{std::vector<std::string>{"Items"}, "Items"},
                 {std::vector<std::string>{"Gold"}, "Gold"},
                 {std::vector<std::string>{"BuffItems"}, "BuffItems"},
                 {std::vector<std::string>{"Anything"}, "BuffItems"},
                 {std::nullopt, "BuffItems"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        auto* shop = Open<ShopDialog>("ShopDialog", c.parameters);
        ASSERT_TRUE(shop);
        EXPECT_EQ(shop->currentTab, c.tab);
        auto& a = shop->assignObjects;
        for (auto* tab : {&a.buffItems, &a.items, &a.gold}) {
            // Both comparisons must hold. For the tab "Items", the items panel gives true == true
            // and false == false, so it is shown; the gold panel gives false == true and is not.
            // The buff panel is shown when the tab is neither of the two.
            const bool shown =
                (tab == &a.items) == (c.tab == "Items") && (tab == &a.gold) == (c.tab == "Gold");
            EXPECT_EQ(Shown(tab->panel), shown);
            // The argument true includes inactive objects in the search, so the label is found
            // even if it is hidden.
            const auto color = tab->button->GetComponentInChildren<ui::Text>(true)->color();
            EXPECT_EQ(color, shown ? engine::Color::white() : shop->inActiveColorButton);
        }
        shop->CloseImmediately();
    }
    auto* shop = Open<ShopDialog>("ShopDialog", std::vector<std::string>{"Items"});
    const auto items = Rows<ItemItem>(shop->assignObjects.items);
    ASSERT_FALSE(items.empty());
    for (auto* row : items) EXPECT_EQ(Extension::ToLower(row->itemID).find("energy"), std::string::npos);
    // The energy item stays in the list but gets no row, so the rows are one fewer than the
    // entries.
    EXPECT_EQ(items.size() + 1, ItemDataController::Instance()->listItem->size())
        << "the energy cell is hidden";
    EXPECT_EQ(Rows<BuffItemItem>(shop->assignObjects.buffItems).size(),
              ItemDataController::Instance()->listBuffItem->size());
    for (auto* row : Rows<GoldPackItem>(shop->assignObjects.gold))
        EXPECT_EQ(row->goldPack.CurrencyCode, CurrencyController::GOLDCODE);
}

TEST_F(ShopScreensTest, ABuffItemNeverHeldIsRedWithAnInertUseAndIsBoughtAndUsed) {
    Live();
    auto* shop = Open<ShopDialog>("ShopDialog");
    BuffItemItem* row = Rows<BuffItemItem>(shop->assignObjects.buffItems).front();
    EXPECT_EQ(row->txtQuantity->text(), "0");
    EXPECT_EQ(row->txtQuantity->color(), GameContrants::Colors::Red);
    EXPECT_TRUE(Shown(row->btnUse));
    EXPECT_FALSE(Shown(row->btnUsing));
    // The button is visible but takes no press while none is held, which Press() reports as false.
    // After the purchase the same press returns true.
    EXPECT_FALSE(Press(row, "UseButton")) << "inert";
    EXPECT_FALSE(row->itemData->IsUsing);

    // Exactly the price in gems: bought, 0 gems left.
    const int price = static_cast<int>(row->itemData->Price);
    SetGems(price);
    Press(row, "BuyBuffItemButton");
    RunFor(0.5f);
    EXPECT_EQ(Balance("GE"), 0);
    EXPECT_EQ(row->itemData->Quantity, 1);
    EXPECT_EQ(row->txtQuantity->color(), GameContrants::Colors::Green);
    EXPECT_TRUE(Press(row, "UseButton"));
    // Use and Using are the two faces of one flag: pressing the first sets IsUsing and brings up
    // the second, and pressing that clears it again.
    EXPECT_TRUE(row->itemData->IsUsing);
    EXPECT_TRUE(Shown(row->btnUsing));
    Press(row, "UsingButton");
    EXPECT_FALSE(row->itemData->IsUsing);

    // No gems left: the prompt for gems, nothing bought.
    Press(row, "BuyBuffItemButton");
    auto* prompt = Showing<NotEnoughCurrencyDialog>();
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->currencyCode, "GE");
    // The count is still the 1 bought above: neither switching the item on and off nor the refused
    // purchase changes it.
    EXPECT_EQ(row->itemData->Quantity, 1);
}

TEST_F(ShopScreensTest, DescriptionsOf25CharactersOrMoreGetTheTallerBox) {
    Live();
    // The label starts at a height of 10, so a height of 30 or more can only come from
    // SetDescription().
    engine::GameObject* go = UiBuild::Node(world(), "Description", nullptr, {300, 10});
    ui::Text* text = UiBuild::Label(world(), "Text", go, {300, 10}, {}, "", 20);
    // The limit lies between 24 and 25 characters. At 24 the box is 30 high; at 25 it takes the
    // long height given, 39 or 43. A short text keeps 30 even when 43 is passed.
    const struct {
        std::string term;  // a term no language has reads as itself
        float longHeight;
        float height;
    } cases[] = {{std::string(24, 'a'), 39, 30},
                 {std::string(25, 'a'), 39, 39},
                 {std::string(25, 'a'), 43, 43},
                 {"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", 43, 30}};
    for (const auto& c : cases) {
        ShopRow::SetDescription(text, c.term, nullptr, c.longHeight);
        EXPECT_EQ(ui::RectTransform::Of(text->gameObject())->sizeDelta().y, c.height) << c.term;
        EXPECT_EQ(ui::RectTransform::Of(text->gameObject())->sizeDelta().x, 300);
    }
    auto params = std::make_shared<std::vector<float>>(std::vector<float>{2.5f});
    ShopRow::SetDescription(text, "x <parameter[0]>%", params, 39);
    EXPECT_EQ(text->text(), "x 2.5%");
}

TEST_F(ShopScreensTest, AGoldPackChargesTheGemsBeforeItAddsTheGold) {
    Live();
    auto* shop = Open<ShopDialog>("ShopDialog", std::vector<std::string>{"Gold"});
    GoldPackItem* row = Rows<GoldPackItem>(shop->assignObjects.gold).front();
    const int price = static_cast<int>(row->goldPack.Price);
    const int gold = Balance("GO");
    // One gem too few: the prompt must appear and the gold stay as it was, so no gold is added
    // before the charge has gone through.
    SetGems(price - 1);
    Press(row, "BuyGoldButton");
    RunFor(0.5f);
    EXPECT_TRUE(Showing<NotEnoughCurrencyDialog>());
    EXPECT_EQ(Balance("GO"), gold);

    SetGems(price);
    Press(row, "BuyGoldButton");
    RunFor(0.5f);
    EXPECT_EQ(Balance("GE"), 0);
    EXPECT_EQ(Balance("GO"), gold + row->goldPack.Value);
    // The charge is also checked in the request itself: the whole price was taken by the backend
    // and not just from the number on screen.
    EXPECT_EQ(LastBody("SubtractUserVirtualCurrency")["Amount"], price);
}

TEST_F(ShopScreensTest, ThePromptsLeadToTheirDialogsAndCloseForGood) {
    Live();
    // Only "GE" leads to the top-up dialog. The unknown code "XX" takes the gem icon but goes the
    // way of gold, to the shop's gold tab.
    const struct {
        std::string code;
        std::string sprite;
        bool topUp;
    } cases[] = {{"GE", "gem_icon", true}, {"GO", "gold_icon", false}, {"XX", "gem_icon", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        auto* prompt =
            Open<NotEnoughCurrencyDialog>("NotEnoughCurrencyDialog", std::vector<std::string>{c.code});
        ASSERT_TRUE(prompt);
        EXPECT_EQ(prompt->currencyIcon->sprite().name(), c.sprite);
        EXPECT_EQ(prompt->currencyIconInButton->sprite().name(), c.sprite);
        engine::Ref<NotEnoughCurrencyDialog> kept = prompt;
        Press(prompt, "BuyButton");
        Step(2);
        EXPECT_FALSE(kept) << "a prompt fills when it starts, so a closed one is destroyed";
        if (c.topUp) {
            EXPECT_TRUE(Showing<TopUpDialog>());
            // The dialog that was led to is closed, so the next case does not find it still
            // showing.
            Showing<TopUpDialog>()->CloseImmediately();
        } else {
            ASSERT_TRUE(Showing<ShopDialog>());
            EXPECT_EQ(Showing<ShopDialog>()->currentTab, "Gold");
            Showing<ShopDialog>()->CloseImmediately();
        }
    }
}

TEST_F(ShopScreensTest, TheEnergyDialogSellsExactlyWhatIsMissing) {
    Live();
    auto* energy = EnergyDataController::Instance();
    const int gems = Balance("GE");
    auto* d = Open<BuyEnergyDialog>("BuyEnergyDialog");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->txtEnergiesNeedToBuy->text(), "0") << "full";
    EXPECT_EQ(d->txtPrice->text(), "0");
    // Nothing is missing, so the price is 0 and no gems go, yet the purchase runs through and
    // saves once. The count is taken just before the press to catch that one save.
    const size_t saves = Saves();
    Press(d, "BuyButton");
    RunFor(0.5f);
    EXPECT_EQ(Balance("GE"), gems);
    EXPECT_EQ(Saves(), saves + 1) << "the energy record saved unchanged";
    EXPECT_FALSE(d->isShowing);

    // Three below the maximum: the dialog must offer 3, at three times the price of one. At a
    // price of 2 that would be 6 gems, which is all the player is given.
    energy->dataOnServer.CurrentEnegies = energy->baseData.MaxEnergies - 3;
    const int price = 3 * energy->baseData.PricePerEngery;
    SetGems(price);
    // The dialog is opened again so that it works out its numbers from the changed energy.
    d = Open<BuyEnergyDialog>("BuyEnergyDialog");
    EXPECT_EQ(d->txtEnergiesNeedToBuy->text(), "3");
    EXPECT_EQ(d->txtPrice->text(), std::to_string(price));
    Press(d, "BuyButton");
    RunFor(0.5f);
    EXPECT_EQ(Balance("GE"), 0);
    EXPECT_EQ(energy->dataOnServer.CurrentEnegies, energy->baseData.MaxEnergies);

    // The purchase above left 0 gems, so a full refill cannot be paid. The prompt appears and the
    // energy stays at 0.
    energy->dataOnServer.CurrentEnegies = 0;
    d = Open<BuyEnergyDialog>("BuyEnergyDialog");
    Press(d, "BuyButton");
    EXPECT_TRUE(Showing<NotEnoughCurrencyDialog>());
    EXPECT_EQ(energy->dataOnServer.CurrentEnegies, 0);
}

TEST_F(ShopScreensTest, AVideoGrantsAnAmountOfTheListAndAnEmptyListGrantsNothing) {
    Live();
    auto* ads = AdsController::Instance();
    // With a single entry the amount is certain whichever is picked: two videos give 2 x 7 = 14
    // gems.
    ads->baseData.GemGetWhenWatchVideoAd = {7};
    auto* d = Open<GetFreeGemDialog>("GetFreeGemDialog");
    ASSERT_TRUE(d);
    const int gems = Balance("GE");
    for (int i = 0; i < 2; ++i) {
        Press(d, "WatchVideoButton");
        RunFor(3);
        // The congratulation is closed after every video, before the button is pressed again.
        for (auto* c : world().FindObjectsOfType<CongratulationDialog>()) c->CloseImmediately();
    }
    EXPECT_EQ(Balance("GE"), gems + 14);
    EXPECT_TRUE(d->isShowing) << "the dialog stays open";

    // With nothing to choose from the video grants nothing and the reason is logged. The balance
    // stays at the 14 gained before.
    ads->baseData.GemGetWhenWatchVideoAd.clear();
    Press(d, "WatchVideoButton");
    RunFor(3);
    EXPECT_EQ(Balance("GE"), gems + 14);
    EXPECT_TRUE(log().Contains("lists no GemGetWhenWatchVideoAd"));
}

TEST_F(ShopScreensTest, TheDialogsNothingOpensListTheirRowsWhenShownByName) {
    Live();
    auto* items = Open<ItemsDialog_1>("ItemsDialog_1");
    ASSERT_TRUE(items);
    size_t rows = 0;
    for (engine::Transform* t : items->listItemRoot->transform()->children())
        if (auto* row = t->gameObject()->GetComponent<ItemItem>()) {
            ++rows;
            EXPECT_EQ(row->itemID.find("Energy"), std::string::npos);
        }
    EXPECT_EQ(rows + 1, ItemDataController::Instance()->listItem->size());

    // Without a parameter the gem packs are listed; a currency code selects its own packs.
    const struct {
        std::optional<std::vector<std::string>> parameters;
        std::string code;
    } cases[] = {{std::nullopt, "GE"}, {std::vector<std::string>{"GO"}, "GO"}};
    for (const auto& c : cases) {
        auto* old = Open<ShopDialog_Old>("ShopDialog_Old", c.parameters);
        ASSERT_TRUE(old);
        size_t packs = 0;
        for (engine::Transform* t : old->assignObjects.listPackRoot->transform()->children())
            if (auto* row = t->gameObject()->GetComponent<ListCurrenyPackItem>();
                row && !t->gameObject()->IsPendingDestroy()) {
                ++packs;
                EXPECT_EQ(row->currencyPack.CurrencyCode, c.code);
            }
        // At least one pack must be there, or the check on the currency inside the loop would have
        // tested nothing.
        EXPECT_GT(packs, 0u) << c.code;
        EXPECT_EQ(old->assignObjects.currentGemValue->text(),
                  std::to_string(CurrencyController::Instance()->Gem()));
        // It fills when its object starts: the next case needs a new one.
        world().Destroy(old->gameObject());
        Step(2);
    }
}

// The item lists both dialogs read may be missing (a match entered before the player's data was read) or
// hold an empty entry or an id the tables do not know: the dialogs list what they can and say what they left.
TEST_F(ShopScreensTest, AMissingOrDamagedItemListShowsFewerRowsLogsWhyAndLosesNothingStored) {
    // The player starts with a stored record of two bombs. It is the reference for the rest: the
    // lists in memory are damaged below, and the record must not change.
    Live({{"Items", R"({"listItem":[{"ID":"Item_Bomb","Quantity":2}],"listBuffItem":[]})"}});
    auto* controller = ItemDataController::Instance();
    const std::optional<std::string> stored = Stored("Items");
    ASSERT_TRUE(stored);
    using List = ItemDataController::ListItemData;
    const auto good = controller->GetItemDataByID("Item_Bomb", true);
    ASSERT_TRUE(good);
    auto unknown = std::make_shared<ItemDataController::ItemData>();
    unknown->ID = "Item_Unknown";
    // A missing list gives no rows. In the second list the empty entry is left out, but the
    // unknown id still gets a row, so three entries give 2.
    const struct {
        const char* name;
        std::shared_ptr<List> list;
        size_t rows;
        const char* said;
    } cases[] = {{"missing list", nullptr, 0, "no item list to show"},
                 {"empty entry and unknown id", std::make_shared<List>(List{nullptr, good, unknown}), 2,
                  "an empty entry in the item list was left out"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the list in memory is replaced. The stored record and the buff list are not
        // touched, so the buff tab must still show all of its rows.
        controller->listItem = c.list;
        auto* shop = Open<ShopDialog>("ShopDialog", std::vector<std::string>{"Items"});
        ASSERT_TRUE(shop);
        EXPECT_EQ(Rows<ItemItem>(shop->assignObjects.items).size(), c.rows);
        EXPECT_EQ(Rows<BuffItemItem>(shop->assignObjects.buffItems).size(), controller->listBuffItem->size());
        EXPECT_TRUE(log().Contains(std::string("ShopDialog: ") + c.said));
        shop->CloseImmediately();

        auto* items = Open<ItemsDialog_1>("ItemsDialog_1");
        ASSERT_TRUE(items);
        size_t rows = 0;
        for (engine::Transform* t : items->listItemRoot->transform()->children())
            rows += t->gameObject()->GetComponent<ItemItem>() ? 1 : 0;
        EXPECT_EQ(rows, c.rows);
        EXPECT_TRUE(log().Contains(std::string("ItemsDialog_1: ") + c.said));
        // The object is destroyed and not just closed, so the next case opens a new one that reads
        // its own list.
        world().Destroy(items->gameObject());
        Step(2);
    }
    EXPECT_EQ(Stored("Items"), stored);
    // Reading the data again gives the shop its list back, with what the player holds.
    controller->listItem = nullptr;
    // SetData() builds the list again from the record, with the two bombs that the replaced lists
    // could not overwrite.
    controller->SetData();
    auto* shop = Open<ShopDialog>("ShopDialog", std::vector<std::string>{"Items"});
    const auto rows = Rows<ItemItem>(shop->assignObjects.items);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.size() + 1, controller->listItem->size());
    EXPECT_EQ(controller->GetItemDataByID("Item_Bomb", false)->Quantity, 2);

    // A row set to an id the list does not hold says so, and its Buy buys nothing.
    const int gems = CurrencyController::Instance()->Gem();
    rows.front()->Set("Item_Unknown");
    EXPECT_TRUE(log().Contains("ItemItem: no item \"Item_Unknown\""));
    // The handler is called directly, so its own check on the missing item is tested whether or
    // not the button would take a press.
    rows.front()->BuyButtonOnClick();
    RunFor(1);
    EXPECT_EQ(CurrencyController::Instance()->Gem(), gems);
    EXPECT_EQ(Stored("Items"), stored);
}

}  // namespace
