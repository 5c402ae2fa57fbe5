#pragma once

#include <string>
#include <vector>

#include "core/framework/Singleton.h"
#include "platform/json/Json.h"

// An early writer of a first account's records that a scene may carry; nothing in the game calls it. The
// live character record under "Character" has another layout.
class AccountDataController : public Singleton<AccountDataController> {
    ENGINE_CLASS(AccountDataController, Singleton<AccountDataController>)

    struct Character {
        int Level = 1;
        float EXP = 0;
        int UpgradedHealth = 0;
        int UpgradedArmor = 0;
        int UpgradedDodge = 0;
        int CharacterSkin = 1;
        JSON_RECORD(Character, JSON_FIELD(Level), JSON_FIELD(EXP), JSON_FIELD(UpgradedHealth),
                    JSON_FIELD(UpgradedArmor), JSON_FIELD(UpgradedDodge), JSON_FIELD(CharacterSkin))
    };
    struct Gun {
        std::string GunID;
        int UpgradedDamage = 0;
        int UpgradedFireRate = 0;
        int UpgradedAccuracy = 0;
        int UpgradedCritical = 0;
        JSON_RECORD(Gun, JSON_FIELD(GunID), JSON_FIELD(UpgradedDamage), JSON_FIELD(UpgradedFireRate),
                    JSON_FIELD(UpgradedAccuracy), JSON_FIELD(UpgradedCritical))
    };
    struct Guns {
        std::vector<Gun> ListGuns;
        JSON_RECORD(Guns, JSON_FIELD(ListGuns))
    };
    struct Sword {
        std::string SwordID;
        int UpgradedDamage = 0;
        int UpgradedAttackSpeed = 0;
        int UpgradedCritical = 0;
        JSON_RECORD(Sword, JSON_FIELD(SwordID), JSON_FIELD(UpgradedDamage), JSON_FIELD(UpgradedAttackSpeed),
                    JSON_FIELD(UpgradedCritical))
    };
    struct Swords {
        std::vector<Sword> ListSwords;
        JSON_RECORD(Swords, JSON_FIELD(ListSwords))
    };
    struct AccountInfo {
        std::string ID;
        std::string Name;
        std::string Email;
        std::string Address;
        JSON_RECORD(AccountInfo, JSON_FIELD(ID), JSON_FIELD(Name), JSON_FIELD(Email), JSON_FIELD(Address))
    };

    // Writes "Character", then "Guns", then "Swords"; a failed write ends the chain without a word.
    void SetInfoFirstTime();
    void GetData();
};
