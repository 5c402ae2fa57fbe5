/*
 * Fills the chest panel with one card per gemstone chest and ties opening and closing it to the
 * gemstone tutorial. Start finds the animator and builds the cards, so Show and Close only need to
 * play their states. On closing, control goes back to GemstoneDialog, which picks the next
 * tutorial step.
 */
#include "arsenal/GetGemstonePanel.h"

#include "arsenal/GemstoneChestSelect.h"
#include "arsenal/GemstoneDialog.h"
#include "core/framework/Extension.h"
#include "platform/engine/World.h"
#include "progression/GemstoneDataController.h"
#include "progression/TutorialController.h"
#include "progression/TutorialDataController.h"

using TutorialID = TutorialDataController::TutorialID;

GetGemstonePanel* GetGemstonePanel::Find() {
    engine::World* w = engine::World::Current();
    return w ? w->FindObjectOfType<GetGemstonePanel>() : nullptr;
}

void GetGemstonePanel::Start() {
    animator = gameObject()->GetComponent<engine::Animator>();
    FirstSet();
}

// Old cards are removed first, so a repeated call does not duplicate them. Without a root nothing
// happens, and a card that cannot be created is passed over.
void GetGemstonePanel::FirstSet() {
    engine::GameObject* root = assignObjects.listGemstoneChestRoot.get();
    if (!root) return;
    Extension::RemoveAllChild(root);
    for (const auto& chest : GemstoneDataController::Instance()->listGemstoneChest) {
        engine::GameObject* go = Extension::AddChild(root, world().LoadTemplate("GemstoneChestSelect"), -1);
        if (auto* card = go ? go->GetComponent<GemstoneChestSelect>() : nullptr) card->Set(chest);
    }
}

void GetGemstonePanel::Show() {
    // Opening the panel completes the step that pointed to it, so that step is hidden before the
    // next one is queued. During any other step the tutorial is left alone.
    if (*TutorialController::currentTutorialID == TutorialID::Tutorial_ShowGetGemstonePanel) {
        TutorialController::HideCurrentTutorial(true, false);
        TutorialController::Show(TutorialID::Tutorial_GetGemstone, -1, kGetGemstoneTutorialDelay);
    }
    if (engine::Animator* a = animator.get()) a->Play("Show");
}

void GetGemstonePanel::Close() {
    TutorialController::CheckAndHide(TutorialID::Tutorial_BackToGemstoneManagerFromGetGemstone, true, false);
    // While the step of selecting a gemstone is still open, the dialog checks its tutorial 0.7
    // seconds later, when the closing animation has had time to play. The dialog is looked up at
    // that moment, not captured, so it may be missing by then.
    if (!TutorialDataController::Instance()->IsTutorialDone(TutorialID::Tutorial_SelectGemstoneToSet))
        Extension::WaitAndDo(
            kScreenTutorialDelay,
            [] {
                if (GemstoneDialog* dialog = GemstoneDialog::Find()) dialog->CheckTutorial();
            },
            this);
    if (engine::Animator* a = animator.get()) a->Play("Close");
}
