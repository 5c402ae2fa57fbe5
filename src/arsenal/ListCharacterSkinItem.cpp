/*
 * Remembers the cell's skin id and, on a click, passes it to the character panel, if there is one.
 */
#include "arsenal/ListCharacterSkinItem.h"

#include "arsenal/CharacterPanelController.h"

void ListCharacterSkinItem::Set(const std::string& id, bool isUnlocked) {
    characterSkinID = id;
    ShowItem(id, isUnlocked);
}

void ListCharacterSkinItem::OnClick() {
    if (CharacterPanelController* panel = CharacterPanelController::Find())
        panel->SetSelectedCharacterSkin(characterSkinID);
}
