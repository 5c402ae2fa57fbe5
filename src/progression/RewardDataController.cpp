/*
 * Turns reward ids with quantities into changes of the player's data, and rolls the random tables
 * that such rewards come from. The text of the id steers both jobs: Expand replaces generic ids
 * and boxes while a table is rolled, and KindOf picks the branch of Grant. GotRewards grants the
 * whole list first and deals with dialogs afterwards, in the order congratulation, level-up, gift
 * packs. Gift packs are not opened by the grant; their ids collect in a shared list that travels
 * through the dialog callbacks. The granted state itself lives in the controllers of currency,
 * items, weapons and character, reached through Instance().
 */
#include "progression/RewardDataController.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "core/framework/Extension.h"
#include "core/ui/CongratulationDialog.h"
#include "core/ui/DialogController.h"
#include "live/MiniGameDataController.h"
#include "live/OpenGiftPackDialog.h"
#include "platform/engine/Console.h"
#include "platform/engine/World.h"
#include "progression/CharacterDataController.h"
#include "progression/CharacterSkinDataController.h"
#include "progression/CurrencyController.h"
#include "progression/GemstoneDataController.h"
#include "progression/GunDataController.h"
#include "progression/ItemDataController.h"
#include "progression/SecondWeaponDataController.h"

namespace {

using RewardData = RewardDataController::RewardData;
using RandomRewardData = RewardDataController::RandomRewardData;

// Draws come from the random source of the current world, so rolling needs a world to be current.
engine::Random& Draws() {
    return engine::World::CurrentOrFail().random();
}

// A random element of the list. The list must not be empty, which the callers test first, and the
// result refers into the list, so it must not outlive it.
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
    // The box id is looked up in the controller given as the template argument, so guns and second
    // weapons share this code.
    const auto box = Controller::Instance()->GetFragsBoxDataByID(boxID);
    if (!box || !box->RandomFragsData) return std::nullopt;
    // The count 0 lets the box draw its own number of rewards. The whole roll is made although one
    // reward is used, and its rows pass through Expand in turn, so a box inside a box is rolled as
    // well.
    const std::vector<RewardData> inner = RewardDataController::GetRandomRewards(*box->RandomFragsData, 0);
    if (inner.empty()) return std::nullopt;
    return inner.front();
}

// What a rolled id stands for. None when it stands for nothing that can be granted.
std::optional<RewardData> Expand(RewardData reward) {
    const std::string& id = reward.RewardID;
    // An id without an underscore names a whole family: "BuffItem" is to be replaced by a drawn
    // row, while "BuffItem_01" already names one and is kept.
    const bool generic = id.find('_') == std::string::npos;
    // Tested before "Item", because "BuffItem" contains that word too and would otherwise be drawn
    // from the list of ordinary items.
    if (Contains(id, "BuffItem")) {
        if (!generic) return reward;
        const auto& rows = ItemDataController::Instance()->baseData.listBuffItem;
        if (rows.empty()) return std::nullopt;
        const auto& row = DrawFrom(rows);
        if (!row) return std::nullopt;
        // The id changes but the rolled quantity stays: "BuffItem" with 3 becomes three of the one
        // drawn item, not three separate draws.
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
    // For boxes and chests the inner reward replaces the entry completely, so its quantity is the
    // one rolled inside and not the one rolled for the box.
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
        // Gold, guns, skins and other ids that are neither items nor boxes already say what they
        // grant and pass through unchanged.
        return reward;
    }
    // Here id still names the box, since it refers to reward.RewardID and the box branches leave
    // that alone.
    if (!inner) engine::Debug::LogWarning("RewardDataController: \"" + id + "\" rolled nothing");
    return inner;
}

}  // namespace

