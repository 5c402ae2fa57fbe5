#pragma once

#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Methods.h"
#include "platform/ui/Image.h"

class ButtonController;
class CharacterControllerInMatch;

// The power-up button: its bar shows the own fighter's power-up energy, it lights up when the energy is
// full, a click starts the power-up, and the bar then drains over the power-up's time.
class PowerUpButtonController : public engine::Component {
    ENGINE_CLASS_METHODS(PowerUpButtonController, engine::Component, ENGINE_METHOD(doUpdate),
                         ENGINE_METHOD(OnClick))

public:
    static constexpr float kUpdatePeriod = 0.1f;

    engine::Ref<ui::Image> energyProgressBar;
    bool isUsingPowerUp = false;
    engine::Ref<engine::Animator> animator;
    engine::Ref<ButtonController> button;
    engine::Ref<CharacterControllerInMatch> characterController;

    void EnergyIncreased();
    void OnClick();
    // The own fighter's power-up has ended.
    void Set();
    void GetCharacter();
    void doUpdate();

protected:
    void Start() override;

private:
    float EnergyShare() const;
    void SetButtonEnabled(bool on);
    void Play(const char* state);
};
