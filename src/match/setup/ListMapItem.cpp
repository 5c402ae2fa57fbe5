/*
 * Shows one map as a card and passes its ID to the battle dialog when clicked; the enlarged,
 * ticked look comes from SetSelected, not from the click.
 */
#include "match/setup/ListMapItem.h"

#include "match/setup/GoToBattleDialog.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizationManager.h"

void ListMapItem::Set(std::shared_ptr<MatchDataController::MapBaseData> data) {
    mapData = std::move(data);
    if (ui::Text* t = mapName.get()) {
        std::string name = localization::LocalizationManager::GetTermTranslation("Maps/" + mapData->Name);
        t->set_text(name.empty() ? mapData->Name : name);
    }
    if (ui::Image* picture = image.get()) picture->set_sprite(ui::Sprite::Load(world(), "BG_" + mapData->ID));
}

void ListMapItem::SetSelected(bool isSelected) {
    // At the default selectedScale a 280-unit card is drawn 322 units wide; deselecting must set 1
    // again to shrink it.
    const float scale = isSelected ? selectedScale : 1.0f;
    transform()->set_localScale({scale, scale, scale});
    if (engine::GameObject* tick = tickIcon.get()) tick->SetActive(isSelected);
}

void ListMapItem::OnClick() {
    if (!mapData) return;
    if (auto* dialog = world().FindObjectOfType<GoToBattleDialog>()) dialog->SetSelectedMap(mapData->ID);
}
