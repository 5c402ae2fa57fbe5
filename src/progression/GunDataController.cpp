/*
 * Supplies the gun-specific steps behind the shared weapon rules: the record of a first play,
 * payment in frags, and the signals that tell the screens to refresh. The rest of the work, such
 * as lookups and checks, is handed to the base class.
 */
#include "progression/GunDataController.h"

#include <utility>

#include "platform/engine/Console.h"
#include "progression/DataControllerSupport.h"

engine::WorldLocal<engine::Signal<>> GunDataController::badgesChanged;

// Starts from a fresh record, so entries left from before are dropped. Upgrade counts,
// breakthroughs and frags keep their zero defaults.
void GunDataController::SetFirstPlayData() {
    dataOnServer = DataOnServer{};
    for (const char* id : {"Gun_01", "Gun_02"}) {
        GunDataOnServer& entry = dataOnServer.ListGun.emplace_back();
        entry.GunID = id;
        entry.IsUnlocked = true;
    }
    dataOnServer.EquippedGunID = "Gun_01";
}

std::shared_ptr<GunDataController::GunData> GunDataController::GetGunDataByID(const std::string& id,
                                                                              bool cloneToNewObject) {
    if (id.empty()) return nullptr;
    return ViewByID(id, cloneToNewObject);
}

bool GunDataController::IsCanUnlockAnyGun() {
    if (!CanUnlockAny()) return false;
    engine::Debug::Log("IsCanUnlockAnyGun");
    return true;
}

void GunDataController::BuyGun(const std::string& gunID, Action onComplete, Action onFail) {
    // The price is paid in frags of the gun itself. The step holds gunID by reference, so it may
    // run only while the caller's string lives.
    Buy(gunID, std::move(onComplete), std::move(onFail), [&](int price) {
        UnlockGun(gunID, true);
        SubtractGunFrags(gunID, price, true);
    });
}

void GunDataController::LogUpgrade(const std::string& gunID, int /*price*/) {
    engine::Debug::Log("UpgradeGun: " + gunID);
}

void GunDataController::RefreshScreens() {
    fragsChanged->Raise();
    badgesChanged->Raise();
}

void GunDataController::CheckFragsBoxAlerts() {
    fragsBoxReady->Raise();
    badgesChanged->Raise();
}
