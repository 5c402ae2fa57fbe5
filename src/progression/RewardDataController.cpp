#include "progression/RewardDataController.h"

#include <memory>
#include <optional>
#include <utility>

#include "platform/engine/Console.h"
#include "platform/engine/World.h"
#include "progression/GemstoneDataController.h"
#include "progression/GunDataController.h"
#include "progression/ItemDataController.h"
#include "progression/SecondWeaponDataController.h"

namespace {

using RewardData = RewardDataController::RewardData;
using RandomRewardData = RewardDataController::RandomRewardData;

engine::Random& Draws() {
    return engine::World::CurrentOrFail().random();
}

template <class List>
const auto& DrawFrom(const List& list) {
    return list[static_cast<size_t>(Draws().Range(0, static_cast<int>(list.size())))];
}

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// The first reward that a frags box rolls; none for a box without a table or a roll without rewards.
template <class Controller>
std::optional<RewardData> FirstFromFragsBox(const std::string& boxID) {
    const auto box = Controller::Instance()->GetFragsBoxDataByID(boxID);
    if (!box || !box->RandomFragsData) return std::nullopt;
    const std::vector<RewardData> inner = RewardDataController::GetRandomRewards(*box->RandomFragsData, 0);
    if (inner.empty()) return std::nullopt;
    return inner.front();
}

// What a rolled id stands for. None when it stands for nothing that can be granted.
std::optional<RewardData> Expand(RewardData reward) {
    const std::string& id = reward.RewardID;
    const bool generic = id.find('_') == std::string::npos;
    if (Contains(id, "BuffItem")) {
        if (!generic) return reward;
        const auto& rows = ItemDataController::Instance()->baseData.listBuffItem;
        if (rows.empty()) return std::nullopt;
        const auto& row = DrawFrom(rows);
        if (!row) return std::nullopt;
        reward.RewardID = row->ID;
        return reward;
    }
    if (Contains(id, "Item")) {
        if (!generic) return reward;
        // Energy items are never rolled; drawn among the others so that a table of only those ends.
        std::vector<std::string> ids;
        for (const auto& row : ItemDataController::Instance()->baseData.listItem)
            if (row && !Contains(row->ID, "Energy")) ids.push_back(row->ID);
        if (ids.empty()) return std::nullopt;
        reward.RewardID = DrawFrom(ids);
        return reward;
    }
    std::optional<RewardData> inner;
    if (Contains(id, "SecondWeaponFragsBox")) {
        inner = FirstFromFragsBox<SecondWeaponDataController>(id);
    } else if (Contains(id, "GunFragsBox")) {
        inner = FirstFromFragsBox<GunDataController>(id);
    } else if (Contains(id, "GemstoneChest")) {
        const std::vector<RewardData> rolled = GemstoneDataController::Instance()->GetGemstoneFromChest(id);
        if (!rolled.empty()) {
            inner = rolled.front();
            engine::Debug::Log("Random GemstoneChest : " + inner->RewardID + "-" +
                               std::to_string(inner->Quantity));
        }
    } else {
        return reward;
    }
    if (!inner) engine::Debug::LogWarning("RewardDataController: \"" + id + "\" rolled nothing");
    return inner;
}

}  // namespace

std::vector<RewardData> RewardDataController::GetRandomRewards(const RandomRewardData& randomRewardData,
                                                               int numberOfReward) {
    std::vector<RewardData> result;
    const auto& details = randomRewardData.ListRewardDetail;
    if (numberOfReward == 0) {
        if (randomRewardData.NumberOfRewards.empty()) return result;
        numberOfReward = DrawFrom(randomRewardData.NumberOfRewards);
    }
    if (details.empty()) return result;
    for (int pick = 0; pick < numberOfReward; ++pick) {
        const int r = Draws().Range(0, 101);
        const RandomRewardData::RewardDetail* chosen = nullptr;
        float sum = 0;
        for (const auto& detail : details) {
            if (sum <= static_cast<float>(r) && static_cast<float>(r) < sum + detail.RatePick) {
                chosen = &detail;
                break;
            }
            sum += detail.RatePick;
        }
        if (!chosen || chosen->RewardID.empty()) chosen = &DrawFrom(details);
        if (chosen->Quantity.empty()) {
            engine::Debug::LogWarning("RewardDataController: \"" + chosen->RewardID +
                                      "\" has no quantities to roll");
            continue;
        }
        const int quantity = DrawFrom(chosen->Quantity);
        if (std::optional<RewardData> reward = Expand(RewardData{chosen->RewardID, quantity}))
            result.push_back(std::move(*reward));
    }
    return result;
}
