#pragma once

#include <memory>
#include <string>
#include <vector>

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
};
