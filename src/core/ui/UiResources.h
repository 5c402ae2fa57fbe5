#pragma once

// Registers the dialog templates of the UI ("DialogRoot", "ConfirmAlertDialog", "LoadingAlertDialog",
// "ProgressingAlertDialog") in the process-wide resources. The app and the test fixtures call it; safe to
// call more than once.
void RegisterUiResources();
