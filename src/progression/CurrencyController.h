#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/framework/Singleton.h"
#include "platform/engine/Signal.h"
#include "platform/engine/WorldLocal.h"
#include "platform/json/Json.h"

// Gems and gold: a local mirror of the backend's virtual currencies, every change sent as an add or a
// subtract of the difference, and the currency packs that the shop sells.
class CurrencyController : public Singleton<CurrencyController> {
    ENGINE_CLASS(CurrencyController, Singleton<CurrencyController>)

    // The balances changed; the menu's header shows them.
    static engine::WorldLocal<engine::Signal<>> currencyChanged;

    using Action = std::function<void()>;

    struct CurrencyPack {
        std::string ID;
        std::string SKU;
        std::string CurrencyCode;
        std::string DisplayName;
        std::string Description;
        float Price = 0;
        int Value = 0;
        JSON_RECORD(CurrencyPack, JSON_FIELD(ID, ToString), JSON_FIELD(SKU, ToString),
                    JSON_FIELD(CurrencyCode, ToString), JSON_FIELD(DisplayName, ToString),
                    JSON_FIELD(Description, ToString), JSON_FIELD(Price, ToFloat), JSON_FIELD(Value, ToInt))
    };

    // Title data "CurrencyPacks", in the order the shop shows them.
    struct CurrencyPacks {
        std::vector<CurrencyPack> listCurrencyPack;
        JSON_RECORD(CurrencyPacks, JSON_FIELD(listCurrencyPack))
    };

    static inline const std::string GEMCODE = "GE";
    static inline const std::string GOLDCODE = "GO";
    static inline const std::string KEYCURRENCYPACKSBASEDATAONSERVER = "CurrencyPacks";

    CurrencyPacks currencyPacks;

    // The balance properties: a write sends the difference without callbacks.
    int Gem() const { return _gem; }
    void set_Gem(int value);
    int Gold() const { return _gold; }
    void set_Gold(int value);

    void SetGem(int gemValue, Action onComplete, Action onFail);
    void SetGold(int goldValue, Action onComplete, Action onFail);
    void SetCurrency(const std::string& currencyCode, int newValue, Action onComplete, Action onFail);
    int GetCurrencyByCode(const std::string& code) const;
    void UpdateCurrencyByCode(const std::string& code, int amount);

    void GetAndSetData(Action onComplete, Action onFail);
    void GetCurrencyPacksBaseDataOnServer(Action onComplete, Action onFail);

private:
    // After a refused change the balances are read again, so that the shown values match the backend.
    // Changes sent meanwhile reach the backend after that read, so they are laid over its answer.
    void ReadBalancesAgain();
    int* BalanceOf(const std::string& code);

    int _gem = 0;
    int _gold = 0;

    std::uint64_t balanceRead_ = 0;  // the latest read asked; older answers are dropped
    bool readingBalances_ = false;
    std::int64_t gemSentSinceRead_ = 0;
    std::int64_t goldSentSinceRead_ = 0;
};
