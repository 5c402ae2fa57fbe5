/*
 * Holds the scene references, the selection and the entry points of the gemstone screen. Show and
 * Close open and shut it, and the button handlers act on the cell in gemstoneSelected. Start has
 * to run before slots can be filled, because it creates the cells kept in gemstonesAtSlot.
 */
#pragma once

#include <map>

#include "arsenal/GemstoneController.h"
#include "arsenal/GemstoneInDetailController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

// The gemstone screen of the menu: the slot page or the bag on the left; the totals, the bag gemstones that
// fit the selected empty slot, or the selected gemstone's detail on the right.
class GemstoneDialog : public engine::Component {
    ENGINE_CLASS_METHODS(GemstoneDialog, engine::Component, ENGINE_METHOD(Close),
                         ENGINE_METHOD(ShowGemstonePage), ENGINE_METHOD(ShowListGemstoneInBag),
                         ENGINE_METHOD(BackToTotalValues), ENGINE_METHOD(ReplaceButtonOnClick),
                         ENGINE_METHOD(RemoveGemstoneButtonOnClick),
                         ENGINE_METHOD(UpgradeGemstoneButtonOnClick), ENGINE_METHOD(ShowGetGemstonePanel))

    using GemstoneType = GemstoneDataController::GemstoneType;

    // Wait between Show and CheckTutorial.
    static constexpr float kTutorialDelay = 0.5f;
    // Wait between Close and the tutorial check of ArsenalMenu.
    static constexpr float kMenuTutorialDelay = 0.6f;
    // Scale passed for cells in the bag grid; slot cells and placing cards pass -1 instead.
    static constexpr float kBagCellScale = 0.94f;

    struct AssignObjects {
        engine::Ref<ui::Text> leftTitle;
        engine::Ref<ui::Text> rightTitle;
        engine::Ref<engine::GameObject> backButton;
        engine::Ref<engine::GameObject> showGemstoneBagButton;
        engine::Ref<engine::GameObject> showGemstonePageButton;
        struct {
            engine::Ref<engine::GameObject> root;
            // Each direct child of these three roots holds one slot, numbered in this order, so
            // adding or moving a child shifts the numbers of the slots after it.
            engine::Ref<engine::GameObject> gemstonesMainRoot;
            engine::Ref<engine::GameObject> gemstonesExtraAttackRoot;
            engine::Ref<engine::GameObject> gemstonesExtraBaseRoot;
        } gemstonesPage;
        struct {
            engine::Ref<engine::GameObject> root;
            engine::Ref<engine::GameObject> listGemstoneRoot;
        } gemstoneInBag;
        struct {
            engine::Ref<engine::GameObject> root;
            engine::Ref<ui::Text> damage, attackSpeed, accuracy, critical, health, armor, moveSpeed, dodge,
                totalScore;
        } totalValues;
        struct {
            engine::Ref<engine::GameObject> root;
            engine::Ref<engine::GameObject> listGemstoneRoot;
            engine::Ref<engine::GameObject> noGemstoneToSetAlert;
        } listGemstoneToSet;
        struct {
            engine::Ref<engine::GameObject> root;
            engine::Ref<GemstoneInDetailController> gemstone;
            // Replace and Remove serve a placed gemstone, the upgrade pair one in the bag, where
            // quantity against price picks which of the two shows.
            engine::Ref<engine::GameObject> replaceButton;
            engine::Ref<engine::GameObject> removeButton;
            engine::Ref<engine::GameObject> upgardeButton;
            engine::Ref<engine::GameObject> canNotUpgradeButton;
            // Both texts receive the same quantity and price, so it makes no difference which
            // upgrade button is up.
            engine::Ref<ui::Text> upgradeCurrentRequireValue;
            engine::Ref<ui::Text> canNotUpgradeCurrentRequireValue;
        } gemstoneDetail;
        struct {
            engine::Ref<engine::GameObject> getGemstone;
            engine::Ref<engine::GameObject> upgradeGemstone;
        } alerts;
    };

    AssignObjects assignObjects;
    // Slot number to cell. The keys have to agree with the Slot values of the gemstones.
    std::map<int, engine::Ref<GemstoneController>> gemstonesAtSlot;
    // The cell the right side works on: a slot cell, a bag cell, or null after
    // DeselectAllGemstones.
    engine::Ref<GemstoneController> gemstoneSelected;
    // Fetched in Start; Show and Close skip their animation while it is empty.
    engine::Ref<engine::Animator> animator;

    // Gives null when there is no current world, so callers test the result.
    static GemstoneDialog* Find();

    void Show();
    void Close();
    void Set();
    void SetFirstGemstonesAtSlot();
    void ShowGemstonePage();
    void ShowListGemstoneInBag();
    void ShowTotalValues();
    void ShowListGemstoneToSet();
    void ShowGemstoneDetail(bool isInGemstoneSet);
    void OnGemstoneClick(GemstoneController* gemstoneSelected);
    void OnGemstoneToSetClick(GemstoneInDetailController* gemstoneClicked);
    void BackToTotalValues();
    void ReplaceButtonOnClick();
    void RemoveGemstoneButtonOnClick();
    void UpgradeGemstoneButtonOnClick();
    void ShowGetGemstonePanel();
    void DeselectAllGemstones();
    int GetSlotOfGemstone(GemstoneController* gemstone);
    void CheckAlert();
    void CheckTutorial();

protected:
    void Awake() override;
    void Start() override;

private:
    // Pass a term, not finished text: it goes through ArsenalParts::Term before it is shown.
    void SetTitle(const engine::Ref<ui::Text>& title, const std::string& term);
    void ShowRight(engine::GameObject* shown);
};
