#pragma once

#include <string>
#include <vector>

// What a gun hands each bullet of a shot: the gun's values at that moment, copied, so that a bullet in
// flight needs nothing of its gun (a gun may be changed or destroyed while its bullets fly).
struct BulletShot {
    std::string PlayerShotID;
    int PlayerTeam = 0;
    // The gun record's final damage, or the power-up record's while the shooter's power-up lasts.
    float Damage = 0;
    float Accuracy = 0;
    float Critical = 0;
    float RandomNumberForCritical = 0;
    float RandomNumberForDodge = 0;
    bool usingMagnet = false;
    // The gun record's `OtherParameters` (the slowing bullet's speed percent kept and seconds).
    std::vector<float> OtherParameters;
};
