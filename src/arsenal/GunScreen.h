/*
 * A set of compile-time names and static functions that the weapon templates take as their Kind.
 * It has no state, so no object of it is needed. A template reads members by their exact names, so
 * SecondWeaponScreen must offer the same ones wherever both are used; GetFragsPanel, for example,
 * needs Data, BoxCard and four tutorial ids.
 */
#pragma once

#include <memory>
#include <string>

#include "arsenal/ArsenalMenu.h"
#include "progression/GunDataController.h"
#include "progression/TutorialDataController.h"

// What the gun screen is made of: its data, terms, dialogs, camera moves and tutorial steps.
struct GunScreen {
    using Data = GunDataController;
    using View = GunDataController::GunData;
    using ValueType = GunDataController::ValueType;
    using TutorialID = TutorialDataController::TutorialID;

    // Tells the arsenal menu which of its screens this Kind stands for.
    static constexpr ArsenalMenu::ShowKind show = ArsenalMenu::ShowKind::Gun;
    static constexpr const char* GridName = "ListGunsGrid";
    // Resource path of a list cell, whereas BoxCard further down is a template name passed to
    // Instantiate.
    static constexpr const char* CellResource = "GunPanel/ListGunItem";
    static constexpr const char* FragsPrefix = "GunFrags_";
    // The name shown is this term + ID + "_Name"; the table's Name where the term is missing.
    static constexpr const char* NameTermPrefix = "Guns/";
    // Prefixes are joined with an id at run time, so the slash belongs to the string. In the same
    // way the name term of Gun_01 is "Guns/Gun_01_Name".
    static constexpr const char* AbilityPrefix = "GunAbility/";
    static constexpr const char* CameraToCenter = "GunToCenterGun";
    static constexpr const char* CameraBack = "CenterGunToGun";
    static constexpr const char* StatusTerm = "Upgrading";
    static constexpr const char* BreakthroughDialog = "BreakThroughGunCompletedDialog";
    static constexpr const char* BuyDialog = "BuyGunCompleteDialog";
    static constexpr const char* Achievement = "Achievement_UpgradeGun";
    // Titles are found by position, so their order has to match the stat rows that use them.
    static constexpr const char* StatTitles[4] = {"Damage", "Fire Rate", "Accuracy", "Critical"};
    static constexpr TutorialID tutorialSelect = TutorialID::Tutorial_SelectGun;
    static constexpr TutorialID tutorialUpgrade = TutorialID::Tutorial_UpgradeGun;
    // GetFragsPanel::Show replaces this step with tutorialGetFrags, and only when this one is
    // current.
    static constexpr TutorialID tutorialShowGetFrags = TutorialID::Tutorial_ShowGetGunFrags;
    static constexpr TutorialID tutorialGetFrags = TutorialID::Tutorial_GetGunFrags;
    // Until this step is done, closing the frags panel triggers another tutorial check on the gun
    // screen.
    static constexpr TutorialID tutorialBreakthrough = TutorialID::Tutorial_BreakthroughGun;
    static constexpr const char* BoxCard = "GunFragsBox";
    // Hidden by GetFragsPanel::Close if it is the step being shown.
    static constexpr TutorialID tutorialBackFromFrags = TutorialID::Tutorial_BackToGunManagerFromGetGunFrags;
    // What every box gives until the breakthrough lesson is done.
    static constexpr const char* TutorialWeapon = "Gun_01";
    static constexpr bool alertClosesAtOnceOnBuy = true;
    static constexpr bool logsLockedDetail = false;

    // Shared pointer to the gun's data as held by the controller's lookup; callers should allow
    // for an empty one.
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
