/*
 * Runs a weapon screen from selection to purchase, upgrade and breakthrough. Awake finds the grid
 * and subscribes to the data, and Start fills the list; after that, cell clicks, Next and Prev,
 * and list rebuilds lead to SetSelected, which reloads currentData and redraws the model, the
 * detail and the alerts. A breakthrough is a timed sequence that keeps touch blocked until its
 * dialog has closed. The bodies of the cell click and of the stat rows stand at the end, because
 * some of them call back into the panel.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "arsenal/ArsenalMenu.h"
#include "arsenal/ArsenalParts.h"
#include "arsenal/FragsRequire.h"
#include "arsenal/GridSlide.h"
#include "arsenal/ListWeaponItem.h"
#include "arsenal/WeaponValueItem.h"
#include "core/framework/Extension.h"
#include "core/ui/ButtonController.h"
#include "core/ui/ConfirmAlertDialog.h"
#include "core/ui/DialogController.h"
#include "core/ui/TouchController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/AchievementDataController.h"
#include "progression/CharacterDataController.h"
#include "progression/CurrencyController.h"
#include "progression/GemstoneDataController.h"
#include "progression/TutorialController.h"
#include "progression/TutorialDataController.h"

// A weapon screen of the menu: the list of every weapon of its kind (owned first), the selected weapon's
// detail with its stat rows, buying with frags, equipping, gold upgrades and the staged breakthrough. The
// gun screen and the second-weapon screen are this one screen over their own data; Kind (GunScreen,
// SecondWeaponScreen) names the data, the terms and the places that differ.
template <class Kind>
class WeaponPanelController : public engine::Component {
public:
    using Data = typename Kind::Data;
    using View = typename Data::View;
    using ValueType = typename Data::ValueType;
    using TutorialID = TutorialDataController::TutorialID;
    using Cell = ListWeaponItem<Kind>;
    using Row = WeaponValueItem<Kind>;

    static constexpr float kBuyCompleteDelay = 0.5f;
    // The three breakthrough times all count from the press, not from one another: the burst comes
    // 1.6 seconds after the charge and the dialog 0.5 after the burst. Keep them rising, because
    // the burst redraws what the charge has changed.
    static constexpr float kBreakthroughChargeAt = 0.6f;
    static constexpr float kBreakthroughBurstAt = 2.2f;
    static constexpr float kBreakthroughDialogAt = 2.7f;
    static constexpr float kAfterDialogTutorialDelay = 0.7f;
    static constexpr float kUpgradeTutorialDelay = 0.7f;

    struct Buttons {
        engine::Ref<engine::GameObject> btnBuy;
        engine::Ref<engine::GameObject> btnEquip;
        engine::Ref<engine::GameObject> btnEquiped;
        engine::Ref<ButtonController> btnBreakthrough;
        engine::Ref<engine::GameObject> btnMaxLevel;
        engine::Ref<engine::GameObject> fragsRequire;
        engine::Ref<engine::GameObject> max;
    };
    struct DetailInfoObjects {
        engine::Ref<ui::Text> txtName;
        engine::Ref<engine::GameObject> goValuesRoot;
        engine::TemplatePtr pfvalueItem;
        engine::Ref<ui::Text> txtBreakthroughTimes;
        engine::Ref<FragsRequire> fragsRequireToUnlock;
        engine::Ref<FragsRequire> fragsRequireToBreakthrough;
        engine::Ref<engine::GameObject> txtUnlockAtLevelAlert;
        engine::Ref<ui::Text> txtUnlockAtLevelVale;
        engine::Ref<engine::GameObject> blackPanel;
        Buttons buttons;
    };
    struct Alerts {
        engine::Ref<engine::GameObject> getFreeFragsAlert;
        engine::Ref<engine::GameObject> breakthroughAlert;
        engine::Ref<engine::GameObject> unlockAlert;
    };

    engine::Ref<engine::GameObject> main;
    engine::Ref<engine::GameObject> listGrid;
    engine::TemplatePtr pfListItem;
    // The same cells under two keys, weapon ID here and place in the grid below. SetList clears
    // and refills both maps together; SetSelected searches by ID, Next and Prev go by index.
    std::map<std::string, engine::Ref<engine::GameObject>> listItems;
    std::map<int, engine::Ref<engine::GameObject>> listItemsByIndex;
    engine::Ref<engine::GameObject> currentSelectedItem;
    // Also 0 when the selected ID has no cell, so test currentSelectedItem to learn whether a cell
    // is selected.
    int currentSelectedItemIndex = 0;
    std::string currentID;
    // SetSelected replaces this pointer, so a raw View pointer taken from it must not be used
    // after that call. It may be null.
    std::shared_ptr<View> currentData;
    // A copy made by Breakthrough before the data changes, so that a result dialog can compare old
    // values with new ones.
    std::shared_ptr<View> dataBeforeBreakthrough;
    DetailInfoObjects detailInfoObjects;
    Alerts alerts;
    engine::Ref<engine::GameObject> goStatus;
    engine::Ref<ui::Text> txtStatus;
    // One title colour per stat, in the order of Kind::StatTitles.
    std::vector<engine::Color> colorsTitleOfValue{{1, 0.27058825f, 0.27058825f, 1},
                                                  {0.21176471f, 0.7411765f, 0.36862746f, 1},
                                                  {0.12941177f, 0.827451f, 0.8901961f, 1},
                                                  {1, 0.6666667f, 0.24313726f, 1}};
    engine::Ref<engine::Animator> animator;
    // The x the grid slides to. Awake starts it at the grid's own position, SetSelected lets
    // GridSlide::Target move it, and Update steps the grid.
    float newListGridPositionX = 0;
    bool selectChanged = false;
    float firstListGridPositionX = 0;

    // The screen of this kind in the scene, if any.
    static WeaponPanelController* Find() {
        engine::World* w = engine::World::Current();
        return w ? w->FindObjectOfType<WeaponPanelController>() : nullptr;
    }

    // With isBegin the equipped weapon is selected; without it the weapon on view stays selected
    // through a rebuild. SetList has to run first, because SetSelected looks for the ID among the
    // new cells.
    void Set(bool isBegin) {
        SetList();
        SetSelected(isBegin ? Kind::CharacterEquippedID() : currentID);
        SetStatus("");
    }

    void SetList() {
        listItems.clear();
        listItemsByIndex.clear();
        if (engine::GameObject* grid = listGrid.get()) Extension::RemoveAllChild(grid);
        int index = 0;
        // Two passes put owned weapons first and keep the data's order within each group: A
        // locked, B owned, C locked, D owned gives B, D, A, C with indices 0 to 3.
        for (bool unlocked : {true, false}) {
            for (const auto& view : Data::Instance()->Views()) {
                if (view->IsUnlocked != unlocked) continue;
                engine::GameObject* go = world().Instantiate(pfListItem, listGrid.get());
                if (!go) continue;
                if (Cell* cell = go->template GetComponent<Cell>()) cell->Set(view->ID, view->IsUnlocked);
                listItems[view->ID] = go;
                // The index grows only when a cell was made, so there are no gaps for Next and
                // Prev to stop at.
                listItemsByIndex[index++] = go;
            }
        }
    }

    // The one place where the selection changes. The cell, the index, the data and the ID are
    // brought up to date before the detail, the slide and the alerts, which read them. An ID
    // without a cell leaves no cell selected and the index at 0.
    void SetSelected(const std::string& id) {
        for (auto& [_, go] : listItems)
            if (Cell* cell = go ? go->template GetComponent<Cell>() : nullptr) cell->SetSelected(false);
        currentSelectedItem = nullptr;
        if (auto it = listItems.find(id); it != listItems.end() && it->second) {
            if (Cell* cell = it->second->template GetComponent<Cell>()) cell->SetSelected(true);
            currentSelectedItem = it->second;
        }
        currentSelectedItemIndex = 0;
        for (const auto& [index, go] : listItemsByIndex) {
            // The test of go keeps an empty cell reference from matching an empty selection.
            if (go && go == currentSelectedItem) {
                currentSelectedItemIndex = index;
                break;
            }
        }
        currentData = Kind::ViewOf(id);
        // Must be set before SetDetailInfo: the ability row reads currentID from the panel to
        // build its term, and CheckAlert uses it for the breakthrough price.
        currentID = id;
        if (ArsenalMenu* menu = ArsenalMenu::Current()) menu->ShowWeaponModel(Kind::show, id);
        SetDetailInfo();
        // The flag is only raised here. When Target returns false, a slide already under way is
        // left alone.
        if (GridSlide::Target(currentSelectedItemIndex, firstListGridPositionX, newListGridPositionX))
            selectChanged = true;
        CheckAlert();
    }

    void SetDetailInfo() {
        DetailInfoObjects& d = detailInfoObjects;
        Buttons& b = d.buttons;
        // Hidden first, so that going from an owned weapon to a locked one leaves none of the old
        // buttons on screen. Without data the method stops after this and the old texts remain.
        for (const auto* go : {&b.btnBuy, &b.btnEquip, &b.btnEquiped, &b.btnMaxLevel})
            ArsenalParts::SetActive(*go, false);
        if (ButtonController* bt = b.btnBreakthrough.get()) bt->gameObject()->SetActive(false);
        const View* view = currentData.get();
        if (!view) return;
        if (ui::Text* t = d.txtName.get()) {
            const std::string name = ArsenalParts::Term(Kind::NameTermPrefix + view->ID + "_Name");
            t->set_text(name.empty() ? view->Name : name);
        }
        if (ui::Text* t = d.txtBreakthroughTimes.get())
            t->set_text("+" + std::to_string(view->BreakthroughTimes));
        const std::string fragsID = Kind::FragsPrefix + view->ID;
        if (view->IsUnlocked) {
            if (ButtonController* bt = b.btnBreakthrough.get()) bt->gameObject()->SetActive(true);
            ArsenalParts::SetActive(d.txtUnlockAtLevelAlert, false);
            // An owned weapon shows one of these two, chosen by the equipped ID in the saved
            // record.
            ArsenalParts::SetActive(view->ID == Kind::RecordEquippedID() ? b.btnEquiped : b.btnEquip, true);
            if (FragsRequire* f = d.fragsRequireToBreakthrough.get())
                f->Set(fragsID, view->Frags, Data::Instance()->GetPriceBreakthrough(view->ID));
        } else {
            if (Kind::logsLockedDetail) engine::Debug::Log("Set SetSecondWeaponDetailInfo : ");
            ArsenalParts::SetActive(b.btnBuy, true);
            // With LevelRequire 10, a level 9 character sees the alert and a level 10 character
            // does not.
            const bool belowLevel =
                CharacterDataController::Instance()->currentCharacterData.Level < view->LevelRequire;
            ArsenalParts::SetActive(d.txtUnlockAtLevelAlert, belowLevel);
            if (ui::Text* t = d.txtUnlockAtLevelVale.get(); t && belowLevel)
                t->set_text(std::to_string(view->LevelRequire));
            if (FragsRequire* f = d.fragsRequireToUnlock.get()) f->Set(fragsID, view->Frags, view->Price);
        }
        if (engine::GameObject* root = d.goValuesRoot.get()) {
            Extension::RemoveAllChild(root);
            // The loop index is used as the ValueType, the title index and the colour index, so
            // these orders must agree. The ability row follows with colour index 4.
            for (int v = 0; v < 4; ++v)
                if (Row* row = AddRow()) row->Set(static_cast<ValueType>(v), currentData);
            if (Row* row = AddRow()) row->Set("Ability", view->Ability, view->OtherParameters, 4);
        }
        // With a maximum of 5, four breakthroughs keep the button enabled and the frags price
        // visible; the fifth disables the button and shows the max mark instead of the price.
        const bool canBreakthrough =
            WithinMax(view->BreakthroughTimes, Data::Instance()->baseData.MaxBreakthroughTimes);
        if (ButtonController* bt = b.btnBreakthrough.get()) bt->Enable(canBreakthrough);
        ArsenalParts::SetActive(b.fragsRequire, canBreakthrough);
        ArsenalParts::SetActive(b.max, !canBreakthrough);
    }

    void CheckAlert() {
        ArsenalParts::SetActive(alerts.breakthroughAlert, false);
        ArsenalParts::SetActive(alerts.unlockAlert, false);
        // Depends on the frags boxes and not on the selected weapon, so it is set before the check
        // for missing data.
        ArsenalParts::SetActive(alerts.getFreeFragsAlert, Data::Instance()->IsCanOpenAnyFragsBox());
        const View* view = currentData.get();
        if (!view) return;
        // An owned weapon is measured against its breakthrough price, a locked one against its
        // unlock price. Holding exactly the price is enough.
        bool breakthrough = false;
        if (view->IsUnlocked)
            breakthrough = view->Frags >= Data::Instance()->GetPriceBreakthrough(currentID);
        else
            ArsenalParts::SetActive(alerts.unlockAlert, view->Frags >= view->Price);
        // At the maximum, spare frags must not raise the mark, because Breakthrough would refuse
        // the press.
        if (breakthrough &&
            !WithinMax(view->BreakthroughTimes, Data::Instance()->baseData.MaxBreakthroughTimes))
            breakthrough = false;
        ArsenalParts::SetActive(alerts.breakthroughAlert, breakthrough);
    }

    // The first unfinished lesson wins. The upgrade and breakthrough lessons both begin with
    // choosing a cell, so both show tutorialSelect here, and ShowLessonAfterClick carries on from
    // the click.
    void CheckTutorial() {
        auto done = [](TutorialID id) { return TutorialDataController::Instance()->IsTutorialDone(id); };
        if (!done(Kind::tutorialUpgrade))
            TutorialController::Show(Kind::tutorialSelect, -1, -1);
        else if (!done(Kind::tutorialGetFrags))
            TutorialController::Show(Kind::tutorialShowGetFrags, -1, -1);
        else if (!done(Kind::tutorialBreakthrough))
            TutorialController::Show(Kind::tutorialSelect, -1, -1);
    }

    // The tutorial a cell click shows: the upgrade lesson, then the breakthrough lesson.
    void ShowLessonAfterClick() {
        auto done = [](TutorialID id) { return TutorialDataController::Instance()->IsTutorialDone(id); };
        if (!done(Kind::tutorialUpgrade))
            TutorialController::Show(Kind::tutorialUpgrade, -1, -1);
        else if (!done(Kind::tutorialBreakthrough))
            TutorialController::Show(Kind::tutorialBreakthrough, -1, -1);
    }

    // An empty text hides the line and leaves the last words in the widget.
    void SetStatus(const std::string& text) {
        ArsenalParts::SetActive(goStatus, !text.empty());
        if (ui::Text* t = txtStatus.get(); t && !text.empty()) t->set_text(text);
    }

    void Next() {
        // Stops at the last cell instead of wrapping: with five cells, index 4 stays. The cast
        // comes before the subtraction, so an empty list gives -1 and not a huge unsigned number.
        if (currentSelectedItemIndex < static_cast<int>(listItemsByIndex.size()) - 1)
            SelectIndex(currentSelectedItemIndex + 1);
    }
    void Prev() {
        if (currentSelectedItemIndex > 0) SelectIndex(currentSelectedItemIndex - 1);
    }

    void BuyButtonOnClick() {
        const View* view = currentData.get();
        if (!view) return;
        // The level is checked before the frags, so a player short of both hears about the level.
        if (CharacterDataController::Instance()->currentCharacterData.Level < view->LevelRequire) {
            DialogController::ShowConfirmAlertDialog(
                ArsenalParts::Term("AlertDialog/Can not buy"),
                ArsenalParts::Term("AlertDialog/Can not buy gun content"), true, false, nullptr, nullptr,
                "Ok");
            return;
        }
        if (view->Frags < view->Price) {
            ShowNotEnoughFrags(Kind::alertClosesAtOnceOnBuy);
            return;
        }
        // Copied because SetSelected below replaces currentData, which view points into, and
        // because the delayed dialog needs the ID later.
        const std::string id = view->ID;
        Kind::Buy(id);
        CheckAlert();
        // Looked up only after the purchase, so the cell comes from the list as it is now. It is
        // unlocked in place; the owned-first order is worked out again by the next SetList.
        if (auto it = listItems.find(id); it != listItems.end() && it->second)
            if (Cell* cell = it->second->template GetComponent<Cell>()) cell->Set(id, true);
        ArsenalParts::Effect(Kind::show, "Eff_Bought", 1.3f);
        ArsenalParts::PlaySound("snd_buy");
        SetSelected(id);
        Extension::WaitAndDo(
            kBuyCompleteDelay,
            [this, id] {
                SetStatus("");
                TouchController::BlockTouch(false);
                if (ArsenalMenu* menu = ArsenalMenu::Current()) menu->ShowCharacter();
                DialogController::Show(Kind::BuyDialog, std::vector<std::string>{id}, nullptr, true, 1.4f,
                                       false);
            },
            this);
    }

    void EquipButtonOnClick() {
        if (!currentData) return;
        const std::string id = currentData->ID;
        ArsenalParts::PlaySound("snd_equiped", 1.5f);
        // Comes before SetSelected, which redraws the buttons by comparing the weapon with the
        // recorded equipped ID.
        Kind::Equip(id);
        SetSelected(id);
        CharacterDataController::Instance()->SetData(true);
        if (ArsenalMenu* menu = ArsenalMenu::Current()) menu->ShowCharacter();
    }

    void Breakthrough() {
        // Runs ahead of the checks, so it happens even when the breakthrough is refused below.
        TutorialController::CheckAndHide(Kind::tutorialBreakthrough, true, true);
        const View* view = currentData.get();
        if (!view) return;
        if (!WithinMax(view->BreakthroughTimes, Data::Instance()->baseData.MaxBreakthroughTimes)) return;
        if (view->Frags < Data::Instance()->GetPriceBreakthrough(view->ID)) {
            ShowNotEnoughFrags(true);
            return;
        }
        const std::string id = view->ID;
        // Touch stays blocked from here until BreakthroughEnd. Any new way out of the sequence has
        // to reach that method too, or the menu stops responding.
        TouchController::BlockTouch(true);
        ArsenalMenu* menu = ArsenalMenu::Current();
        if (menu) menu->PlayCameraMove(Kind::CameraToCenter);
        if (engine::Animator* a = animator.get()) a->Play("Hide");
        if (menu) menu->ShowUpperUI(false);
        // Taken before BreakthroughCharge changes the data. Sharing the pointer instead of cloning
        // could let the old values change along with the current ones.
        dataBeforeBreakthrough = std::make_shared<View>(Extension::CloneObject(*currentData));
        // The steps carry the ID by value, so the charge and the burst work on the weapon that was
        // pressed even if the selection changes in between.
        Extension::WaitAndDo(
            kBreakthroughChargeAt, [this, id] { BreakthroughCharge(id); }, this);
        Extension::WaitAndDo(
            kBreakthroughBurstAt, [this, id] { BreakthroughBurst(id); }, this);
        Extension::WaitAndDo(
            kBreakthroughDialogAt, [this] { BreakthroughDialog(); }, this);
    }

    void ScrollViewFocus() {}

protected:
    void Awake() override {
        listGrid = Extension::GetChildByName(gameObject(), Kind::GridName);
        pfListItem = world().LoadTemplate(Kind::CellResource);
        animator = gameObject()->template GetComponent<engine::Animator>();
        if (engine::GameObject* black = detailInfoObjects.blackPanel.get()) black->SetActive(false);
        // Read before any selection can slide the grid, because later targets are worked out from
        // this starting position.
        firstListGridPositionX = newListGridPositionX = GridSlide::StartX(listGrid.get());
        ConnectToData();
    }

    void Start() override {
        // The list and the selection are filled once before main is hidden, so the screen already
        // has its content when it is opened.
        Set(true);
        if (engine::Animator* a = animator.get()) a->set_enabled(false);
        ArsenalParts::SetActive(main, false);
    }

    void Update() override {
        GridSlide::Step(listGrid.get(), newListGridPositionX, world().time().deltaTime, selectChanged);
    }

private:
    // A max of -1 means no limit. With a max of 5, 4 done still allows one more and 5 does not.
    static bool WithinMax(int done, int max) { return max == -1 || done < max; }

    // Returns null when the row cannot be made or its template lacks the Row component;
    // SetDetailInfo then leaves that row out.
    Row* AddRow() {
        engine::GameObject* go =
            world().Instantiate(detailInfoObjects.pfvalueItem, detailInfoObjects.goValuesRoot.get());
        return go ? go->template GetComponent<Row>() : nullptr;
    }

    // Goes through the cell's own weaponID, so arrows and clicks share SetSelected. An index
    // without a cell changes nothing.
    void SelectIndex(int index) {
        auto it = listItemsByIndex.find(index);
        if (it == listItemsByIndex.end() || !it->second) return;
        if (Cell* cell = it->second->template GetComponent<Cell>()) SetSelected(cell->weaponID);
    }

    // Changes of frags and gemstone totals rebuild the list and keep the selection, a grant goes
    // back to the equipped weapon, and a ready box touches the alerts alone, which spares a
    // rebuild.
    void ConnectToData() {
        Data::fragsChanged->Connect(this, [](WeaponPanelController* p) {
            p->Set(false);
            p->CheckAlert();
        });
        Data::fragsBoxReady->Connect(this, [](WeaponPanelController* p) { p->CheckAlert(); });
        Data::granted->Connect(this, [](WeaponPanelController* p) { p->Set(true); });
        GemstoneDataController::totalsChanged->Connect(this, [](WeaponPanelController* p) { p->Set(false); });
    }

    // On Yes the frags panel opens. With closeAlertAtOnce the alert is removed first, without
    // waiting for its usual closing. The callback captures just the flag, so it does not depend on
    // this panel still existing.
    void ShowNotEnoughFrags(bool closeAlertAtOnce) {
        DialogController::ShowConfirmAlertDialog(
            ArsenalParts::Term("AlertDialog/Not enough frags"),
            ArsenalParts::Term("AlertDialog/Not enough frags content"), true, true, [closeAlertAtOnce] {
                if (closeAlertAtOnce)
                    if (auto* alert = engine::World::CurrentOrFail().FindObjectOfType<ConfirmAlertDialog>())
                        alert->CloseImmediately();
                Kind::ShowFragsPanel();
            });
    }

    // The breakthrough itself is carried out here, behind the black panel. This step refreshes the
    // alerts but leaves the detail to BreakthroughBurst, so the new numbers are drawn with the
    // explosion.
    void BreakthroughCharge(const std::string& id) {
        if (engine::GameObject* black = detailInfoObjects.blackPanel.get()) {
            black->SetActive(true);
            if (auto* a = black->template GetComponent<engine::Animator>()) a->Play("ShowBlackPanel");
        }
        SetStatus(ArsenalParts::Term(Kind::StatusTerm));
        recharge_ = ArsenalParts::Effect(Kind::show, "Eff_UpgradeRecharge", 1.2f);
        ArsenalParts::PlaySound("snd_upgrading");
        Kind::Breakthrough(id);
        CheckAlert();
    }

    void BreakthroughBurst(const std::string& id) {
        if (engine::GameObject* effect = recharge_.get()) world().Destroy(effect);
        ArsenalParts::PlaySound("snd_breakthrough");
        ArsenalParts::Effect(Kind::show, "Eff_UpgradeExplosion", 0.9f);
        SetSelected(id);
    }

    void BreakthroughDialog() {
        SetStatus("");
        engine::GameObject* go =
            DialogController::Show(Kind::BreakthroughDialog, std::nullopt, nullptr, false, 1, false);
        auto* dialog = go ? go->template GetComponent<DialogController>() : nullptr;
        // Without its dialog the sequence ends at once, so that the touch block ends too.
        if (!dialog) {
            BreakthroughEnd();
            return;
        }
        // The callback holds a Ref and tests it, because the panel may be gone by the time the
        // dialog has closed.
        dialog->onCloseComplete = [ref = engine::Ref<WeaponPanelController>(this)] {
            if (WeaponPanelController* panel = ref.get()) panel->BreakthroughEnd();
        };
    }

    // Undoes what Breakthrough and BreakthroughCharge set up: touch, camera, panel animation,
    // upper UI and black panel. It is reached when the dialog closes, or directly when no dialog
    // could be shown.
    void BreakthroughEnd() {
        TouchController::BlockTouch(false);
        ArsenalMenu* menu = ArsenalMenu::Current();
        if (menu) menu->PlayCameraMove(Kind::CameraBack);
        if (engine::Animator* a = animator.get()) a->Play("Show");
        if (Kind::logsLockedDetail) engine::Debug::Log("Closed Second Weapon Breakthrough");
        if (menu) menu->ShowUpperUI(true);
        if (engine::GameObject* black = detailInfoObjects.blackPanel.get())
            if (auto* a = black->template GetComponent<engine::Animator>()) a->Play("HideBlackPanel");
        Extension::WaitAndDo(
            kAfterDialogTutorialDelay,
            [] {
                if (ArsenalMenu* m = ArsenalMenu::Current(); m && m->CheckMenuTutorial(false))
                    TutorialController::Show(TutorialDataController::TutorialID::Tutorial_BackToHomeMenu, -1,
                                             -1);
            },
            this);
    }

    // The charge effect, kept so that BreakthroughBurst can destroy it; it may be empty by then.
    engine::Ref<engine::GameObject> recharge_;
};

template <class Kind>
void ListWeaponItem<Kind>::OnClick() {
    auto* panel = WeaponPanelController<Kind>::Find();
    if (!panel) return;
    panel->SetSelected(weaponID);
    // The old lesson is hidden before the next one is shown; the other way round, this call would
    // hide the new lesson.
    TutorialController::HideCurrentTutorial(true, false);
    panel->ShowLessonAfterClick();
}

// Turns a row into a stat row. Both forms of Set use the same widgets, so each switches its own
// parts on and the other's off.
template <class Kind>
void WeaponValueItem<Kind>::Set(ValueType type, const std::shared_ptr<View>& data) {
    using Data = typename Kind::Data;
    // Stored even when data is null, so that Upgrade finds no weapon and stops.
    valueType = type;
    weaponData = data;
    if (!data) return;
    const int v = static_cast<int>(type);
    AssignObjects& a = assignObjects;
    if (ui::Text* t = a.txtTitle.get()) t->set_text(ArsenalParts::Term(Kind::StatTitles[v]));
    if (const auto* stat = Data::GetValueDetail(type, *data)) {
        // The breakthrough bonus is part of the main number and the gold upgrades stand apart:
        // Base 20, Breakthrough 5 and Upgrade 3 read as 25 and +3.
        if (ui::Text* t = a.txtBaseValue.get())
            t->set_text(ArsenalParts::General(stat->Base + stat->Breakthrough));
        if (ui::Text* t = a.txtUpgradeValue.get()) t->set_text("+" + ArsenalParts::General(stat->Upgrade));
    }
    if (ui::Image* i = a.imgBgTitle.get()) i->set_color(TitleColor(v));
    if (ui::Image* i = a.imgRating.get()) i->set_fillAmount(Kind::RatingOf(data->ID, type));
    ArsenalParts::SetActive(a.bgValue, true);
    if (ui::Text* t = a.upgradedTimes.get(); t && t->transform()->parent())
        t->transform()->parent()->gameObject()->SetActive(true);
    ArsenalParts::SetActive(a.ratingBar, true);
    ArsenalParts::SetActive(a.valueRoot, true);
    if (ButtonController* b = a.upgradeButton.get()) {
        b->gameObject()->SetActive(true);
        // Names the button after its stat without spaces, so "Attack Speed" gives
        // "UpgradeAttackSpeed".
        std::string name = std::string("Upgrade") + Kind::StatTitles[v];
        std::erase(name, ' ');
        b->gameObject()->set_name(name);
    }
    ArsenalParts::SetActive(a.bgContent, false);
    ArsenalParts::SetActive(a.valueContent.get(), false);
    // UpgradedTimes may be shorter than the list of stats; a missing entry counts as 0.
    const int times = v < static_cast<int>(data->UpgradedTimes.size()) ? data->UpgradedTimes[v] : 0;
    if (ui::Text* t = a.upgradedTimes.get()) t->set_text("+" + std::to_string(times));
    // Kept in the row, because Upgrade compares the gold with this price. It has to be fetched
    // again after an upgrade, which calling Set does.
    upgradePrice = Data::Instance()->GetPriceForNextUpgrade(data->ID, type);
    if (ui::Text* t = a.upgradePrice.get()) t->set_text(std::to_string(upgradePrice));
    const int max = Data::Instance()->baseData.MaxUpgradeTimes;
    const bool canUpgrade = data->IsUnlocked && (max == -1 || times < max);
    // A locked weapon shows the price with the button disabled. An owned one shows the price while
    // upgrades remain, and the max mark after that: with a maximum of 10, from the tenth upgrade
    // on.
    ArsenalParts::SetActive(a.priceRoot, !data->IsUnlocked || canUpgrade);
    ArsenalParts::SetActive(a.maxRoot, data->IsUnlocked && !canUpgrade);
    if (ButtonController* b = a.upgradeButton.get()) b->Enable(canUpgrade);
    if (ui::Image* i = a.upgradeIcon.get())
        i->set_color(canUpgrade ? engine::Color::white() : engine::Color{0.5f, 0.5f, 0.5f, 1});
}

// Turns a row into a text row, used for the ability: the number, rating and upgrade button are
// hidden and the content takes their place.
template <class Kind>
void WeaponValueItem<Kind>::Set(const std::string& title, const std::string& content,
                                const std::shared_ptr<std::vector<float>>& otherParameters, int colorTitle) {
    AssignObjects& a = assignObjects;
    if (ui::Text* t = a.txtTitle.get()) t->set_text(ArsenalParts::Term(title));
    if (ui::Image* i = a.imgBgTitle.get()) i->set_color(TitleColor(colorTitle));
    ArsenalParts::SetActive(a.valueContent.get(), true);
    ArsenalParts::SetActive(a.bgContent, true);
    ArsenalParts::SetActive(a.ratingBar, false);
    ArsenalParts::SetActive(a.valueRoot, false);
    if (ButtonController* b = a.upgradeButton.get()) b->gameObject()->SetActive(false);
    ArsenalParts::SetActive(a.bgValue, false);
    if (ui::Text* t = a.upgradedTimes.get(); t && t->transform()->parent())
        t->transform()->parent()->gameObject()->SetActive(false);
    std::string text = content;
    auto replaceAll = [&text](const std::string& from, const std::string& to) {
        // The search goes on behind the inserted text, so a replacement that contains the searched
        // word, such as "Armor" becoming "Armor Bonus", cannot loop forever.
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    };
    // Content marked "[BonusValue]" is translated word by word and then loses the mark. Unmarked
    // ability content serves only to tell "None" from a real ability, whose text comes from a term
    // built with the panel's currentID.
    if (text.find("[BonusValue]") != std::string::npos) {
        for (const char* word : {"Health", "Move Speed", "Armor", "Dodge"})
            replaceAll(word, ArsenalParts::Term(word));
        replaceAll("[BonusValue]", "");
    } else if (title == "Ability") {
        auto* panel = WeaponPanelController<Kind>::Find();
        text = text == "None" ? ArsenalParts::Term("None")
                              : ArsenalParts::Term(Kind::AbilityPrefix +
                                                   (panel ? panel->currentID : std::string()) + "_Ability");
    }
    // Runs after the term lookup, so that placeholders inside the translated text are filled too.
    // With parameters {25, 3}, "<$parameter1>" is replaced by the 3. A null list leaves them as
    // they are.
    if (otherParameters)
        for (size_t i = 0; i < otherParameters->size(); ++i)
            replaceAll("<$parameter" + std::to_string(i) + ">", ArsenalParts::General((*otherParameters)[i]));
    replaceAll("<greenValueColor>", "#00FF2CFF");
    if (ui::Text* t = a.valueContent.get()) t->set_text(text);
}

template <class Kind>
void WeaponValueItem<Kind>::Upgrade() {
    using Data = typename Kind::Data;
    TutorialController::CheckAndHide(Kind::tutorialUpgrade, true, true);
    if (!weaponData) return;
    const int v = static_cast<int>(valueType);
    const int max = Data::Instance()->baseData.MaxUpgradeTimes;
    const int times =
        v < static_cast<int>(weaponData->UpgradedTimes.size()) ? weaponData->UpgradedTimes[v] : 0;
    // With a maximum of 10, a stat upgraded 10 times stops here, before any gold is looked at; -1
    // means no limit.
    if (max != -1 && times >= max) return;
    // Having exactly the price is enough; only less gold brings up the currency alert.
    if (CurrencyController::Instance()->Gold() < upgradePrice) {
        ArsenalParts::ShowNotEnoughCurrency(CurrencyController::GOLDCODE);
        return;
    }
    const std::string id = weaponData->ID;
    Kind::UpgradeStat(id, valueType);
    ArsenalParts::PlaySound("snd_upgraded");
    ArsenalParts::Effect(Kind::show, "Eff_UpgradeCharacter", 0.7f);
    // Reads the weapon again and redraws this row with its new value, count and price; the other
    // rows are not redrawn here.
    Set(valueType, Kind::ViewOf(id));
    AchievementDataController::Instance()->IncreaseProgressAchievement(Kind::Achievement, 1);
    if (auto* panel = WeaponPanelController<Kind>::Find())
        Extension::WaitAndDo(
            WeaponPanelController<Kind>::kUpgradeTutorialDelay,
            [] {
                // The panel is looked up again after the delay instead of being captured, since it
                // may no longer exist.
                if (auto* p = WeaponPanelController<Kind>::Find()) p->CheckTutorial();
            },
            panel);
}
