#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Console.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

// What the buff-item and item rows of the shop write alike.
class ShopRow {
public:
    // Characters (not bytes) below which a description keeps the short height.
    static constexpr size_t kShortDescription = 25;
    static constexpr float kShortHeight = 30;

    // The description term with its first parameter, and its height: short below 25 characters, else
    // `longHeight`.
    static void SetDescription(const engine::Ref<ui::Text>& text, const std::string& term,
                               const std::shared_ptr<std::vector<float>>& parameters, float longHeight);
    // The held quantity, red at 0 or less, else green.
    static void SetQuantity(const engine::Ref<ui::Text>& text, int quantity);
    // Whether the gems cover `price`; when they do not, the not-enough-currency dialog for gems opens.
    static bool CanPay(float price);
    static size_t Characters(const std::string& utf8);

    // The ids of a list of item views, in order. A missing list (the player's data not read yet) or an
    // empty entry is logged under `who` and lists nothing, so the dialog shows fewer rows instead of failing.
    template <class List>
    static std::vector<std::string> IDsOf(const std::shared_ptr<List>& list, const std::string& who) {
        std::vector<std::string> ids;
        if (!list) {
            engine::Debug::LogError(who +
                                    ": no item list to show; the player's data was not read (log in first)");
            return ids;
        }
        for (const auto& entry : *list) {
            if (entry) {
                ids.push_back(entry->ID);
            } else {
                engine::Debug::LogError(who + ": an empty entry in the item list was left out");
            }
        }
        return ids;
    }
};
