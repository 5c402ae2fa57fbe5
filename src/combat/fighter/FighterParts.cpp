/*
 * Turns weapon records into bytes and back, mounts the weapon they describe, and supplies helpers
 * for item values, head-display placement and the action record. SetWeapon in the header gets
 * bytes from GunBytes or SecondWeaponBytes, and RPC_SetWeapon hands them to MountGun or
 * MountSecondWeapon, which replace what hangs under the mount. The functions keep no fighter
 * state; the fighter's pieces come in as parameters. Only the two record caches persist between
 * calls, one pair per thread.
 */
#include "combat/fighter/FighterParts.h"

#include <cstdio>
#include <map>

#include "platform/engine/SetActiveIfAny.h"
#include "platform/json/SameFields.h"
#include "progression/ItemDataController.h"

namespace {
// The action as the third element of the full-data record.
struct FullDataAction {
    int Action = 0;
    JSON_RECORD(FullDataAction, JSON_FIELD(Action, ToInt))
};

// Bots switch weapons every few seconds and send the same record each time, so the records written and read
// are kept: a comparison or a copy costs a fraction of writing or reading the bytes. A weapon per fighter
// fits; the kept ones are dropped when full, as records change only when a weapon is upgraded.
constexpr size_t kKeptRecords = 32;

// The record's bytes, written again only when a field changed since they were last written.
template <class T>
json::Bytes WeaponRecordBytes(const std::shared_ptr<T>& record) {
    if (!record) return Master::ObjectToByteArray(record);
    struct Written {
        T fields;
        json::Bytes bytes;
    };
    // Keyed by address, which a later record may reuse, so a hit counts only when the fields match
    // too. The deep copy in the entry is what reveals a record edited in place.
    thread_local std::map<const T*, Written> written;
    auto kept = written.find(record.get());
    if (kept != written.end() && json::SameFields(kept->second.fields, *record)) return kept->second.bytes;
    json::Bytes bytes = Master::ObjectToByteArray(*record);
    if (kept == written.end()) {
        // Clearing invalidates iterators, which is harmless here because kept is already end() and
        // is not read again.
        if (written.size() >= kKeptRecords) written.clear();
        written.emplace(record.get(), Written{json::DeepCopy(*record), bytes});
    } else {
        kept->second = Written{json::DeepCopy(*record), bytes};
    }
    return bytes;
}

// Weapon records read from their bytes, by the bytes.
template <class T>
std::optional<T> ReadWeaponRecord(const json::Bytes& bytes) {
    thread_local std::map<json::Bytes, T, std::less<>> read;
    // Callers get a deep copy because MountGun and MountSecondWeapon move the record into the
    // weapon, and the kept one must stay intact.
    if (auto kept = read.find(bytes); kept != read.end()) return json::DeepCopy(kept->second);
    std::optional<T> record = Master::ByteArrayToObject<T>(bytes);
    // A failed read is not kept, so the same bad bytes are parsed again next time.
    if (!record) return record;
    if (read.size() >= kKeptRecords) read.clear();
    read.emplace(bytes, json::DeepCopy(*record));
    return record;
}

}  // namespace

json::Bytes FighterParts::GunBytes(const std::string& gunID) {
    return WeaponRecordBytes(GunDataController::Instance()->GetGunDataByID(gunID, false));
}

json::Bytes FighterParts::SecondWeaponBytes(const std::string& weaponID) {
    return WeaponRecordBytes(
        SecondWeaponDataController::Instance()->GetSecondWeaponDataByID(weaponID, false));
}

const std::string& FighterParts::RandomOf(const std::vector<std::string>& names, engine::Random& random) {
    // Static, so the reference returned for an empty list stays valid; any other result refers
    // into names and lives only as long as that vector.
    static const std::string kNone;
    return names.empty() ? kNone
                         : names[static_cast<size_t>(random.Range(0, static_cast<int>(names.size())))];
}

StatsDataController::StatsInMatch& FighterParts::StatsOf(Record& record) {
    if (!record.Stats) record.Stats = std::make_shared<StatsDataController::StatsInMatch>();
    return *record.Stats;
}

bool FighterParts::ItemValue(float given, const char* itemID, const char* what, float& value) {
    // Only exactly -1 asks for the table value; any other number, even 0, is taken as given.
    if (given != -1) {
        value = given;
        return true;
    }
    auto item = ItemDataController::Instance()->GetItemDataByID(itemID, false);
    if (item && item->Parameters && !item->Parameters->empty() && (*item->Parameters)[0] > 0) {
        value = (*item->Parameters)[0];
        return true;
    }
    engine::Debug::LogWarning(std::string(itemID) + " has no Parameters[0] above 0 for its " + what +
                              "; the item does nothing");
    // The out value is left untouched here, so callers must test the result before using it.
    return false;
}

void FighterParts::PlayScaleShow(engine::GameObject* go) {
    static constexpr const char* kScaleShow = "ScaleShow";
    if (!go) return;
    if (auto* animator = go->GetComponentInChildren<engine::Animator>(true))
        if (animator->HasState(kScaleShow)) animator->Play(kScaleShow, 0);
}

