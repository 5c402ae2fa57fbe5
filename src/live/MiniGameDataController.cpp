/*
 * Keeps the ticket count and the wheel's layout, and draws new layouts from the design data.
 * GetLuckyWheelRewards draws how many slots go to gold and to gems, fills the remainder through
 * DrawRest, then spreads the gold around the wheel and shuffles the other rewards into the free
 * slots. Quantities come from DrawQuantity; when it finds none, that reward is left out and a slot
 * can keep a default RewardData. Ticket changes are saved at once, a layout only on request.
 */
#include "live/MiniGameDataController.h"

#include <algorithm>
#include <utility>

#include "core/framework/IListExtensions.h"
#include "platform/engine/Console.h"
#include "platform/engine/World.h"
#include "progression/ItemDataController.h"

namespace {

engine::Random& Draw() {
    return engine::World::CurrentOrFail().random();
}

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

void FormatError(const std::string& what) {
    engine::Debug::LogError("MiniGameDataController: the design data \"MiniGamesBaseData\" " + what +
                            "; the wheel's layout goes without that reward");
}

}  // namespace

void MiniGameDataController::SaveDataOnServer(Action onComplete, Action onFail) {
    engine::Debug::Log("Svae Data");
    DataControllerPattern::SaveDataOnServer(std::move(onComplete), std::move(onFail));
}

void MiniGameDataController::AddTicket(int quantity) {
    dataOnServer.MiniGameTickets += quantity;
    SaveDataOnServer(nullptr, nullptr);
}

// Subtracts without looking at the balance, which is the caller's to check; the wheel does so in
// CheckCanSpin before it enables the button.
void MiniGameDataController::ConsumeTicket(int quantity) {
    dataOnServer.MiniGameTickets -= quantity;
    SaveDataOnServer(nullptr, nullptr);
}

// The first matching detail decides: if its quantity list is empty, the search ends without trying
// later ones. "Item" needs the exact match, since "BuffItem" contains it as well.
std::optional<int> MiniGameDataController::DrawQuantity(const std::string& kind, bool part) {
    for (const auto& detail : baseData.luckyWheelBaseData.ListRewardDetail) {
        if (!(part ? Contains(detail.RewardID, kind) : detail.RewardID == kind)) continue;
        if (detail.Quantity.empty()) break;
        return detail
            .Quantity[static_cast<size_t>(Draw().Range(0, static_cast<int>(detail.Quantity.size())))];
    }
    FormatError("has no \"" + kind + "\" detail with a quantity");
    return std::nullopt;
}

std::optional<MiniGameDataController::RewardData> MiniGameDataController::DrawCurrency(
    const std::string& kind, const std::vector<RewardData>& list) {
    std::optional<int> quantity = DrawQuantity(kind, false);
    if (!quantity) return std::nullopt;
    RewardData reward{kind, *quantity};
    // Drawn again while it equals the first of its kind, as long as the detail has another quantity.
    const auto first =
        std::find_if(list.begin(), list.end(), [&](const RewardData& r) { return r.RewardID == kind; });
    bool another = false;
    if (first != list.end())
        for (const auto& detail : baseData.luckyWheelBaseData.ListRewardDetail)
            if (detail.RewardID == kind)
                another = std::any_of(detail.Quantity.begin(), detail.Quantity.end(),
                                      [&](int q) { return q != first->Quantity; });
    // If the first gold is 100 and the detail offers 100 and 200, a drawn 100 is drawn again. If
    // it offers only 100, `another` stays false, as the loop could not end otherwise. The
    // dereference holds because the same kind already gave a quantity above.
    while (another && RewardDataController::CheckRewardInListReward(list, reward, true))
        reward.Quantity = *DrawQuantity(kind, false);
    return reward;
}

