#pragma once

#include <string>
#include <vector>

#include "platform/backend/CatalogItem.h"

namespace backend {

// The catalogue of the store's products, made from the title data of the packs: each currency pack of
// "CurrencyPacks" is an item under its SKU that grants its amount of its currency, and each daily pack of
// "TopUpBaseData" an item under its SKU that grants no currency (the game grants the pack's rewards).
class StoreCatalog {
public:
    static constexpr const char* kCurrencyPacksKey = "CurrencyPacks";
    static constexpr const char* kTopUpKey = "TopUpBaseData";

    // Texts that are missing ("") or not such records give no items; entries without a SKU are skipped.
    static std::vector<CatalogItem> Items(const std::string& catalog, const std::string& currencyPacks,
                                          const std::string& topUp);
};

}  // namespace backend
