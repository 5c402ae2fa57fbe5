/*
 * Turns two title-data texts into catalogue items, one pass per text. Both passes take their
 * records from Entries and their string fields from TextOf. These answer malformed input with an
 * empty list or an empty string, so bad data costs items and raises no error.
 */
#include "platform/backend/StoreCatalog.h"

#include <nlohmann/json.hpp>

namespace backend {

namespace {

using nlohmann::json;

// The entries of list `field` of a JSON text; none when the text or the field is not so.
json Entries(const std::string& text, const char* field) {
    const json root = json::parse(text, nullptr, false);
    // With exceptions off, a text that does not parse gives a discarded value, which is not an
    // object either, so bad JSON ends here too.
    if (!root.is_object()) return json::array();
    const auto list = root.find(field);
    return list != root.end() && list->is_array() ? *list : json::array();
}

std::string TextOf(const json& entry, const char* field) {
    const auto value = entry.find(field);
    return value != entry.end() && value->is_string() ? value->get<std::string>() : std::string();
}

}  // namespace

std::vector<CatalogItem> StoreCatalog::Items(const std::string& catalog, const std::string& currencyPacks,
                                             const std::string& topUp) {
    std::vector<CatalogItem> items;
    for (const json& pack : Entries(currencyPacks, "listCurrencyPack")) {
        if (!pack.is_object()) continue;
        CatalogItem item{catalog, TextOf(pack, "SKU"), TextOf(pack, "DisplayName"), {}, {}};
        const std::string code = TextOf(pack, "CurrencyCode");
        const auto value = pack.find("Value");
        // The value must be a JSON integer: 100 or 0 passes, while 100.0, "100" and -5 each drop
        // the pack.
        if (item.itemId.empty() || code.empty() || value == pack.end() || !value->is_number_integer() ||
            value->get<std::int64_t>() < 0)
            continue;
        item.grants[code] = value->get<std::int64_t>();
        items.push_back(std::move(item));
    }
    for (const json& pack : Entries(topUp, "ListTodayPack")) {
        if (!pack.is_object()) continue;
        CatalogItem item{catalog, TextOf(pack, "SKU"), "Today's pack", {}, {}};
        if (!item.itemId.empty()) items.push_back(std::move(item));
    }
    return items;
}

}  // namespace backend
