#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/CongratulationDialogType.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "progression/RewardDataController.h"

class CongratulationDialog;
class ConfirmAlertDialog;
class LoadingAlertDialog;

// The base of every dialog opened by name. Dialog templates are resources named after their class; Show
// places them under the scene's "DialogRoot", reusing one that is already there (open or closed), and runs
// the show animation; Close runs the close animation and then hides, destroys or keeps the dialog as its
// options say. All waits run in game time and are timed routines of the dialog, so they die with it.
class DialogController : public engine::Component {
    ENGINE_CLASS_METHODS(DialogController, engine::Component, ENGINE_METHOD(Close),
                         ENGINE_METHOD(CloseImmediately))

    enum class RenderMode { Camera = 0, Overlay = 1 };

    class DialogOption {
    public:
        enum class AnimationType { TopToCenter = 0, Scale = 1 };
        enum class ActionAfterClose { Destroy = 0, InActive = 1, None = 2 };

        bool playShowSound = true;
        bool playCloseSound = true;
        float ShowingSpeed = 1;
        float ClosingSpeed = 1;
        AnimationType animationType = AnimationType::TopToCenter;
        ActionAfterClose actionAfterClose = ActionAfterClose::InActive;
        float delayTimeToShow = 0;
    };

    engine::Ref<engine::Animator> animator;
    std::optional<std::vector<std::string>> parameters;
    std::function<void()> onCloseComplete;
    std::function<void()> onOpenComplete;
    bool isOpenCompleted = false;
    float showingTime = 0.4f;
    float closingTime = 0.4f;
    RenderMode renderMode = RenderMode::Overlay;
    DialogOption dialogOption;
    bool isShowing = false;

    // The dialog object, or none when no template has that name. `onComplete` and `speedShow` have no effect.
    static engine::GameObject* Show(const std::string& dialogName,
                                    std::optional<std::vector<std::string>> parameters = std::nullopt,
                                    std::function<void()> onComplete = nullptr, bool showBlackPanel = true,
                                    float speedShow = 1, bool createNewEvenOpening = false);
    static ConfirmAlertDialog* ShowConfirmAlertDialog(const std::string& title, const std::string& content,
                                                      bool showYesButton = true, bool showNoButton = false,
                                                      std::function<void()> onClickYesButton = nullptr,
                                                      std::function<void()> onClickNoButton = nullptr,
                                                      const std::string& yesButtonText = "Yes",
                                                      const std::string& noButtonText = "No");
    static void CloseConfirmAlertDialog();
    static LoadingAlertDialog* ShowLoadingAlertDialog(const std::string& alert = "",
                                                      bool isShowCancelButton = false,
                                                      std::function<void()> onCancel = nullptr);
    static void CloseLoadingAlertDialog();
    // Closes the dialog most recently opened by Show among those still showing (isShowing); a dialog closed
    // with InActive stays on an active object and is passed over.
    static void CloseLastDialog(std::function<void()> onCloseComplete = nullptr);
    static void CloseAllDialogs();
    // A new congratulation dialog every time, drawn in front (depth -10); `onClose` becomes its
    // onCloseComplete when given.
    static CongratulationDialog* ShowCongratulationDialog(
        CongratulationDialogType type,
        std::optional<std::vector<RewardDataController::RewardData>> rewards = std::nullopt,
        std::function<void()> onClose = nullptr);

    // Animated close; a given onComplete runs at its end in place of OnCloseComplete.
    void Close(std::function<void()> onComplete = nullptr);
    void CloseImmediately();
    void ShowBlackPanel(bool isShow = true);

    // Steps a dialog class changes, in the order they come.
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void ShowDialog();
    virtual void OnShowDialog() {}
    virtual void OnOpenComplete();
    virtual void OnCloseComplete();

    // The order of the last Show of this dialog among all Shows of its world (0: never shown by Show).
    uint64_t showSequence() const { return showSequence_; }

protected:
    void Awake() override;
    void Start() override { OnStart(); }
    void Update() override { OnUpdate(); }

    static std::string AnimationTypeName(DialogOption::AnimationType t);

private:
    engine::Routine ShowAfterDelay(float delay, bool showBlackPanel);
    engine::Routine OpenCompleteAfter(float seconds);
    engine::Routine CloseAfter(float seconds, std::function<void()> onComplete);
    void ActionAfterClose();

    uint64_t showSequence_ = 0;
};
