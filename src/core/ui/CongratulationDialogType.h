#pragma once

// The kinds of gain the congratulation dialog celebrates (CongratulationDialog::Type).
enum class CongratulationDialogType {
    GotReward = 0,
    LevelUp = 1,
    VIPLevelUp = 2,
    GotWeaponFrags = 3,
    GotGemstone = 4
};
