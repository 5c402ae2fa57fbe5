#pragma once

// Registers the dialog templates of the UI ("DialogRoot", "ConfirmAlertDialog", "LoadingAlertDialog",
// "ProgressingAlertDialog", the congratulation and gift-pack dialogs and the reward cell with its icons) in
// the process-wide resources. The app and the test fixtures call it; safe to call more than once.
void RegisterUiResources();