// Picks are independent, so the same row can come out more than once. The result can be shorter
// than the number of picks: a row without quantities, or one that Expand turns into nothing, is
// skipped and not rolled again.
std::vector<RewardData> RewardDataController::GetRandomRewards(const RandomRewardData& randomRewardData,
                                                               int numberOfReward) {
    std::vector<RewardData> result;
    const auto& details = randomRewardData.ListRewardDetail;
    if (numberOfReward == 0) {
        if (randomRewardData.NumberOfRewards.empty()) return result;
        numberOfReward = DrawFrom(randomRewardData.NumberOfRewards);
    }
    // Must come before the loop, whose fallback draws from details and needs at least one row.
    if (details.empty()) return result;
    for (int pick = 0; pick < numberOfReward; ++pick) {
        // The upper bound is exclusive, as in DrawFrom, so the roll is a whole number from 0 to
        // 100.
        const int r = Draws().Range(0, 101);
        const RandomRewardData::RewardDetail* chosen = nullptr;
        float sum = 0;
        for (const auto& detail : details) {
            // The rates lie end to end, and a row owns the stretch from the sum before it up to,
            // but not including, its own end. With rates 50 and 30, a roll of 49 picks the first
            // row, 50 picks the second, and 80 or more picks none.
            if (sum <= static_cast<float>(r) && static_cast<float>(r) < sum + detail.RatePick) {
                chosen = &detail;
                break;
            }
            sum += detail.RatePick;
        }
        // A roll beyond the sum of the rates, or one on a row without an id, falls back to a draw
        // among the rows that ignores their rates.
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

void RewardDataController::SaveDataOnServer(Action onComplete, Action onFail) {
    engine::Debug::Log("Saved Data");
    DataControllerPattern::SaveDataOnServer(std::move(onComplete), std::move(onFail));
}

// Longer words must stand before the words they contain: "GunFrags_Gun_01" also contains "Gun",
// and "SecondWeaponFrags_Axe_01" also contains "Axe", so a later place for the frags tests would
// unlock the weapon instead of adding frags. Put a new kind above any word that its ids contain.
RewardDataController::RewardKind RewardDataController::KindOf(const std::string& id) {
    struct Test {
        // Compared with case, so "gold" is not "Gold".
        std::string_view word;
        // "Gold" and "Gem" need the whole id, because "Gemstone_01" contains "Gem" and would
        // otherwise be paid out as gems.
        bool whole;  // the whole id, else a part of it
        RewardKind kind;
    };
    // In this order; the first test that holds decides.
    static constexpr Test kTests[] = {
        {"Gold", true, RewardKind::Gold},
        {"Gem", true, RewardKind::Gem},
        {"BuffItem", false, RewardKind::BuffItem},
        {"Item", false, RewardKind::Item},
        {"Ticket", false, RewardKind::Ticket},
        {"EXP", false, RewardKind::EXP},
        {"GiftPack", false, RewardKind::GiftPack},
        {"CharacterSkin", false, RewardKind::CharacterSkin},
        {"GunFragsBox", false, RewardKind::GunFragsBox},
        {"GunFrags", false, RewardKind::GunFrags},
        {"Gun", false, RewardKind::Gun},
        {"SecondWeaponFragsBox", false, RewardKind::SecondWeaponFragsBox},
        {"SecondWeaponFrags", false, RewardKind::SecondWeaponFrags},
        {"Axe", false, RewardKind::SecondWeapon},
        {"Sword", false, RewardKind::SecondWeapon},
        {"Gemstone", false, RewardKind::Gemstone},
    };
    for (const Test& test : kTests)
        if (test.whole ? id == test.word : Contains(id, test.word)) return test.kind;
    // Reached by ids that no test knows; Grant then leaves the player's data alone.
    return RewardKind::Nothing;
}

// The result has at least one part, also for an id without an underscore. Two underscores in a
// row, or one at the end, give an empty part, so the positions of the other parts stay
// predictable.
std::vector<std::string> RewardDataController::IDParts(const std::string& id) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = id.find('_', start);
        parts.push_back(id.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// Joins the second and third parts and drops later ones: "SecondWeaponFrags_Axe_01" gives
// "Axe_01". The number has to be a part of its own for this to work.
std::string RewardDataController::WeaponIDOfFrags(const std::string& fragsID) {
    const std::vector<std::string> parts = IDParts(fragsID);
    return parts.size() < 3 ? "" : parts[1] + "_" + parts[2];
}

namespace {

// A frags box of the grant: the first frags it rolls go to their weapon and take the entry's place.
template <class Controller, class Add>
void OpenFragsBox(RewardData& reward, Add&& add) {
    const std::optional<RewardData> first = FirstFromFragsBox<Controller>(reward.RewardID);
    if (!first) {
        engine::Debug::LogWarning("RewardDataController: the frags box \"" + reward.RewardID +
                                  "\" gave nothing");
        // The entry keeps the box id, so a dialog that follows is given the box and not its
        // contents.
        return;
    }
    // The rolled id is read as a frags id, from which the weapon is cut. The quantity is the one
    // from the box's table.
    add(RewardDataController::WeaponIDOfFrags(first->RewardID), first->Quantity);
    reward = *first;
}

}  // namespace

void RewardDataController::Grant(RewardData& reward, std::vector<std::string>& giftPacks) {
    // A copy, because opening a frags box overwrites reward while both switches below must still
    // see the kind that was asked for.
    const std::string id = reward.RewardID;
    const int quantity = reward.Quantity;
    auto* guns = GunDataController::Instance();
    auto* secondWeapons = SecondWeaponDataController::Instance();
    switch (KindOf(id)) {
        case RewardKind::Gold:
            CurrencyController::Instance()->set_Gold(CurrencyController::Instance()->Gold() + quantity);
            break;
        case RewardKind::Gem:
            CurrencyController::Instance()->set_Gem(CurrencyController::Instance()->Gem() + quantity);
            break;
        case RewardKind::BuffItem:
            ItemDataController::Instance()->AddBuffItem(id, quantity, true, nullptr, nullptr);
            break;
        case RewardKind::Item:
            ItemDataController::Instance()->AddItem(id, quantity, true, nullptr, nullptr);
            break;
        case RewardKind::Ticket:
            MiniGameDataController::Instance()->AddTicket(quantity);
            break;
        case RewardKind::EXP:
            CharacterDataController::Instance()->GotEXP(quantity, -1, false);
            // Raised after GotEXP, so that listeners redraw with the new EXP.
            characterGranted->Raise();
            CharacterDataController::baseInfoChanged->Raise();
            break;
        case RewardKind::GiftPack:
            // One list entry per pack: a quantity of 3 queues the id three times. Zero and
            // negative quantities count as one pack, which also keeps a negative number out of the
            // cast to size_t, where it would become a huge count.
            giftPacks.insert(giftPacks.end(), static_cast<size_t>(quantity < 2 ? 1 : quantity), id);
            break;
        case RewardKind::CharacterSkin:
            // A skin is either owned or not, so the quantity plays no part.
            CharacterSkinDataController::Instance()->UnlockCharacterSkin(id, true);
            characterGranted->Raise();
            break;
        case RewardKind::GunFragsBox:
            OpenFragsBox<GunDataController>(
                reward, [&](const std::string& gun, int n) { guns->AddGunFrags(gun, n, true); });
            break;
        case RewardKind::GunFrags:
            guns->AddGunFrags(WeaponIDOfFrags(id), quantity, true);
            break;
        case RewardKind::Gun:
            guns->UnlockGun(id, true);
            break;
        case RewardKind::SecondWeaponFragsBox:
            OpenFragsBox<SecondWeaponDataController>(reward, [&](const std::string& weapon, int n) {
                secondWeapons->AddSecondWeaponFrags(weapon, n, true);
            });
            break;
        case RewardKind::SecondWeaponFrags:
            secondWeapons->AddSecondWeaponFrags(WeaponIDOfFrags(id), quantity, true);
            break;
        case RewardKind::SecondWeapon:
            secondWeapons->UnlockSecondWeapon(id, true);
            break;
        case RewardKind::Gemstone:
            GemstoneDataController::Instance()->AddGemstone(id, 1);
            break;
        case RewardKind::Nothing:
            break;
    }
    // The signals wait until the change above is made, and one signal serves frags, boxes and
    // whole weapons of a family. A box that gave nothing raises it too, since the kind is taken
    // from the original id.
    switch (KindOf(id)) {
        case RewardKind::GunFragsBox:
        case RewardKind::GunFrags:
        case RewardKind::Gun:
            GunDataController::granted->Raise();
            break;
        case RewardKind::SecondWeaponFragsBox:
        case RewardKind::SecondWeaponFrags:
        case RewardKind::SecondWeapon:
            SecondWeaponDataController::granted->Raise();
            break;
        default:
            break;
    }
}

CongratulationDialog* RewardDataController::GotRewards(std::vector<RewardData> rewards,
                                                       bool isShowCongratulationDialog) {
    auto* character = CharacterDataController::Instance();
    // Read before the grants, because EXP among the rewards can raise the level and the later
    // comparison is how a level-up is noticed.
    const int levelBefore = character->dataOnServer.Level;
    // Shared, because the callbacks below run after this function has returned and still need the
    // list.
    auto giftPacks = std::make_shared<std::vector<std::string>>();
    // By reference, so that an opened frags box is replaced in the very list the dialog shows.
    for (RewardData& reward : rewards) Grant(reward, *giftPacks);

    if (!isShowCongratulationDialog) {
        Extension::WaitAndDo(
            2,
            [levelBefore, giftPacks] {
                // The level is read again when the wait is over, so a level gained during the wait
                // counts as well. After a level-up the gift packs follow from ShowLevelUp;
                // otherwise they open directly.
                if (CharacterDataController::Instance()->dataOnServer.Level > levelBefore) {
                    ShowLevelUp(giftPacks);
                } else if (!giftPacks->empty()) {
                    ShowGiftPacks(giftPacks);
                }
            },
            this);
        return nullptr;
    }

    CongratulationDialog* dialog = ShowNewCongratulationDialog();
    // The rewards are already granted at this point, so a null result does not mean that the grant
    // failed.
    if (!dialog) return nullptr;
    // The first entry alone decides the look of the dialog: frags followed by gold show as weapon
    // frags. It is read after the grants, when an opened box already carries its frags id.
    const std::string firstID = rewards.empty() ? "" : rewards.front().RewardID;
    const CongratulationDialog::Type type =
        Contains(firstID, "Frags")      ? CongratulationDialog::Type::GotWeaponFrags
        : Contains(firstID, "Gemstone") ? CongratulationDialog::Type::GotGemstone
                                        : CongratulationDialog::Type::GotReward;
    dialog->Set(type, rewards);
    // The next dialog hangs on the closing of this one, so they come one after the other and not
    // on top of each other.
    if (character->dataOnServer.Level > levelBefore) {
        dialog->onCloseComplete = [giftPacks] { ShowLevelUp(giftPacks); };
    } else if (!giftPacks->empty()) {
        dialog->onCloseComplete = [giftPacks] { ShowGiftPacks(giftPacks); };
    }
    return dialog;
}

// Null when no dialog object came up or it lacks the component, so callers must test the result.
CongratulationDialog* RewardDataController::ShowNewCongratulationDialog() {
    engine::GameObject* go =
        DialogController::Show("CongratulationDialog", std::nullopt, nullptr, true, 1, true);
    return go ? go->GetComponent<CongratulationDialog>() : nullptr;
}

void RewardDataController::ShowLevelUp(const std::shared_ptr<std::vector<std::string>>& giftPacks) {
    CongratulationDialog* levelUp = ShowNewCongratulationDialog();
    if (!levelUp) return;
    levelUp->Set(CongratulationDialog::Type::LevelUp);
    if (!giftPacks->empty()) levelUp->onCloseComplete = [giftPacks] { ShowGiftPacks(giftPacks); };
}

// Callers check that the list has entries first, so the dialog is not opened for nothing. It
// receives the shared pointer, not a copy of the ids.
void RewardDataController::ShowGiftPacks(const std::shared_ptr<std::vector<std::string>>& giftPacks) {
    engine::GameObject* go = DialogController::Show("OpenGiftPackDialog");
    if (auto* dialog = go ? go->GetComponent<OpenGiftPackDialog>() : nullptr) dialog->Set(giftPacks);
}

// Rolls the pack anew at each call and grants nothing itself. A pack is itself a random table, so
// it goes straight into the roll, with 0 to draw the count from its own numbers. The first pack
// with the id is used.
std::vector<RewardData> RewardDataController::GetGiftPackRewards(const std::string& giftPackID) {
    for (const GiftPackRewards::GiftPackData& pack : baseData.giftPackRewards.listGiftPack)
        if (pack.GiftPackID == giftPackID) return GetRandomRewards(pack, 0);
    engine::Debug::LogWarning("RewardDataController: no gift pack \"" + giftPackID + "\"; it holds nothing");
    return {};
}

// Looks at the first entry with the same id. When quantities count, they must be equal; a larger
// one in the list does not match.
bool RewardDataController::CheckRewardInListReward(const std::vector<RewardData>& listReward,
                                                   const RewardData& rewardData, bool checkQuantity) {
    auto found = std::find_if(listReward.begin(), listReward.end(),
                              [&](const RewardData& r) { return r.RewardID == rewardData.RewardID; });
    if (found == listReward.end()) return false;
    if (!checkQuantity) return true;
    engine::Debug::Log("Exist gold quantity");
    return found->Quantity == rewardData.Quantity;
}

// A bonus is paid for a victim of higher level, and the cap limits the bonus, not the total. With
// the default values, level 5 killing level 8 earns 3 + 10 = 13; killing level 30 earns 10 + 10 =
// 20; an equal or lower victim earns 10.
float RewardDataController::GetEXPKilledEnemy(int levelPlayerKilled, int levelPlayerWereKilled) const {
    const RewardBaseDataInMatch& r = baseData.rewardInMatch;
    const int d = levelPlayerWereKilled - levelPlayerKilled;
    const float bonus = d > 0 ? std::min(r.EXPChangingPerKillPerDiffLevel * static_cast<float>(d),
                                         r.MaxEXPChangingPerKillPerDiffLevel)
                              : 0.0f;
    return bonus + static_cast<float>(r.EXPPerKill);
}

// The same rule in whole numbers. With the defaults, level 5 killing level 8 earns 2 * 3 + 20 =
// 26, and from ten levels up the bonus stays at 20, which makes 40.
int RewardDataController::GetGoldKilledEnemy(int levelPlayerKilled, int levelPlayerWereKilled) const {
    const RewardBaseDataInMatch& r = baseData.rewardInMatch;
    // Widened before the subtraction, so neither the difference nor its product with the gold per
    // level can overflow an int.
    const std::int64_t d = static_cast<std::int64_t>(levelPlayerWereKilled) - levelPlayerKilled;
    const std::int64_t bonus = d > 0 ? std::min<std::int64_t>(r.GoldChangingPerKillPerDiffLevel * d,
                                                              r.MaxGoldChangingPerKillPerDiffLevel)
                                     : 0;
    // Brought back into the range of int before the cast, so extreme table values end at the limit
    // and do not wrap round.
    return static_cast<int>(std::clamp<std::int64_t>(bonus + r.GoldPerKill, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Here the per-level field is a percentage of currentEXP, and the maximum caps the whole result.
// With a rate of 1 and a cap of 10, 5 EXP at zombie level 20 gives 5 + 0.2 * 5 = 6, while 9 EXP
// would give 10.8 and is cut to 10. A level below 1 earns nothing.
float RewardDataController::GetEXPKilledZombie(float currentEXP, int zombieLevel) const {
    if (zombieLevel < 1) return 0;
    const RewardBaseDataInMatch& r = baseData.rewardInZombieMatch;
    const float x =
        currentEXP + (r.EXPChangingPerKillPerDiffLevel * static_cast<float>(zombieLevel) / 100) * currentEXP;
    return std::min(x, r.MaxEXPChangingPerKillPerDiffLevel);
}
