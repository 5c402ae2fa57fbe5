#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/framework/Singleton.h"
#include "platform/engine/Signal.h"
#include "platform/engine/WorldLocal.h"
#include "platform/json/Json.h"
#include "platform/store/StoreListener.h"

namespace store {
class PurchaseService;
}

// Every real-money purchase: the products of title data "IAPBaseData" registered with the store, one
// pending purchase at a time, and the store's listener. A bought product's receipt goes to the backend,
// which grants its catalogue item; the store hears that the purchase is complete only once the backend
// has validated the receipt, so a purchase whose validation did not get through is delivered again at the
// next start and validated then.
class IAPController : public Singleton<IAPController>, public store::StoreListener {
    ENGINE_CLASS(IAPController, Singleton<IAPController>)

    // A first top-up was made: the menu's offers and VIP level change.
    static engine::WorldLocal<engine::Signal<>> firstTopUpDone;

    using Action = std::function<void()>;

    struct IAPProduct {
        std::string SKU;
        std::string DisplayName;
        int Type = 1;  // store::ProductType by number
        JSON_RECORD(IAPProduct, JSON_FIELD(SKU, ToString), JSON_FIELD(DisplayName, ToString),
                    JSON_FIELD(Type, ToInt))
    };

    struct BaseData {
        std::vector<IAPProduct> ListIAPProduct;
        JSON_RECORD(BaseData, JSON_FIELD(ListIAPProduct))
    };

    static inline const std::string KEYBASEDATAONSERVER = "IAPBaseData";
    static inline const std::string CATALOG = "Currency";

    BaseData baseData;
    Action onComplete;
    Action onFail;
    std::string lastPurchaseProductID;

    void GetAndSetData(Action onComplete, Action onFail);
    void InitializePurchasing();
    bool IsInitialized() const { return m_StoreController; }
    void PurchaseProduct(const std::string& productId, Action onComplete, Action onFail);
    void RestorePurchases();

    // The store's listener.
    void OnInitializeFailed(store::InitializationFailureReason reason) override;
    store::ProcessingResult ProcessPurchase(const store::Product& purchase) override;
    void OnPurchaseFailed(const store::Product& product, store::PurchaseFailureReason reason) override;
    void OnInitialized() override;

protected:
    void OnDestroy() override;

private:
    store::PurchaseService& store() const;
    // What a validated purchase changes besides the backend's grant, by its SKU.
    void Bookkeep(const std::string& sku);
    void RunPendingCompletion(const std::string& productId);
    void RunPendingFailure();

    bool m_StoreController = false;
    // The product of the pending purchase, so that only its own validation answers its caller.
    std::string pendingProductID_;
};
