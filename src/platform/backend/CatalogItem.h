#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace backend {

// An item of a catalogue: what it costs per currency, and the currencies that owning it grants (a currency
// pack of the "Currency" catalogue grants its amount).
struct CatalogItem {
    std::string catalog;
    std::string itemId;
    std::string displayName;
    std::map<std::string, std::int64_t> prices;
    std::map<std::string, std::int64_t> grants;
};

}  // namespace backend
