/*
 * Offers to fill the player's energy up to the maximum in one purchase paid in gems. Showing the
 * dialog runs Set, which works out the missing amount and its price and keeps both in fields; the
 * buy click charges and grants from those fields. Register supplies the template that builds the
 * dialog and wires its labels and button.
 */
#include "live/BuyEnergyDialog.h"

#include "core/framework/AudioController.h"
#include "live/LiveBuild.h"
#include "platform/engine/World.h"
#include "progression/CurrencyController.h"
#include "progression/EnergyDataController.h"

void BuyEnergyDialog::Set() {
    EnergyDataController* energy = EnergyDataController::Instance();
    // With a maximum of 30, 12 left and a price of 2 each, this gives 18 to buy for 36 gems.
    remainingEnergies = energy->baseData.MaxEnergies - energy->dataOnServer.CurrentEnegies;
    priceRequire = remainingEnergies * energy->baseData.PricePerEngery;
    LiveBuild::SetText(txtEnergiesNeedToBuy, std::to_string(remainingEnergies));
    LiveBuild::SetText(txtPrice, std::to_string(priceRequire));
}

void BuyEnergyDialog::BuyButtonOnClick() {
    CurrencyController* currency = CurrencyController::Instance();
    // Uses the price stored by Set, so the player is charged what the label says. Holding exactly
    // the price is enough.
    if (currency->Gem() < priceRequire) {
        DialogController::Show("NotEnoughCurrencyDialog",
                               std::vector<std::string>{CurrencyController::GEMCODE});
    } else {
        AudioController::Instance()->PlaySound("snd_buy");
        currency->SetGem(currency->Gem() - priceRequire, nullptr, nullptr);
        EnergyDataController::Instance()->UpdateEnergy(remainingEnergies, true);
    }
    // Runs after a purchase and after a refusal alike.
    CloseImmediately();
}

void BuyEnergyDialog::Register(engine::Resources& into) {
    into.RegisterTemplate("BuyEnergyDialog", [](engine::World& w) {
        engine::GameObject *root, *main;
        auto* d = UiBuild::DialogFrame<BuyEnergyDialog>(w, "BuyEnergyDialog", root, main, {640, 400});
        UiBuild::Label(w, "Title", main, {600, 60}, {0, 150}, "ENERGY", 40);
        d->txtEnergiesNeedToBuy = UiBuild::Label(w, "EnergiesNeedToBuy", main, {300, 60}, {0, 40}, "", 36);
        // The handler is given by name, so the string must match the method listed in the class's
        // ENGINE_METHOD entry.
        engine::GameObject* buy =
            UiBuild::MethodButton(w, "BuyButton", main, {130, -130}, "btn_yes", "", d, "BuyButtonOnClick");
        d->txtPrice = UiBuild::Label(w, "Price", buy, {160, 40}, {}, "", 28);
        LiveBuild::Close(w, main, d, {-130, -130});
        return root;
    });
}
