/*
 * Connects the shared weapon screen code to the gun data: each function forwards a general request
 * to the gun-named call of GunDataController. GetGunFragsPanel is included here and not in the
 * header, because its own header includes GunScreen.h.
 */
#include "arsenal/GunScreen.h"

#include "arsenal/GetGunFragsPanel.h"
#include "progression/CharacterDataController.h"

std::shared_ptr<GunScreen::View> GunScreen::ViewOf(const std::string& id) {
    return Data::Instance()->GetGunDataByID(id, false);
}

// Reads the gun equipped by the current character, whereas RecordEquippedID reads the one in the
// gun data's server record. The two come from different controllers.
std::string GunScreen::CharacterEquippedID() {
    return CharacterDataController::Instance()->currentCharacterData.EquippedGunID;
}

std::string GunScreen::RecordEquippedID() {
    return Data::Instance()->dataOnServer.EquippedGunID;
}

float GunScreen::RatingOf(const std::string& id, ValueType valueType) {
    return Data::Instance()->GetRatingValueOfGun(id, valueType);
}

// Returns nothing, as do Equip, UpgradeStat and Breakthrough, so the caller must read the gun data
// again to learn the outcome.
void GunScreen::Buy(const std::string& id) {
    Data::Instance()->BuyGun(id, nullptr, nullptr);
}

void GunScreen::Equip(const std::string& id) {
    Data::Instance()->EquipGun(id, nullptr, nullptr);
}

void GunScreen::UpgradeStat(const std::string& id, ValueType valueType) {
    Data::Instance()->UpgradeGun(id, valueType, nullptr, nullptr);
}

void GunScreen::Breakthrough(const std::string& id) {
    Data::Instance()->BreakthroughGun(id, nullptr, nullptr);
}

// Does nothing when the world has no gun frags panel.
void GunScreen::ShowFragsPanel() {
    if (auto* panel = GetGunFragsPanel::Find()) panel->Show();
}

void GunScreen::AddFrags(const std::string& id, int amount) {
    Data::Instance()->AddGunFrags(id, amount, true);
}

void GunScreen::RestartFreeTimer(const std::string& boxID) {
    Data::Instance()->SetDateTimeToOpenGunFragsBoxFree(boxID);
}
