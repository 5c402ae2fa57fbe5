#pragma once

#include <string>

#include "core/ui/DialogController.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Image.h"

// Gems or gold are missing (parameter 0: "GE" or "GO"): leads to the top-up dialog for gems, else to the
// shop's gold tab. It reads its code when its object starts, so each showing is a new dialog.
class NotEnoughCurrencyDialog : public DialogController {
    ENGINE_CLASS_METHODS(NotEnoughCurrencyDialog, DialogController, ENGINE_METHOD(BuyButtonOnClick))

    engine::Ref<ui::Image> currencyIcon;
    engine::Ref<ui::Image> currencyIconInButton;
    std::string currencyCode;

    void OnStart() override { Set(); }
    void Set();
    void BuyButtonOnClick();

    static void Register(engine::Resources& into);
};