// Positions 0 to 3 give a gift pack, a ticket, an item and a buff item; later ones give gold. With
// 10 slots, 3 gold and 2 gems, k runs from 0 to 4, so each kind comes once plus one more gold.
// With 4 gold and 3 gems it stops at 2, and no buff item is laid out.
std::optional<MiniGameDataController::RewardData> MiniGameDataController::DrawRest(
    int k, const std::vector<RewardData>& list) {
    // Null entries and refused ids are dropped before the draw, so every id left has the same
    // chance.
    auto pickID = [](const auto& entries, auto accepts, const char* what) -> std::optional<std::string> {
        std::vector<std::string> ids;
        for (const auto& entry : entries)
            if (entry && accepts(entry->ID)) ids.push_back(entry->ID);
        if (ids.empty()) {
            FormatError(std::string("has no ") + what + " to lay out");
            return std::nullopt;
        }
        return ids[static_cast<size_t>(Draw().Range(0, static_cast<int>(ids.size())))];
    };
    const auto& items = ItemDataController::Instance()->baseData;
    std::optional<std::string> id;
    std::optional<int> quantity;
    switch (k) {
        case 0: {
            const auto& packs = RewardDataController::Instance()->baseData.giftPackRewards.listGiftPack;
            if (packs.empty()) {
                FormatError("finds no gift pack in the reward design table");
                return std::nullopt;
            }
            id = packs[static_cast<size_t>(Draw().Range(0, static_cast<int>(packs.size())))].GiftPackID;
            quantity = DrawQuantity("GiftPack", true);
            break;
        }
        case 1:
            id = "MiniGameTicket";
            quantity = DrawQuantity("MiniGameTicket", false);
            break;
        case 2:
            id = pickID(
                items.listItem, [](const std::string& i) { return !Contains(i, "Energy"); },
                "in-match item but energy");
            quantity = DrawQuantity("Item", false);
            break;
        case 3:
            id = pickID(
                items.listBuffItem, [](const std::string&) { return true; }, "buff item");
            quantity = DrawQuantity("BuffItem", false);
            break;
        default:
            return DrawCurrency("Gold", list);
    }
    if (!id || !quantity) return std::nullopt;
    return RewardData{*id, *quantity};
}

std::vector<MiniGameDataController::RewardData> MiniGameDataController::GetLuckyWheelRewards(
    bool isSaveOnServer) {
    const LuckyWheelBaseData& wheel = baseData.luckyWheelBaseData;
    // A negative slot count becomes 0, since it is cast to an unsigned size below.
    const int slots = std::max(0, wheel.TotalSlots);
    auto count = [](const std::vector<int>& candidates) {
        return candidates.empty()
                   ? 0
                   : candidates[static_cast<size_t>(Draw().Range(0, static_cast<int>(candidates.size())))];
    };
    std::vector<RewardData> list;
    const int gold = std::max(0, count(wheel.GoldSlots));
    for (int i = 0; i < gold; ++i)
        if (auto reward = DrawCurrency("Gold", list)) list.push_back(*reward);
    // Taken before the gems are added: the first placedGold entries of the list are the gold to be
    // spread. Gold from DrawRest comes later and is shuffled with the others.
    const int placedGold = static_cast<int>(list.size());
    const int gem = std::max(0, count(wheel.GemSlots));
    for (int i = 0; i < gem; ++i)
        if (auto reward = DrawCurrency("Gem", list)) list.push_back(*reward);
    // Based on the counts asked for, so a failed draw is not made up for. A negative result simply
    // skips the loop.
    const int rest = slots - gold - gem;
    engine::Debug::Log(std::to_string(gold) + "-" + std::to_string(gem) + "-" + std::to_string(rest));
    for (int k = 0; k < rest; ++k)
        if (auto reward = DrawRest(k, list)) list.push_back(*reward);

    std::vector<RewardData> layout(static_cast<size_t>(slots));
    std::vector<int> free;
    for (int i = 0; i < slots; ++i) free.push_back(i);
    // The gold rewards stand 2 or 3 slots apart around the wheel; a step onto a used slot moves on to the
    // next free one, so that a large gold count still fills each slot once.
    int h = slots > 0 ? Draw().Range(0, slots) : 0;
    const int goldOnWheel = std::min(placedGold, slots);
    // With 10 slots, a start at 9 and a step of 3 lead to (9 + 3) % 10 = 2. The search for a free
    // slot ends because goldOnWheel is at most the number of slots.
    for (int j = 0; j < goldOnWheel; ++j) {
        while (std::find(free.begin(), free.end(), h) == free.end()) h = (h + 1) % slots;
        layout[static_cast<size_t>(h)] = list[static_cast<size_t>(j)];
        free.erase(std::find(free.begin(), free.end(), h));
        h = (h + Draw().Range(2, 4)) % slots;
    }
    // Removes all the spread gold, including any beyond the slot count, so none is placed twice.
    list.erase(list.begin(), list.begin() + placedGold);
    IListExtensions::Shuffle(list);
    // The free slots are in ascending order; the randomness comes from the shuffled list. Rewards
    // beyond the last free slot are dropped.
    for (size_t k = 0; k < free.size() && k < list.size(); ++k)
        layout[static_cast<size_t>(free[k])] = list[k];

    if (isSaveOnServer) {
        dataOnServer.currentLuckyWheelRewards = layout;
        SaveDataOnServer(nullptr, nullptr);
    }
    return layout;
}
