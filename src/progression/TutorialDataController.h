#pragma once

#include <string>
#include <vector>

#include "progression/DataControllerPattern.h"

// The tutorial steps in their order (values from 0); a step's name is its overlay's resource name and the
// text stored in the record, so a member is never renamed.
// clang-format off
#define ARENA_TUTORIAL_IDS(X) \
    X(None) \
    X(Tutorial_MoveCharacter) \
    X(Tutorial_Attack) \
    X(Tutorial_YourCharacter) \
    X(Tutorial_MoveCharacterToTheLocation) \
    X(Tutorial_AttackTarget) \
    X(Tutorial_PickItem) \
    X(Tutorial_UsingItem) \
    X(Tutorial_ChangeDefaultWeapon) \
    X(Tutorial_SecondWeaponAttackTarget) \
    X(Tutorial_WeaponSelection) \
    X(Tutorial_SelectWeapon) \
    X(Tutorial_SelectWeapon_OK) \
    X(Tutorial_ChangedGunAttackTarget) \
    X(Tutorial_Training) \
    X(Tutorial_ShowGunManager) \
    X(Tutorial_SelectGun) \
    X(Tutorial_UpgradeGun) \
    X(Tutorial_ShowGetGunFrags) \
    X(Tutorial_GetGunFrags) \
    X(Tutorial_BreakthroughGun) \
    X(Tutorial_BackToGunManagerFromGetGunFrags) \
    X(Tutorial_ShowSecondWeaponManager) \
    X(Tutorial_SelectSecondWeapon) \
    X(Tutorial_UpgradeSecondWeapon) \
    X(Tutorial_ShowGetSecondWeaponFrags) \
    X(Tutorial_GetSecondWeaponFrags) \
    X(Tutorial_BreakthroughSecondWeapon) \
    X(Tutorial_BackToSecondWeaponManagerFromGetSecondWeaponFrags) \
    X(Tutorial_ShowCharacterManager) \
    X(Tutorial_SelectCharacterSkin) \
    X(Tutorial_UpgradeCharacterPoint) \
    X(Tutorial_ShowMatchSettings) \
    X(Tutorial_FindMatch) \
    X(Tutorial_GoToMatch) \
    X(Tutorial_BackToHomeMenu) \
    X(Tutorial_ShowGemstonePanel) \
    X(Tutorial_ShowGetGemstonePanel) \
    X(Tutorial_GetGemstone) \
    X(Tutorial_SelectGemstoneSlotToSet_Main) \
    X(Tutorial_SelectGemstoneSlotToSet_ExtraAttack) \
    X(Tutorial_SelectGemstoneSlotToSet_ExtraBase) \
    X(Tutorial_SelectGemstoneToSet) \
    X(Tutorial_BackToGemstoneManagerFromGetGemstone) \
    X(Tutorial_BackToHomeMenuFromGemstonePanel) \
    X(Tutorial_ShowZombieMatchSelection) \
    X(Tutorial_SelectZombieLevel) \
    X(Tutorial_FindTeamInZombieMatch) \
    X(Tutorial_BackToMenuFromGameOverMatch)
// clang-format on

// The player's record of the tutorial steps done, player data "TutorialData"; it only ever grows.
class TutorialDataController : public DataControllerPattern<TutorialDataController> {
    ENGINE_CLASS(TutorialDataController, DataControllerPattern<TutorialDataController>)

    enum class TutorialID {
#define ARENA_ENUM_MEMBER(name) name,
        ARENA_TUTORIAL_IDS(ARENA_ENUM_MEMBER)
#undef ARENA_ENUM_MEMBER
    };
    static std::string IDName(TutorialID id);

    struct DataOnServer {
        std::vector<std::string> ListTutorialDone;
        JSON_RECORD(DataOnServer, JSON_FIELD(ListTutorialDone, ToListString))
    };

    static inline const std::string KEYDATAONSERVER = "TutorialData";

    DataOnServer dataOnServer;

    // A new player ("NoData") gets the empty record saved before onComplete.
    void GetDataOnServer(Action onComplete = nullptr, Action onFail = nullptr);
    void SaveDataOnServer(Action onComplete = nullptr, Action onFail = nullptr);
    bool IsTutorialDone(TutorialID tutorialID) const;
    // Appends the step once and saves without callbacks.
    void DoneTutorial(TutorialID tutorialID);
};
