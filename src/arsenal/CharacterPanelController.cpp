/*
 * Runs the character panel: the level and stat rows, the sliding list of skins, and the details
 * and buttons of the selected skin. Set rebuilds all of it, at the start and again whenever a
 * character is granted. A selection goes through SetSelectedCharacterSkin, which updates the
 * marks, the index, the current data, the details and the grid's target position; Update then
 * moves the grid step by step. The cells sit in two maps, by skin ID and by position, which are
 * cleared and filled together.
 */
#include "arsenal/CharacterPanelController.h"

#include <vector>

#include "arsenal/ArsenalMenu.h"
#include "arsenal/ArsenalParts.h"
#include "arsenal/CharacterControllerInMenu.h"
#include "arsenal/CharacterValueItem.h"
#include "arsenal/GridSlide.h"
#include "arsenal/ListCharacterSkinItem.h"
#include "core/backend/GameContrants.h"
#include "core/framework/Extension.h"
#include "platform/engine/Console.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"
#include "progression/CharacterDataController.h"
#include "progression/CurrencyController.h"
#include "progression/RewardDataController.h"

namespace {

// The search resumes behind the inserted text, so a replacement that contains the searched word
// isn't replaced again; putting "Armor+" for "Armor" would otherwise never end. `from` must not be
// empty, as an empty word is found at every position.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

CharacterPanelController* CharacterPanelController::Find() {
    engine::World* w = engine::World::Current();
    return w ? w->FindObjectOfType<CharacterPanelController>() : nullptr;
}

void CharacterPanelController::Awake() {
    listCharacterSkinsGrid = Extension::GetChildByName(gameObject(), "ListCharacterSkinsGrid");
    pfListCharacterSkinItem = world().LoadTemplate("CharacterPanel/ListCharacterSkinItem");
    animator = gameObject()->GetComponent<engine::Animator>();
    // Both start at the grid's own x. The first is kept as the origin for working out targets, the
    // second is the position Update steps towards.
    firstListCharacterSkinGridPositionX = newListCharacterSkinGridPositionX =
        GridSlide::StartX(listCharacterSkinsGrid.get());
    RewardDataController::characterGranted->Connect(this, [](CharacterPanelController* p) { p->Set(); });
}

void CharacterPanelController::Start() {
    // Filled before the body is hidden, so the panel has its content when it is first shown.
    Set();
    if (engine::Animator* a = animator.get()) a->set_enabled(false);
    ArsenalParts::SetActive(main, false);
}

void CharacterPanelController::Update() {
    GridSlide::Step(listCharacterSkinsGrid.get(), newListCharacterSkinGridPositionX, world().time().deltaTime,
                    selectChanged);
}

void CharacterPanelController::Set() {
    SetCharacterInfo();
    SetListCharacterSkins();
    // Selects the skin in use, so a rebuild drops whatever skin the player was browsing.
    SetSelectedCharacterSkin(CharacterSkinDataController::Instance()->dataOnServer.UsedCharacterSkinID);
}

void CharacterPanelController::SetCharacterInfo() {
    AssignObjects& a = assignObjects;
    // The rows are added anew on each call, so the old ones have to go first or they would pile
    // up.
    if (engine::GameObject* root = a.goValuesRoot.get()) Extension::RemoveAllChild(root);
    CharacterDataController* character = CharacterDataController::Instance();
    const auto& c = character->currentCharacterData;
    if (ui::Text* t = a.txtCharacterName.get()) t->set_text(c.Name);
    if (ui::Text* t = a.txtLevel.get()) t->set_text(std::to_string(c.Level));
    // A MaxEXP of zero gives an empty bar instead of a division by zero. The casts keep the
    // fraction: 150 of 600 fills 0.25.
    if (ui::Image* i = a.imgEXP.get())
        i->set_fillAmount(c.MaxEXP > 0 ? static_cast<float>(c.CurrentEXP) / static_cast<float>(c.MaxEXP) : 0);
    if (ui::Text* t = a.txtPoints.get()) t->set_text(std::to_string(character->dataOnServer.Points));
    ArsenalParts::SetActive(a.maxLevelAlert, character->dataOnServer.Level >= character->baseData.MaxLevel);
    using Type = CharacterDataController::UpgradeableTypes;
    struct RowOf {
        const char* title;
        float value;
        Type type;
    };
    const RowOf rows[] = {{"Health", c.MaxHealth, Type::Health},
                          {"Armor", c.Armor, Type::Armor},
                          {"Move Speed", c.MoveSpeed, Type::MoveSpeed},
                          {"Dodge", c.Dodge, Type::Dodge}};
    int colour = 0;
    for (const RowOf& row : rows) {
        engine::GameObject* go = world().Instantiate(a.pfvalueItem, a.goValuesRoot.get());
        if (auto* item = go ? go->GetComponent<CharacterValueItem>() : nullptr)
            item->Set(row.title, row.value, row.type, colour);
        // Counted even when a row couldn't be made, so each stat keeps its colour number: Health
        // 0, Armor 1, Move Speed 2, Dodge 3.
        ++colour;
    }
}

void CharacterPanelController::SetListCharacterSkins() {
    listCharacterSkinItems.clear();
    listCharacterSkinItemsByIndex.clear();
    if (engine::GameObject* grid = listCharacterSkinsGrid.get()) Extension::RemoveAllChild(grid);
    int index = 0;
    // Two passes put the bought skins first and keep the source order within each group. With
    // three skins of which only the second and third are bought, the second gets index 0, the
    // third 1 and the first 2.
    for (bool bought : {true, false}) {
        for (const auto& skin : CharacterSkinDataController::Instance()->listCharacterSkinData) {
            if (skin->IsBought != bought) continue;
            engine::GameObject* go =
                world().Instantiate(pfListCharacterSkinItem, listCharacterSkinsGrid.get());
            if (!go) continue;
            if (auto* cell = go->GetComponent<ListCharacterSkinItem>()) cell->Set(skin->ID, skin->IsBought);
            listCharacterSkinItems[skin->ID] = go;
            // The index grows only for cells that were made, so positions run from 0 without gaps,
            // as stepping to the next or previous skin needs.
            listCharacterSkinItemsByIndex[index++] = go;
        }
    }
}

// Clears every mark before setting one, so at most one cell is marked. An ID that isn't in the
// list leaves no current item and the index at 0.
void CharacterPanelController::SetSelectedCharacterSkin(const std::string& id) {
    for (auto& [_, go] : listCharacterSkinItems)
        if (auto* cell = go ? go->GetComponent<ListCharacterSkinItem>() : nullptr) cell->SetSelected(false);
    currentSelectedCharacterSkinItem = nullptr;
    if (auto it = listCharacterSkinItems.find(id); it != listCharacterSkinItems.end() && it->second) {
        if (auto* cell = it->second->GetComponent<ListCharacterSkinItem>()) cell->SetSelected(true);
        currentSelectedCharacterSkinItem = it->second;
    }
    currentSelectedCharacterSkinItemIndex = 0;
    for (const auto& [index, go] : listCharacterSkinItemsByIndex)
        if (go && go == currentSelectedCharacterSkinItem) {
            currentSelectedCharacterSkinItemIndex = index;
            break;
        }
    currentCharacterSkinData = CharacterSkinDataController::Instance()->GetDataByID(id, false);
    SetCharacterSkinDetailInfo();
    // The flag is only raised here, never lowered, so selecting a skin that needs no new target
    // doesn't cancel a slide still under way.
    if (GridSlide::Target(currentSelectedCharacterSkinItemIndex, firstListCharacterSkinGridPositionX,
                          newListCharacterSkinGridPositionX))
        selectChanged = true;
}

void CharacterPanelController::SetCharacterSkinDetailInfo() {
    const CharacterSkinData* skin = currentCharacterSkinData.get();
    // Without data the details of the former selection stay on screen.
    if (!skin) return;
    AssignObjects& a = assignObjects;
    if (ui::Text* t = a.txtSkinName.get()) t->set_text(skin->Name);
    // The bonus line is put together with English words, which are swapped for their translations
    // afterwards. Bonuses of zero or less are left out; with health 5 and dodge 2.5 the line reads
    // "+5% Health, +2.5% Dodge", the figures in green.
    std::string bonus = "None";
    bool any = false;
    const std::pair<float, const char*> bonuses[] = {{skin->BonusHeatlh, "Health"},
                                                     {skin->BonusMoveSpeed, "Move Speed"},
                                                     {skin->BonusArmor, "Armor"},
                                                     {skin->BonusDodge, "Dodge"}};
    for (const auto& [value, word] : bonuses) {
        if (value <= 0) continue;
        if (!any) bonus.clear();
        any = true;
        bonus += "<color=" + GameContrants::Colors::Green_Hex + ">+" + ArsenalParts::Shortest(value) +
                 "%</color> " + word + ", ";
    }
    // Cuts the last ", ", two characters, which is there only if some bonus was added.
    if (any) bonus.resize(bonus.size() - 2);
    for (const char* word : {"Health", "Move Speed", "Armor", "Dodge"})
        ReplaceAll(bonus, word, ArsenalParts::Term(word));
    if (!any) bonus = ArsenalParts::Term("None");
    if (ui::Text* t = a.txtSkinBonus.get()) t->set_text(bonus);
    if (ui::Text* t = a.txtCharacterSkinPrice.get()) t->set_text(std::to_string(skin->Price));
    // The character in the menu tries on the selected skin even if it isn't bought; which skin
    // counts as used is still read from UsedCharacterSkinID below.
    if (auto* character = world().FindObjectOfType<CharacterControllerInMenu>())
        CharacterSkinDataController::Instance()->SetCharacterSkin(character->gameObject(), skin->ID, false,
                                                                  true);
    const bool used = skin->ID == CharacterSkinDataController::Instance()->dataOnServer.UsedCharacterSkinID;
    // The three conditions exclude each other and cover all cases: buy when not bought, the used
    // mark when bought and in use, otherwise the use button.
    ArsenalParts::SetActive(a.buttons.btnBuyCharacterSkin, !skin->IsBought);
    ArsenalParts::SetActive(a.buttons.btnCharacterSkinUsed, skin->IsBought && used);
    ArsenalParts::SetActive(a.buttons.btnUseCharacterSkin, skin->IsBought && !used);
}

void CharacterPanelController::BuyCharacterSkinButtonOnClick() {
    const CharacterSkinData* skin = currentCharacterSkinData.get();
    if (!skin) return;
    // A balance equal to the price is enough: 100 gems buy a skin that costs 100.
    if (CurrencyController::Instance()->Gem() < skin->Price) {
        ArsenalParts::ShowNotEnoughCurrency(CurrencyController::GEMCODE);
        return;
    }
    // Copied because `skin` points into currentCharacterSkinData, which SetSelectedCharacterSkin
    // replaces while it is still reading the ID it was given.
    const std::string id = skin->ID;
    // The cell is changed in place and the list isn't rebuilt, so the skin keeps its position
    // until the next SetListCharacterSkins sorts it among the bought ones.
    if (auto it = listCharacterSkinItems.find(id); it != listCharacterSkinItems.end() && it->second)
        if (auto* cell = it->second->GetComponent<ListCharacterSkinItem>()) cell->Set(id, true);
    ArsenalParts::PlaySound("snd_buy");
    ArsenalParts::Effect(ArsenalMenu::ShowKind::Character, "Eff_Bought", 1.5f);
    CharacterSkinDataController::Instance()->BuyCharacterSkin(id);
    // Selecting the same skin again reads its data afresh and sets the buttons to match.
    SetSelectedCharacterSkin(id);
}

void CharacterPanelController::UseCharacterSkinButtonOnClick() {
    if (!currentCharacterSkinData) return;
    const std::string id = currentCharacterSkinData->ID;
    // Read again: a purchase whose charge was refused gave the skin back.
    const auto skin = CharacterSkinDataController::Instance()->GetDataByID(id, false);
    if (!skin || !skin->IsBought) {
        engine::Debug::LogWarning("CharacterPanel: " + id + " is not bought; it is not put in use.");
        SetCharacterSkinDetailInfo();
        return;
    }
    ArsenalParts::PlaySound("snd_equiped", 1.5f);
    ArsenalMenu* menu = ArsenalMenu::Current();
    engine::GameObject* shown = menu ? menu->ObjectShowing(ArsenalMenu::ShowKind::Character) : nullptr;
    CharacterSkinDataController::Instance()->SetCharacterSkin(shown, id, true, true);
    SetSelectedCharacterSkin(id);
    // Comes before the two refreshes below, because SetCharacterInfo draws its rows from
    // currentCharacterData and should do so after SetData has run.
    CharacterDataController::Instance()->SetData(true);
    SetCharacterSkinDetailInfo();
    SetCharacterInfo();
    if (menu) menu->ShowCharacterBaseInfo();
}

void CharacterPanelController::NextCharacterSkin() {
    // The size is cast before 1 is taken off: an empty list gives -1 and no step, where an
    // unsigned size would wrap to a huge number. With five cells, index 4 is the last and the
    // selection stays there instead of going round.
    if (currentSelectedCharacterSkinItemIndex < static_cast<int>(listCharacterSkinItemsByIndex.size()) - 1)
        SelectIndex(currentSelectedCharacterSkinItemIndex + 1);
}

void CharacterPanelController::PrevCharacterSkin() {
    if (currentSelectedCharacterSkinItemIndex > 0) SelectIndex(currentSelectedCharacterSkinItemIndex - 1);
}

// Goes from a position to the skin ID held by its cell, so stepping takes the same path as any
// other selection. An index without a living cell changes nothing.
void CharacterPanelController::SelectIndex(int index) {
    auto it = listCharacterSkinItemsByIndex.find(index);
    if (it == listCharacterSkinItemsByIndex.end() || !it->second) return;
    if (auto* cell = it->second->GetComponent<ListCharacterSkinItem>())
        SetSelectedCharacterSkin(cell->characterSkinID);
}

// Relies on the item and index that SetSelectedCharacterSkin stored last, so it has to be called
// after the selection is made.
void CharacterPanelController::ScrollViewFocusOnCharacterSkin() {
    GridSlide::Focus(listCharacterSkinsGrid.get(), currentSelectedCharacterSkinItem.get(),
                     currentSelectedCharacterSkinItemIndex);
}
