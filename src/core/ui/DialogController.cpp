/*
 * Opens dialogs by name under one shared root, runs their show and close animations as timed
 * steps, and adds shortcuts for confirm, loading and congratulation dialogs. Show finds or creates
 * the object, gives it a sequence number and hands over to the virtual OnShowDialog and
 * ShowDialog. Close starts the closing animation and leaves the rest to CloseAfter, which runs the
 * callback and then ActionAfterClose; CloseImmediately skips the animation and the wait. The
 * shortcuts call Show first and fill in the dialog afterwards, so OnShowDialog runs before the
 * content is set.
 */
#include "core/ui/DialogController.h"

#include <algorithm>

#include "core/framework/AudioController.h"
#include "core/framework/Extension.h"
#include "core/ui/ConfirmAlertDialog.h"
#include "core/ui/CongratulationDialog.h"
#include "core/ui/DialogRoot.h"
#include "core/ui/LoadingAlertDialog.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldLocal.h"
#include "platform/localization/LocalizationManager.h"

using engine::GameObject;
using engine::World;

namespace {

// Raised before it is read, so the first Show in a world gives 1 and 0 stays free for dialogs Show
// never opened.
engine::WorldLocal<uint64_t> g_showCount;

// First descendant by name, inactive ones included; objects being destroyed this frame are passed over so a
// dialog closed with Destroy is not handed out again.
GameObject* FindLiveDescendant(GameObject* root, const std::string& name) {
    for (engine::Transform* t : root->transform()->children()) {
        GameObject* g = t->gameObject();
        // This passes over the whole subtree, so a child of a dialog being destroyed is not found
        // either.
        if (g->IsPendingDestroy()) continue;
        if (g->name() == name) return g;
        if (GameObject* hit = FindLiveDescendant(g, name)) return hit;
    }
    return nullptr;
}

}  // namespace

std::string DialogController::AnimationTypeName(DialogOption::AnimationType t) {
    return t == DialogOption::AnimationType::Scale ? "Scale" : "TopToCenter";
}

void DialogController::Awake() {
    animator = gameObject()->GetComponent<engine::Animator>();
    if (!animator) animator = gameObject()->AddComponent<engine::Animator>();
    // The waits shrink by the factor the animator is sped up: a showingTime of 0.4 with
    // ShowingSpeed 2 becomes 0.2 seconds. Both speeds are divisors and must not be 0. Changing one
    // after Awake alters the animation's speed but not the wait.
    showingTime = showingTime / dialogOption.ShowingSpeed;
    closingTime = closingTime / dialogOption.ClosingSpeed;
    if (DialogRoot* root = DialogRoot::Instance()) {
        if (renderMode == RenderMode::Overlay)
            root->SetRenderModeToOverlay();
        else
            root->SetRenderModeToCamera();
    }
    OnAwake();
}

GameObject* DialogController::Show(const std::string& dialogName,
                                   std::optional<std::vector<std::string>> parameters,
                                   std::function<void()> /*onComplete*/, bool showBlackPanel,
                                   float /*speedShow*/, bool createNewEvenOpening) {
    World& world = World::CurrentOrFail();
    GameObject* root = world.Find("DialogRoot", true);
    // A root on its way out counts as absent, since a dialog placed under it would be destroyed
    // along with it.
    if (root && root->IsPendingDestroy()) root = nullptr;
    if (!root) {
        root = world.Instantiate("DialogRoot");
        // The fixed name is what lets the next Show find this root instead of creating a second
        // one.
        if (root) root->set_name("DialogRoot");
    }
    if (!root) {
        world.console().Error("Can not find dialog <" + dialogName + ">!");
        return nullptr;
    }
    root->SetActive(true);

    GameObject* dialog = FindLiveDescendant(root, dialogName);
    if (createNewEvenOpening || !dialog) {
        dialog = nullptr;
        if (engine::TemplatePtr t = world.LoadTemplate(dialogName)) {
            dialog = world.Instantiate(t, root);
            if (dialog) {
                dialog->transform()->set_localPosition({0, 0, 0});
                dialog->transform()->set_localRotation(engine::Quaternion::identity());
            }
        }
    } else {
        dialog->SetActive(true);
    }
    DialogController* dc = dialog ? dialog->GetComponent<DialogController>() : nullptr;
    if (!dc) {
        // An object without a DialogController cannot be run as a dialog, so it is removed rather
        // than left on screen, and the caller gets null as for an unknown name.
        if (dialog) world.Destroy(dialog);
        world.console().Error("Can not find dialog <" + dialogName + ">!");
        return nullptr;
    }
    // FindLiveDescendant searches by this name, so a fresh instance must carry it to be reused
    // later.
    dialog->set_name(dialogName);
    // Later siblings draw over earlier ones in a canvas, so a reused dialog also comes to the
    // front.
    dialog->transform()->SetAsLastSibling();
    dc->showSequence_ = ++g_showCount.Get();
    // Stored before OnShowDialog so that an override can already read them. A call without
    // parameters clears those of the previous opening.
    dc->parameters = std::move(parameters);
    dc->OnShowDialog();
    // With a delay the dialog object is returned before ShowDialog has run, and the animation,
    // sound and black panel come later.
    if (dc->dialogOption.delayTimeToShow > 0) {
        dc->StartCoroutine(dc->ShowAfterDelay(dc->dialogOption.delayTimeToShow, showBlackPanel));
    } else {
        dc->ShowDialog();
        dc->ShowBlackPanel(showBlackPanel);
    }
    return dialog;
}

