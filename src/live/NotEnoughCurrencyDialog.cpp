/*
 * Tells the player that a currency is short and leads on to where more can be had. Set stores the
 * code from the parameters and picks the icon for both pictures; the button later uses the same
 * code to choose the next dialog. Register builds the frame and ties the button to
 * BuyButtonOnClick by its name.
 */
#include "live/NotEnoughCurrencyDialog.h"

#include "live/LiveBuild.h"
#include "platform/engine/World.h"
#include "progression/CurrencyController.h"

void NotEnoughCurrencyDialog::Set() {
    currencyCode = parameters && !parameters->empty() ? parameters->front() : "";
    // Any code other than GOLDCODE shows the gem icon.
    const std::string sprite = currencyCode == CurrencyController::GOLDCODE ? "gold_icon" : "gem_icon";
    LiveBuild::SetSprite(currencyIcon, sprite);
    LiveBuild::SetSprite(currencyIconInButton, sprite);
}

void NotEnoughCurrencyDialog::BuyButtonOnClick() {
    // Copied before closing, because Register sets this dialog to be destroyed after it closes and
    // the choice below still needs the code.
    const std::string code = currencyCode;
    CloseImmediately();
    if (code == CurrencyController::GEMCODE)
        DialogController::Show("TopUpDialog");
    else
        DialogController::Show("ShopDialog", std::vector<std::string>{"Gold"});
}

void NotEnoughCurrencyDialog::Register(engine::Resources& into) {
    into.RegisterTemplate("NotEnoughCurrencyDialog", [](engine::World& w) {
        engine::GameObject *root, *main;
        auto* d = UiBuild::DialogFrame<NotEnoughCurrencyDialog>(w, "NotEnoughCurrencyDialog", root, main,
                                                                {640, 400});
        d->dialogOption.actionAfterClose = DialogOption::ActionAfterClose::Destroy;
        UiBuild::Label(w, "Title", main, {600, 60}, {0, 150}, "NOT ENOUGH", 40);
        // Both pictures are kept in the dialog, so that Set can choose their sprite later.
        d->currencyIcon =
            UiBuild::Picture(UiBuild::Node(w, "CurrencyIcon", main, {120, 120}, {0, 30}), w, "");
        engine::GameObject* buy = UiBuild::MethodButton(w, "BuyButton", main, {130, -130}, "btn_yes",
                                                        "Get more", d, "BuyButtonOnClick");
        d->currencyIconInButton = UiBuild::Picture(UiBuild::Node(w, "Icon", buy, {40, 40}, {-70, 0}), w, "");
        LiveBuild::Close(w, main, d, {-130, -130});
        return root;
    });
}
