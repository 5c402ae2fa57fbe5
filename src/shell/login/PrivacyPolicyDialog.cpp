/*
 * Keeps the player's consent as a saved number, where a missing entry reads as 0, not agreed.
 */
#include "shell/login/PrivacyPolicyDialog.h"

#include "core/framework/Save.h"
#include "platform/engine/World.h"

engine::WorldLocal<std::string> PrivacyPolicyDialog::privacyPolicyAddress{
    "https://arena.example.org/privacy"};

bool PrivacyPolicyDialog::CheckAgreePrivacyPolicy() {
    return Save::GetInt(AGREEDPRIVACYPOLICY, 0) != 0;
}

void PrivacyPolicyDialog::AgreeButton() {
    // Saved before the callback runs, so that whatever the callback starts already finds the
    // consent given.
    Save::SetInt(AGREEDPRIVACYPOLICY, 1);
    if (onAgreeCompleted) onAgreeCompleted();
    CloseImmediately();
}

void PrivacyPolicyDialog::ReadPrivacyPolicyDialog() {
    world().OpenURL(*privacyPolicyAddress);
}
