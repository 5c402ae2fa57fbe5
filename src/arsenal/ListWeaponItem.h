#pragma once

#include <string>

#include "arsenal/SelectableCell.h"

// One weapon of a weapon screen's list. Kind names the screen (see GunScreen); the click is defined with the
// screen.
template <class Kind>
class ListWeaponItem : public SelectableCell {
public:
    std::string weaponID;

    void Set(const std::string& id, bool isUnlocked) {
        weaponID = id;
        ShowItem(id, isUnlocked);
    }

    void OnClick();

protected:
    void Awake() override { FindImages(); }
};
