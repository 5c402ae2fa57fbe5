/*
 * Connects the shared weapon screen to the second-weapon data. The panel and its stat rows call
 * these static methods through their Kind parameter; the methods hold no state and pass the call
 * on to the data controller, the character controller or the frags panel.
 */
#include "arsenal/SecondWeaponScreen.h"

#include "arsenal/GetSecondWeaponFragsPanel.h"
#include "progression/CharacterDataController.h"

std::shared_ptr<SecondWeaponScreen::View> SecondWeaponScreen::ViewOf(const std::string& id) {
    return Data::Instance()->GetSecondWeaponDataByID(id, false);
}

// The panel selects this weapon when it opens, while RecordEquippedID decides whether the detail
// offers Equip or shows the weapon as equipped.
std::string SecondWeaponScreen::CharacterEquippedID() {
    return CharacterDataController::Instance()->currentCharacterData.EquippedSecondWeaponID;
}

std::string SecondWeaponScreen::RecordEquippedID() {
    return Data::Instance()->dataOnServer.EquippedSecondWeaponID;
}

float SecondWeaponScreen::RatingOf(const std::string& id, ValueType valueType) {
    return Data::Instance()->GetRatingValueOfSecondWeapon(id, valueType);
}

void SecondWeaponScreen::Buy(const std::string& id) {
    Data::Instance()->BuySecondWeapon(id, nullptr, nullptr);
}

void SecondWeaponScreen::Equip(const std::string& id) {
    Data::Instance()->EquipSecondWeapon(id, nullptr, nullptr);
}

void SecondWeaponScreen::UpgradeStat(const std::string& id, ValueType valueType) {
    Data::Instance()->UpgradeSecondWeapon(id, valueType, nullptr, nullptr);
}

void SecondWeaponScreen::Breakthrough(const std::string& id) {
    Data::Instance()->BreakthroughSecondWeapon(id, nullptr, nullptr);
}

// Does nothing when no frags panel is found.
void SecondWeaponScreen::ShowFragsPanel() {
    if (auto* panel = GetSecondWeaponFragsPanel::Find()) panel->Show();
}

void SecondWeaponScreen::AddFrags(const std::string& id, int amount) {
    Data::Instance()->AddSecondWeaponFrags(id, amount, true);
}

void SecondWeaponScreen::RestartFreeTimer(const std::string& boxID) {
    Data::Instance()->SetDateTimeToOpenSecondWeaponFragsBoxFree(boxID);
}
