/*
 * Picks one of two confirm dialogs for a failed login step and hands the retry callback to
 * whichever is shown.
 */
#include "core/ui/LoginFailAlert.h"

#include "core/framework/DamagedData.h"
#include "core/ui/DialogController.h"
#include "platform/localization/LocalizationManager.h"

void LoginFailAlert::Show(std::function<void()> onRetry, const std::string& content) {
    auto term = localization::LocalizationManager::GetTermTranslation;
    const std::string damaged = DamagedData::Take();
    // Damage reports win over `content`: when both exist, the caller's text is not shown, because
    // the return below skips the connection alert.
    if (!damaged.empty()) {
        DialogController::ShowConfirmAlertDialog(term("AlertDialog/Damaged data"),
                                                 term("AlertDialog/Damaged data content") + "\n" + damaged,
                                                 true, false, std::move(onRetry), nullptr, "Yes", "No");
        return;
    }
    DialogController::ShowConfirmAlertDialog(
        term("AlertDialog/Connect fail"),
        content.empty() ? term("AlertDialog/Connect fail content") : content, true, false, std::move(onRetry),
        nullptr, "Yes", "No");
}