engine::Routine DialogController::ShowAfterDelay(float delay, bool showBlackPanel) {
    co_await engine::WaitForSeconds{delay};
    ShowDialog();
    ShowBlackPanel(showBlackPanel);
}

void DialogController::ShowDialog() {
    if (engine::Animator* a = animator.get()) {
        a->set_enabled(true);
        a->set_speed(dialogOption.ShowingSpeed);
        a->Play("ShowDialog" + AnimationTypeName(dialogOption.animationType));
    }
    // Set only once the show really starts, so a new dialog still waiting out delayTimeToShow is
    // not yet a candidate for CloseLastDialog.
    isShowing = true;
    StartCoroutine(OpenCompleteAfter(showingTime));
    if (dialogOption.playShowSound) AudioController::Instance()->PlaySound("snd_showHideDialog");
}

engine::Routine DialogController::OpenCompleteAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    isOpenCompleted = true;
    OnOpenComplete();
}

// From copies: a callback may reopen its dialog and replace itself while it runs.
void DialogController::OnOpenComplete() {
    if (std::function<void()> callback = onOpenComplete) callback();
}

void DialogController::OnCloseComplete() {
    if (std::function<void()> callback = onCloseComplete) callback();
}

void DialogController::Close(std::function<void()> onComplete) {
    if (dialogOption.playCloseSound) AudioController::Instance()->PlaySound("snd_showHideDialog");
    if (engine::Animator* a = animator.get()) {
        a->set_speed(dialogOption.ClosingSpeed);
        a->Play("CloseDialog" + AnimationTypeName(dialogOption.animationType));
    }
    // Cleared at the start of the closing animation, not at its end, so a second CloseLastDialog
    // during the animation picks the next dialog down.
    isShowing = false;
    StartCoroutine(CloseAfter(closingTime, std::move(onComplete)));
}

engine::Routine DialogController::CloseAfter(float seconds, std::function<void()> onComplete) {
    co_await engine::WaitForSeconds{seconds};
    // The callback comes before ActionAfterClose, which may destroy this object, so the callback
    // still finds the dialog in place.
    ShowBlackPanel(false);
    if (onComplete)
        onComplete();
    else
        OnCloseComplete();
    ActionAfterClose();
}

void DialogController::CloseImmediately() {
    ShowBlackPanel(false);
    OnCloseComplete();
    isShowing = false;
    ActionAfterClose();
}

void DialogController::ActionAfterClose() {
    switch (dialogOption.actionAfterClose) {
        case DialogOption::ActionAfterClose::Destroy:
            world().Destroy(gameObject());
            break;
        case DialogOption::ActionAfterClose::InActive:
            // ShowDialog enables the animator again. The dialog object itself stays active here;
            // only its "Main" child is hidden.
            if (engine::Animator* a = animator.get()) a->set_enabled(false);
            if (GameObject* main = Extension::GetChildByName(gameObject(), "Main", true))
                main->SetActive(false);
            break;
        case DialogOption::ActionAfterClose::None:
            break;
    }
}

