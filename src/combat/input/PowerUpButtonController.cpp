/*
 * Shows the own fighter's energy on the bar and starts the power-up on a click. EnergyIncreased
 * and Set copy the energy to the bar; after a click the repeating doUpdate lowers the bar instead,
 * for as long as isUsingPowerUp is set.
 */
#include "combat/input/PowerUpButtonController.h"

#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/input/OwnFighter.h"
#include "core/ui/ButtonController.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "progression/CharacterDataController.h"

void PowerUpButtonController::Start() {
    animator = gameObject()->GetComponent<engine::Animator>();
    button = gameObject()->GetComponent<ButtonController>();
    if (energyProgressBar) energyProgressBar->set_fillAmount(0);
    InvokeRepeating("doUpdate", kUpdatePeriod, kUpdatePeriod);
}

void PowerUpButtonController::GetCharacter() {
    characterController = OwnFighter::Get();
}

// Gives 0 without a fighter or when the maximum is not above 0, which avoids a division by zero.
// The division is done in float: 30 of 120 gives 0.25.
float PowerUpButtonController::EnergyShare() const {
    const CharacterControllerInMatch* own = characterController.get();
    if (!own || own->data->MaxEnergyToPowerUp <= 0) return 0;
    return static_cast<float>(own->data->CurrentEnergy) / static_cast<float>(own->data->MaxEnergyToPowerUp);
}

void PowerUpButtonController::SetButtonEnabled(bool on) {
    if (button) button->set_enabled(on);
}

void PowerUpButtonController::Play(const char* state) {
    if (animator) animator->Play(state, 0);
}

void PowerUpButtonController::EnergyIncreased() {
    GetCharacter();
    if (!characterController) return;
    if (energyProgressBar) energyProgressBar->set_fillAmount(EnergyShare());
    const bool full =
        characterController->data->CurrentEnergy >= characterController->data->MaxEnergyToPowerUp;
    Play(full ? "Highlight" : "Alert");
    SetButtonEnabled(full);
}

void PowerUpButtonController::OnClick() {
    GetCharacter();
    CharacterControllerInMatch* own = characterController.get();
    // The energy is checked again here, so a click that comes while it is not full does nothing.
    if (!own || own->data->CurrentEnergy < own->data->MaxEnergyToPowerUp) return;
    isUsingPowerUp = true;
    Play("No-Animation");
    own->PowerUp();
    SetButtonEnabled(false);
}

void PowerUpButtonController::doUpdate() {
    if (!isUsingPowerUp || !energyProgressBar) return;
    const int powerUpTime = CharacterDataController::Instance()->baseData.PowerUpTime;
    if (powerUpTime <= 0) {
        engine::Debug::LogWarning(
            "PowerUpButtonController: the character table's PowerUpTime is not above 0; "
            "the bar is not drained");
        // Dropping the flag keeps the warning from repeating on each tick.
        isUsingPowerUp = false;
        return;
    }
    // The bar loses the tick's share of the whole time: with a PowerUpTime of 5, a tick takes 0.1
    // / 5 = 0.02, so a full bar is empty after about 50 ticks, or 5 seconds.
    if (energyProgressBar->fillAmount() > 0)
        energyProgressBar->set_fillAmount(energyProgressBar->fillAmount() -
                                          kUpdatePeriod / static_cast<float>(powerUpTime));
    if (energyProgressBar->fillAmount() <= 0) isUsingPowerUp = false;
}

// The button stays off here whatever the energy is; the next EnergyIncreased decides whether it is
// switched on.
void PowerUpButtonController::Set() {
    GetCharacter();
    if (energyProgressBar) energyProgressBar->set_fillAmount(EnergyShare());
    SetButtonEnabled(false);
    isUsingPowerUp = false;
    Play("No-Animation");
}
