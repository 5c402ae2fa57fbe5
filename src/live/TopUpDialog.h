/*
 * Declares a dialog whose object references have to be in place before it is shown, since
 * OnShowDialog passes them on to fill the pack list.
 */
#pragma once

#include "core/ui/DialogController.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Text.h"

// The gem packs for real money, the balances, the manual top-up page and the free gems.
class TopUpDialog : public DialogController {
    // Buttons find these two handlers by name, so renaming one means changing the text in Register
    // too.
    ENGINE_CLASS_METHODS(TopUpDialog, DialogController, ENGINE_METHOD(GoToManualTopUpUsingMobile),
                         ENGINE_METHOD(FreeGemButtonOnClick))

    class AssignObjects {
    public:
        engine::Ref<ui::Text> currentGemValue;
        engine::Ref<ui::Text> currentGoldValue;
        engine::Ref<engine::GameObject> listPackRoot;
        engine::TemplatePtr packItem;
        // Switched off by OnShowDialog.
        engine::Ref<engine::GameObject> topUpUsingMobileDes;
    };
    AssignObjects assignObjects;

    void OnShowDialog() override;
    void SetPacks(const std::string& currencyCode);
    void GoToManualTopUpUsingMobile();
    void FreeGemButtonOnClick();

    static void Register(engine::Resources& into);
};
