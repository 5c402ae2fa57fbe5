#pragma once

#include "core/ui/DialogController.h"
#include "platform/engine/Resources.h"

// A second list of the in-match items for gems, which only a scene's control opens.
class ItemsDialog_1 : public DialogController {
    ENGINE_CLASS(ItemsDialog_1, DialogController)

    engine::Ref<engine::GameObject> listItemRoot;
    engine::TemplatePtr pf_item;

    void OnStart() override;
};