std::string FighterParts::PointText(engine::Vector3 p) {
    char text[96];
    // The text is cut at 95 characters for extreme coordinates instead of running past the buffer.
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(p.z));
    return text;
}

void FighterParts::AnchorOver(ui::RectTransform* anchor, const ui::RectTransform* screenRect,
                              const engine::Camera* camera, engine::Vector3 position) {
    if (!anchor || !screenRect || !camera) return;
    const engine::Vector3 viewport = camera->WorldToViewportPoint(position);
    const engine::Vector2 size = screenRect->size();
    // Viewport coordinates run from 0 to 1 from the lower left, while the anchor counts from the
    // centre, hence the half size taken off. On a 1920 wide rectangle, x = 0.75 gives 1440 - 960 =
    // 480, and 0.5 gives 0.
    anchor->set_anchoredPosition({size.x * viewport.x - size.x * 0.5f, size.y * viewport.y - size.y * 0.5f});
}

void FighterParts::ShowMounts(const CharacterControllerInMatch::WeaponRoot& root, bool gun, bool sword,
                              bool axe) {
    engine::SetActiveIfAny(root.Gun, gun);
    engine::SetActiveIfAny(root.Sword, sword);
    engine::SetActiveIfAny(root.Axe, axe);
}

void FighterParts::MountGun(const CharacterControllerInMatch::WeaponRoot& root, const json::Bytes& weaponData,
                            const std::string& gunID, engine::GameObject* holder,
                            engine::Ref<GunController>& mounted) {
    auto gun = ReadWeaponRecord<GunDataController::GunData>(weaponData);
    if (!gun) {
        engine::Debug::LogWarning("RPC_SetWeapon: no gun record for \"" + gunID +
                                  "\"; the fighter mounts no gun");
        return;
    }
    if (!root.Gun) return;
    // The old gun must go before the new one is added, or both would hang under the mount.
    Extension::ClearAllChilds(root.Gun);
    engine::GameObject* go = Extension::AddChild(root.Gun, holder->world().LoadTemplate(gun->ID));
    // A template without a gun component sets the reference to null, which the attack code in the
    // header checks before each use.
    mounted = go ? go->GetComponent<GunController>() : nullptr;
    // The record is moved out only on success, so the warning can still read its ID.
    if (mounted)
        mounted->Set(std::make_shared<GunDataController::GunData>(std::move(*gun)), holder);
    else
        engine::Debug::LogWarning("RPC_SetWeapon: the gun \"" + gun->ID + "\" has no gun template");
    ShowMounts(root, true, false, false);
}

void FighterParts::MountSecondWeapon(const CharacterControllerInMatch::WeaponRoot& root,
                                     const json::Bytes& weaponData, const std::string& weaponID,
                                     engine::GameObject* holder, bool isMine,
                                     engine::Ref<SecondWeaponController>& mounted) {
    auto second = ReadWeaponRecord<SecondWeaponDataController::SecondWeaponData>(weaponData);
    if (!second) {
        engine::Debug::LogWarning("RPC_SetWeapon: no second weapon record for \"" + weaponID +
                                  "\"; the fighter mounts none");
        return;
    }
    const std::string id = Extension::ToLower(second->ID);
    const bool sword = id.find("sword") != std::string::npos;
    // Sword wins when an id holds both words. Matching ignores case, so "Axe_2" becomes "axe_2"
    // and picks the axe mount.
    const bool axe = !sword && id.find("axe") != std::string::npos;
    engine::GameObject* mount = sword ? root.Sword.get() : axe ? root.Axe.get() : nullptr;
    if (sword && isMine) engine::Debug::Log("RPC_SetWeapon: Sword");
    // An id with neither word ends here too, before anything is cleared or shown.
    if (!mount) return;
    Extension::ClearAllChilds(mount);
    engine::GameObject* go = Extension::AddChild(mount, holder->world().LoadTemplate(second->ID));
    SecondWeaponController* controller = nullptr;
    if (go)
        controller = sword ? static_cast<SecondWeaponController*>(go->GetComponent<SwordController>())
                           : go->GetComponent<AxeController>();
    // Assigned even when null, since the previous weapon's object has already been cleared from
    // this mount.
    mounted = controller;
    if (controller)
        controller->Set(std::make_shared<SecondWeaponDataController::SecondWeaponData>(std::move(*second)),
                        holder);
    else
        engine::Debug::LogWarning("RPC_SetWeapon: the second weapon \"" + second->ID +
                                  "\" has no weapon template");
    ShowMounts(root, false, sword, axe);
}

json::Bytes FighterParts::ActionBytes(int action) {
    return Master::ObjectToByteArray(FullDataAction{action});
}

std::optional<int> FighterParts::ActionOf(const json::Bytes& bytes) {
    auto action = Master::ByteArrayToObject<FullDataAction>(bytes);
    // An unreadable action is passed on as none, which makes ChangeFullData reject the whole
    // record instead of applying part of it.
    if (!action) return std::nullopt;
    return action->Action;
}
