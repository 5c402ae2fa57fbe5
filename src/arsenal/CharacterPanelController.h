/*
 * Keeps the state of the character screen: handles to its widgets, the skin cells in two lookup
 * maps and the current selection. CharacterTemplates::BuildCharacterPanel adds the component and
 * then fills main and assignObjects, so those handles are empty until it has run. The buttons it
 * builds call the handlers here by name, and CharacterValueItem reaches the panel through Find to
 * redraw the info after a point is spent.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/CharacterSkinDataController.h"

// The character screen of the menu: name, level, EXP, unspent points and the four stats with their point
// buttons; the skins, bought ones first, with the selected skin's bonus, price, preview, Buy and Use.
class CharacterPanelController : public engine::Component {
    // Buttons are bound by strings such as "NextCharacterSkin", which the compiler does not check,
    // so a renamed handler needs the same change here and in CharacterTemplates.
    ENGINE_CLASS_METHODS(CharacterPanelController, engine::Component, ENGINE_METHOD(NextCharacterSkin),
                         ENGINE_METHOD(PrevCharacterSkin), ENGINE_METHOD(BuyCharacterSkinButtonOnClick),
                         ENGINE_METHOD(UseCharacterSkinButtonOnClick),
                         ENGINE_METHOD(ScrollViewFocusOnCharacterSkin))

    using CharacterSkinData = CharacterSkinDataController::CharacterSkinData;

    // The three are built at the same place and size, so showing more than one at a time would
    // draw them over each other.
    struct Buttons {
        engine::Ref<engine::GameObject> btnBuyCharacterSkin;
        engine::Ref<engine::GameObject> btnUseCharacterSkin;
        engine::Ref<engine::GameObject> btnCharacterSkinUsed;
    };
    struct AssignObjects {
        engine::Ref<ui::Text> txtCharacterName;
        engine::Ref<ui::Text> txtLevel;
        engine::Ref<ui::Text> txtPoints;
        engine::Ref<ui::Text> txtSkinName;
        engine::Ref<ui::Text> txtSkinBonus;
        engine::Ref<ui::Text> txtCharacterSkinPrice;
        engine::Ref<engine::GameObject> maxLevelAlert;
        engine::Ref<ui::Image> imgEXP;
        engine::Ref<engine::GameObject> goValuesRoot;
        engine::TemplatePtr pfvalueItem;
        Buttons buttons;
    };

    engine::Ref<engine::GameObject> main;
    engine::Ref<engine::GameObject> listCharacterSkinsGrid;
    engine::TemplatePtr pfListCharacterSkinItem;
    // Iterates in text order of the ID, where a suffix "_10" comes before "_2"; the map by index
    // below runs in number order.
    std::map<std::string, engine::Ref<engine::GameObject>> listCharacterSkinItems;
    std::map<int, engine::Ref<engine::GameObject>> listCharacterSkinItemsByIndex;
    engine::Ref<engine::GameObject> currentSelectedCharacterSkinItem;
    // Starts at 0 while the item handle above starts empty, so it is the handle that tells whether
    // a cell is selected.
    int currentSelectedCharacterSkinItemIndex = 0;
    std::shared_ptr<CharacterSkinData> currentCharacterSkinData;
    engine::Ref<engine::Animator> animator;
    float firstListCharacterSkinGridPositionX = 0;
    float newListCharacterSkinGridPositionX = 0;
    bool selectChanged = false;
    AssignObjects assignObjects;

    static CharacterPanelController* Find();

    void Set();
    void SetCharacterInfo();
    void SetListCharacterSkins();
    void SetSelectedCharacterSkin(const std::string& characterSkinID);
    void SetCharacterSkinDetailInfo();
    void NextCharacterSkin();
    void PrevCharacterSkin();
    void BuyCharacterSkinButtonOnClick();
    void UseCharacterSkinButtonOnClick();
    void ScrollViewFocusOnCharacterSkin();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SelectIndex(int index);
};
