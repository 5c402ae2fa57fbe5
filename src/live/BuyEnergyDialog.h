/*
 * Declares the dialog and the two numbers that link its display to its purchase.
 */
#pragma once

#include "core/ui/DialogController.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Text.h"

// Sells, for gems, exactly the energy missing to the maximum.
class BuyEnergyDialog : public DialogController {
    ENGINE_CLASS_METHODS(BuyEnergyDialog, DialogController, ENGINE_METHOD(BuyButtonOnClick))

    engine::Ref<ui::Text> txtEnergiesNeedToBuy;
    engine::Ref<ui::Text> txtPrice;
    // Set writes this and priceRequire when the dialog shows; BuyButtonOnClick relies on both.
    int remainingEnergies = 0;
    int priceRequire = 0;

    void OnShowDialog() override { Set(); }
    void Set();
    void BuyButtonOnClick();

    static void Register(engine::Resources& into);
};