// Does nothing for a dialog that has no object named "BlackPanel".
void DialogController::ShowBlackPanel(bool isShow) {
    if (GameObject* panel = Extension::GetChildByName(gameObject(), "BlackPanel", true))
        panel->SetActive(isShow);
}

// Returns null when Show fails or the object found lacks a ConfirmAlertDialog; the button
// callbacks are then dropped without being called.
ConfirmAlertDialog* DialogController::ShowConfirmAlertDialog(
    const std::string& title, const std::string& content, bool showYesButton, bool showNoButton,
    std::function<void()> onClickYesButton, std::function<void()> onClickNoButton,
    const std::string& yesButtonText, const std::string& noButtonText) {
    GameObject* go = Show("ConfirmAlertDialog");
    ConfirmAlertDialog* dialog = go ? go->GetComponent<ConfirmAlertDialog>() : nullptr;
    if (!dialog) return nullptr;
    dialog->Set(title, content, showYesButton, showNoButton, std::move(onClickYesButton),
                std::move(onClickNoButton), yesButtonText, noButtonText);
    return dialog;
}

void DialogController::CloseConfirmAlertDialog() {
    if (auto* d = World::CurrentOrFail().FindObjectOfType<ConfirmAlertDialog>()) d->Close();
}

LoadingAlertDialog* DialogController::ShowLoadingAlertDialog(const std::string& alert,
                                                             bool isShowCancelButton,
                                                             std::function<void()> onCancel) {
    std::string text =
        alert.empty() ? localization::LocalizationManager::GetTermTranslation("Loading") : alert;
    GameObject* go = Show("LoadingAlertDialog");
    LoadingAlertDialog* dialog = go ? go->GetComponent<LoadingAlertDialog>() : nullptr;
    if (!dialog) return nullptr;
    dialog->Set(text, isShowCancelButton);
    // Assigned even when onCancel is empty, so a reused dialog does not keep the callback of its
    // previous use.
    dialog->onCloseComplete = std::move(onCancel);
    return dialog;
}

void DialogController::CloseLoadingAlertDialog() {
    if (auto* d = World::CurrentOrFail().FindObjectOfType<LoadingAlertDialog>()) d->CloseImmediately();
}

void DialogController::CloseLastDialog(std::function<void()> onCloseComplete) {
    DialogController* last = nullptr;
    // With dialogs 3, 5 and 7 open and 7 already closing, 5 is chosen. When none is showing,
    // nothing is closed and the given callback does not run.
    for (DialogController* d : World::CurrentOrFail().FindObjectsOfType<DialogController>())
        if (d->isShowing && (!last || d->showSequence_ > last->showSequence_)) last = d;
    if (last) last->Close(std::move(onCloseComplete));
}

void DialogController::CloseAllDialogs() {
    // The references are collected before the first Close, and each is checked again in the second
    // loop, so a dialog destroyed in between is skipped.
    std::vector<engine::Ref<DialogController>> all;
    for (DialogController* d : World::CurrentOrFail().FindObjectsOfType<DialogController>())
        all.emplace_back(d);
    for (auto& d : all)
        if (d) d->Close();
}

CongratulationDialog* DialogController::ShowCongratulationDialog(
    CongratulationDialogType type, std::optional<std::vector<RewardDataController::RewardData>> rewards,
    std::function<void()> onClose) {
    GameObject* go = Show("CongratulationDialog", std::nullopt, nullptr, true, 1, true);
    CongratulationDialog* dialog = go ? go->GetComponent<CongratulationDialog>() : nullptr;
    if (!dialog) return nullptr;
    // Set has to follow Show because CongratulationDialog overrides ShowDialog with an empty body:
    // Show alone would not start its animation.
    dialog->Set(type, std::move(rewards));
    const engine::Vector3 at = go->transform()->position();
    go->transform()->set_position({at.x, at.y, -10});
    // Without onClose, the onCloseComplete the dialog already has is kept.
    if (onClose) dialog->onCloseComplete = std::move(onClose);
    return dialog;
}
