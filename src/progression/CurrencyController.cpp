/*
 * Keeps the gem and gold balances in memory and sends each change to the backend as a difference.
 * A change shows locally at once, without waiting for the answer, and a refusal starts a fresh
 * read that corrects the shown values. Reads carry a running number so that a late answer cannot
 * overwrite a newer one, and changes sent during such a read are summed and added to its answer.
 * The change signal is raised after each local update and after each corrective read that is
 * accepted.
 */
#include "progression/CurrencyController.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/backend/BackendManager.h"
#include "platform/engine/Console.h"
#include "platform/engine/WhileAlive.h"
#include "progression/AchievementDataController.h"
#include "progression/DataControllerSupport.h"

engine::WorldLocal<engine::Signal<>> CurrencyController::currencyChanged;

namespace {

using Support = DataControllerSupport;

// Amounts are sent without a sign, and a difference of two ints may not fit in one: going from -1
// to 2147483647 is 2147483648, which is cut to 2147483647.
int ToAmount(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

// Unlike ToAmount this keeps negative values; only what an int cannot hold is cut.
int ToBalance(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void RedrawMenuHeader() {
    CurrencyController::currencyChanged->Raise();
}

}  // namespace

void CurrencyController::set_Gem(int value) {
    SetGem(value, nullptr, nullptr);
}

void CurrencyController::set_Gold(int value) {
    SetGold(value, nullptr, nullptr);
}

void CurrencyController::SetGem(int gemValue, Action onComplete, Action onFail) {
    SetCurrency(GEMCODE, gemValue, std::move(onComplete), std::move(onFail));
}

void CurrencyController::SetGold(int goldValue, Action onComplete, Action onFail) {
    SetCurrency(GOLDCODE, goldValue, std::move(onComplete), std::move(onFail));
}

// Returns a pointer into this object, or null for a code other than the two mirrored here, so
// callers with an arbitrary code must test it.
int* CurrencyController::BalanceOf(const std::string& code) {
    if (code == GEMCODE) return &_gem;
    if (code == GOLDCODE) return &_gold;
    return nullptr;
}

// newValue is the balance wanted, not the change. With 120 gems, a newValue of 20 gives a
// difference of -100 and a subtract of 100. For a code without a local balance the current value
// counts as 0, so newValue itself is the amount sent.
void CurrencyController::SetCurrency(const std::string& currencyCode, int newValue, Action onComplete,
                                     Action onFail) {
    int* balance = BalanceOf(currencyCode);
    const std::int64_t current = balance ? *balance : 0;
    const std::int64_t difference = static_cast<std::int64_t>(newValue) - current;

    engine::Ref<CurrencyController> self = this;
    // Shared by the add and the subtract. The reread needs a live controller, but onFail is called
    // either way.
    auto refused = [self, onFail] {
        if (self) self->ReadBalancesAgain();
        Support::Call(onFail);
    };
    if (difference > 0) {
        BackendManager::Instance()->AddCurrency(
            currencyCode, ToAmount(difference),
            [currencyCode, onComplete](const BackendManager::ModifyCurrencyResult&) {
                // Earning counts once per confirmed increase, whatever the amount.
                using ID = AchievementDataController::AchievementID;
                if (currencyCode == GOLDCODE || currencyCode == GEMCODE)
                    AchievementDataController::Instance()->IncreaseProgressAchievement(
                        AchievementDataController::IDName(currencyCode == GOLDCODE ? ID::Achievement_EarnGold
                                                                                   : ID::Achievement_EarnGem),
                        1);
                Support::Call(onComplete);
            },
            refused, false, "");
    } else if (difference < 0) {
        BackendManager::Instance()->SubtractCurrency(
            currencyCode, ToAmount(-difference),
            [onComplete](const BackendManager::ModifyCurrencyResult&) { Support::Call(onComplete); }, refused,
            false, "");
    }

    // A corrective read is still out, so its answer may lack this change; the signed difference is
    // kept to be added when the answer arrives.
    if (readingBalances_) {
        if (currencyCode == GEMCODE) gemSentSinceRead_ += difference;
        if (currencyCode == GOLDCODE) goldSentSinceRead_ += difference;
    }
    if (balance) *balance = newValue;
    RedrawMenuHeader();
    // No request was sent for an unchanged balance, so no backend answer would ever call
    // onComplete; it is called here instead.
    if (difference == 0) Support::Call(onComplete);
}

int CurrencyController::GetCurrencyByCode(const std::string& code) const {
    if (code == GEMCODE) return Gem();
    if (code == GOLDCODE) return Gold();
    return 0;
}

// Takes a change, where SetCurrency takes a target. The sum is made in 64 bits and then clamped,
// so a large gain stops at the int maximum and does not wrap to a negative balance. Other codes
// are ignored.
void CurrencyController::UpdateCurrencyByCode(const std::string& code, int amount) {
    if (code == GEMCODE) {
        set_Gem(ToBalance(static_cast<std::int64_t>(Gem()) + amount));
    } else if (code == GOLDCODE) {
        set_Gold(ToBalance(static_cast<std::int64_t>(Gold()) + amount));
    }
}

// Balances come first, then the currency packs, and the callbacks are handed on to the second
// step. If the balances cannot be read, the packs are not requested and onFail is called.
void CurrencyController::GetAndSetData(Action onComplete, Action onFail) {
    BackendManager::Instance()->GetCurrentInventory(
        engine::WhileAlive(
            this,
            [onComplete, onFail](CurrencyController* self, const BackendManager::InventoryResult& inventory) {
                // A balance absent from the inventory becomes 0 on this load, whereas
                // ReadBalancesAgain leaves the local value as it is. BalanceOf cannot return null
                // for these two codes.
                for (const std::string& code : {GEMCODE, GOLDCODE}) {
                    auto found = inventory.virtualCurrency.find(code);
                    if (found == inventory.virtualCurrency.end()) {
                        engine::Debug::LogWarning("CurrencyController: the inventory has no balance of \"" +
                                                  code + "\"");
                    }
                    *self->BalanceOf(code) =
                        found == inventory.virtualCurrency.end() ? 0 : ToBalance(found->second);
                }
                self->GetCurrencyPacksBaseDataOnServer(onComplete, onFail);
            }),
        [onFail] {
            engine::Debug::LogError("CurrencyController: cannot read the balances");
            Support::Call(onFail);
        });
}

void CurrencyController::GetCurrencyPacksBaseDataOnServer(Action onComplete, Action onFail) {
    Support::ReadTitleData(this, KEYCURRENCYPACKSBASEDATAONSERVER, &CurrencyController::currencyPacks,
                           std::move(onComplete), std::move(onFail));
}

// Each call takes a new number and restarts both sums, since they belong to the latest read alone.
void CurrencyController::ReadBalancesAgain() {
    const std::uint64_t read = ++balanceRead_;
    readingBalances_ = true;
    gemSentSinceRead_ = 0;
    goldSentSinceRead_ = 0;
    engine::Ref<CurrencyController> self = this;
    BackendManager::Instance()->GetCurrentInventory(
        [self, read](const BackendManager::InventoryResult& inventory) {
            // If two refusals start reads 1 and 2, the answer to read 1 is dropped here, because
            // balanceRead_ is already 2. The flag stays set until read 2 answers.
            if (!self || read != self->balanceRead_) return;
            self->readingBalances_ = false;
            auto balance = [&](const std::string& code, std::int64_t sentSince, int& out) {
                auto found = inventory.virtualCurrency.find(code);
                // With an answer of 500 and a subtract of 100 sent since the read began, the
                // balance becomes 400. The clamp comes after the sum, which is made in 64 bits.
                if (found != inventory.virtualCurrency.end()) out = ToBalance(found->second + sentSince);
            };
            balance(GEMCODE, self->gemSentSinceRead_, self->_gem);
            balance(GOLDCODE, self->goldSentSinceRead_, self->_gold);
            RedrawMenuHeader();
        },
        [self, read] {
            // The balances keep their local values when the read fails. Only the latest read may
            // lower the flag, as an older failure says nothing about the one still out.
            if (self && read == self->balanceRead_) self->readingBalances_ = false;
            engine::Debug::LogError("CurrencyController: cannot read the balances again");
        });
}
