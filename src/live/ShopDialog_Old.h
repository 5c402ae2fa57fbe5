#pragma once

#include "core/ui/DialogController.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Text.h"

// A second dialog of the currency packs for real money, which only a scene's control opens.
class ShopDialog_Old : public DialogController {
    ENGINE_CLASS_METHODS(ShopDialog_Old, DialogController, ENGINE_METHOD(GemButtonOnClick),
                         ENGINE_METHOD(GoldButtonOnClick))

    class AssignObjects {
    public:
        engine::Ref<ui::Text> currentGemValue;
        engine::Ref<ui::Text> currentGoldValue;
        engine::Ref<engine::GameObject> listPackRoot;
        engine::TemplatePtr packItem;
    };
    AssignObjects assignObjects;

    void OnStart() override;
    void SetPacks(const std::string& currencyCode);
    void GemButtonOnClick();
    void GoldButtonOnClick();

    static void Register(engine::Resources& into);
};
