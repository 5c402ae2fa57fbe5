/*
 * Declares a skin cell that adds an id to the shared selectable cell; Set must precede a click,
 * which sends that id.
 */
#pragma once

#include <string>

#include "arsenal/SelectableCell.h"

// One skin of the character screen's list.
class ListCharacterSkinItem : public SelectableCell {
    ENGINE_CLASS_METHODS(ListCharacterSkinItem, SelectableCell, ENGINE_METHOD(OnClick))

    std::string characterSkinID;

    void Set(const std::string& characterSkinID, bool isUnlocked);
    void OnClick();

protected:
    void Awake() override { FindImages(); }
};
