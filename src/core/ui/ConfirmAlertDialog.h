/*
 * Set fills the dialog's texts, stores an action for each button and chooses which buttons are
 * visible; a click runs its action and closes the dialog. Each Set replaces both actions, so
 * nothing carries over from an earlier use.
 */
#pragma once

#include <functional>
#include <string>

#include "core/ui/DialogController.h"
#include "platform/ui/Text.h"

// The confirm alert: a title, a text and Yes and No buttons.
class ConfirmAlertDialog : public DialogController {
    ENGINE_CLASS_METHODS(ConfirmAlertDialog, DialogController, ENGINE_METHOD(YesButtonOnClick),
                         ENGINE_METHOD(NoButtonOnClick))

    class AssignObjects {
    public:
        engine::Ref<ui::Text> title;
        engine::Ref<ui::Text> content;
        engine::Ref<ui::Text> yesButtonText;
        engine::Ref<ui::Text> noButtonText;
        engine::Ref<engine::GameObject> yesButton;
        engine::Ref<engine::GameObject> noButton;
    };

    // Set skips a reference that is unset, so a layout may leave out a text or button.
    AssignObjects assignObjects;
    // When empty, the click just closes the dialog.
    std::function<void()> onClickYesButton;
    std::function<void()> onClickNoButton;

    // The title is shown upper-cased.
    void Set(const std::string& title, const std::string& content, bool showYesButton = true,
             bool showNoButton = true, std::function<void()> onClickYesButton = nullptr,
             std::function<void()> onClickNoButton = nullptr, const std::string& yesButtonText = "Yes",
             const std::string& noButtonText = "No");
    void YesButtonOnClick();
    void NoButtonOnClick();
};
