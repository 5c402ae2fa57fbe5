/*
 * Holds what second weapons do their own way on top of the shared weapon rules: the starting
 * inventory, the alert on a failed save, the choice between sword and axe, the steps of a purchase
 * and the signals for the screens.
 */
#include "progression/SecondWeaponDataController.h"

#include <string_view>
#include <utility>

#include "platform/engine/Console.h"
#include "progression/DataControllerSupport.h"

engine::WorldLocal<engine::Signal<>> SecondWeaponDataController::badgesChanged;

void SecondWeaponDataController::SetFirstPlayData() {
    // Starts from a blank record, so earlier entries and free-box times are dropped.
    dataOnServer = DataOnServer{};
    for (const char* id : {"Sword_01", "Axe_01"}) {
        // The reference is used before the next emplace_back, which may move the entries.
        SecondWeaponDataOnServer& entry = dataOnServer.ListSecondWeapon.emplace_back();
        entry.SecondWeaponID = id;
        entry.IsUnlocked = true;
    }
    dataOnServer.EquippedSecondWeaponID = "Sword_01";
}

void SecondWeaponDataController::SaveDataOnServer(Action onComplete, Action onFail) {
    Weapon::SaveDataOnServer(std::move(onComplete), DataControllerSupport::AlertThen(std::move(onFail)));
}

void SecondWeaponDataController::FillKind(SecondWeaponData& view) {
    const std::string_view id = view.ID;
    // "Axe_01" is cut to "Axe"; an id without an underscore is compared whole.
    view.Type = id.substr(0, id.find('_')) == "Sword" ? Types::Sword : Types::Axe;
}

// Unlocked without a save of its own; the frags are paid with one, and the record is saved once more.
void SecondWeaponDataController::BuySecondWeapon(const std::string& id, Action onComplete, Action onFail) {
    Buy(id, std::move(onComplete), std::move(onFail), [&](int price) {
        UnlockSecondWeapon(id, false);
        SubtractSecondWeaponFrags(id, price, true);
        SaveDataOnServer(nullptr, nullptr);
    });
}

void SecondWeaponDataController::LogUpgrade(const std::string& /*id*/, int price) {
    engine::Debug::Log("Price:" + std::to_string(price));
}

void SecondWeaponDataController::RefreshScreens() {
    fragsChanged->Raise();
    badgesChanged->Raise();
}

void SecondWeaponDataController::CheckFragsBoxAlerts() {
    fragsBoxReady->Raise();
    badgesChanged->Raise();
}
