#pragma once

#include <memory>
#include <string>

#include "arsenal/ArsenalMenu.h"
#include "progression/SecondWeaponDataController.h"
#include "progression/TutorialDataController.h"

// What the second-weapon screen is made of: the twin of GunScreen over swords and axes.
struct SecondWeaponScreen {
    using Data = SecondWeaponDataController;
    using View = SecondWeaponDataController::SecondWeaponData;
    using ValueType = SecondWeaponDataController::ValueType;
    using TutorialID = TutorialDataController::TutorialID;

    static constexpr ArsenalMenu::ShowKind show = ArsenalMenu::ShowKind::SecondWeapon;
    static constexpr const char* GridName = "ListSecondWeaponsGrid";
    static constexpr const char* CellResource = "SecondWeaponPanel/ListSecondWeaponItem";
    static constexpr const char* FragsPrefix = "SecondWeaponFrags_";
    // The name shown is this term + ID + "_Name"; the table's Name where the term is missing.
    static constexpr const char* NameTermPrefix = "SecondWeapons/";
    static constexpr const char* AbilityPrefix = "SecondWeaponAbility/";
    static constexpr const char* CameraToCenter = "SecondWeaponToCenterSecondWeapon";
    static constexpr const char* CameraBack = "CenterSecondWeaponToSecondWeapon";
    static constexpr const char* StatusTerm = "Breakthroughing";
    static constexpr const char* BreakthroughDialog = "BreakThroughSecondWeaponCompletedDialog";
    static constexpr const char* BuyDialog = "BuySecondWeaponCompleteDialog";
    static constexpr const char* Achievement = "Achievement_UpgradeSecondWeapon";
    static constexpr const char* StatTitles[4] = {"Damage", "Attack Speed", "Accuracy", "Critical"};
    static constexpr TutorialID tutorialSelect = TutorialID::Tutorial_SelectSecondWeapon;
    static constexpr TutorialID tutorialUpgrade = TutorialID::Tutorial_UpgradeSecondWeapon;
    static constexpr TutorialID tutorialShowGetFrags = TutorialID::Tutorial_ShowGetSecondWeaponFrags;
    static constexpr TutorialID tutorialGetFrags = TutorialID::Tutorial_GetSecondWeaponFrags;
    static constexpr TutorialID tutorialBreakthrough = TutorialID::Tutorial_BreakthroughSecondWeapon;
    // On a purchase the alert's Yes only opens the frags panel; the alert closes as it always does.
    static constexpr const char* BoxCard = "SecondWeaponFragsBox";
    static constexpr TutorialID tutorialBackFromFrags =
        TutorialID::Tutorial_BackToSecondWeaponManagerFromGetSecondWeaponFrags;
    // What every box gives until the breakthrough lesson is done.
    static constexpr const char* TutorialWeapon = "Sword_01";
    static constexpr bool alertClosesAtOnceOnBuy = false;
    static constexpr bool logsLockedDetail = true;

    static std::shared_ptr<View> ViewOf(const std::string& id);
    static std::string CharacterEquippedID();
    static std::string RecordEquippedID();
    static float RatingOf(const std::string& id, ValueType valueType);
    static void Buy(const std::string& id);
    static void Equip(const std::string& id);
    static void UpgradeStat(const std::string& id, ValueType valueType);
    static void Breakthrough(const std::string& id);
    static void ShowFragsPanel();
    static void AddFrags(const std::string& id, int amount);
    static void RestartFreeTimer(const std::string& boxID);
};
