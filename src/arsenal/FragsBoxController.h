/*
 * Shows a frags box and opens it, for currency or free. Set loads the box data by ID and chooses
 * between the paid and the free button, and Update keeps the countdown text current. Both ways of
 * opening lead to Open, which works in a fixed order: check, draw, pay, add the frags, restart the
 * timer, refresh the weapon panel, then show the result. The reward is stored before the show
 * starts, so the callbacks after it deal with display and tutorials alone.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "arsenal/ArsenalParts.h"
#include "arsenal/FragsIcon.h"
#include "arsenal/OpenBoxPanel.h"
#include "arsenal/WeaponPanelController.h"
#include "core/framework/Extension.h"
#include "core/ui/DialogController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Console.h"
#include "platform/engine/Signal.h"
#include "platform/engine/WorldLocal.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/CurrencyController.h"
#include "progression/RewardDataController.h"

// Declared ahead because Open names it, while the header that defines it is included at the end of
// the file. The use depends on Kind, so the full definition is needed only once Open is
// instantiated.
template <class Kind>
class GetFragsPanel;

// One frags box card of a get-frags panel: the box, what it can give, its price and its free open with its
// countdown. Kind is the weapon screen the box serves (GunScreen, SecondWeaponScreen).
template <class Kind>
class FragsBoxController : public engine::Component {
public:
    using Data = typename Kind::Data;
    using BoxData = typename Data::FragsBoxData;

    // A free open is starting: the free-box reminders are due for a refresh.
    static inline engine::WorldLocal<engine::Signal<>> freeOpened;

    engine::Ref<ui::Image> boxIcon;
    engine::Ref<ui::Text> name;
    engine::Ref<engine::GameObject> listFragsGrid;
    engine::Ref<ui::Text> price;
    engine::Ref<ui::Text> timeToFreeOpen;
    engine::Ref<engine::GameObject> openButton;
    engine::Ref<engine::GameObject> openFreeButton;
    engine::Ref<ui::Image> currencyIcon;
    std::string fragsBoxID;
    std::shared_ptr<BoxData> fragsBoxData;
    std::vector<std::string> listFragsID;

    // When no data is found for the ID, the icon and name still follow the ID and the rest of the
    // card stays as it was.
    void Set(const std::string& id) {
        fragsBoxID = id;
        fragsBoxData = Data::Instance()->GetFragsBoxDataByID(id);
        if (ui::Image* i = boxIcon.get()) i->set_sprite(ui::Sprite::Load(id + "_Icon"));
        if (ui::Text* t = name.get()) t->set_text(ArsenalParts::Term(id + "_Name"));
        const BoxData* box = fragsBoxData.get();
        if (!box) return;
        if (ui::Text* t = timeToFreeOpen.get())
            t->set_text(ArsenalParts::FreeInText(box->TimeRemainingToFreeOpen));
        if (ui::Text* t = price.get()) t->set_text(std::to_string(box->Price));
        if (ui::Image* i = currencyIcon.get()) i->set_sprite(ui::Sprite::Load(box->PriceCurrencyCode));
        if (engine::GameObject* grid = listFragsGrid.get()) {
            // Without this, a second Set would add its icons to those of the first.
            Extension::RemoveAllChild(grid);
            listFragsID = GetListFragsInBox();
            for (const std::string& frags : listFragsID)
                if (engine::GameObject* go = Extension::AddChild(grid, world().LoadTemplate("FragsIcon")))
                    if (FragsIcon* icon = go->template GetComponent<FragsIcon>())
                        icon->Set(frags, false, 1, 0.75f);
        }
        ArsenalParts::SetActive(openButton, false);
        ArsenalParts::SetActive(openFreeButton, false);
        // A TimeToFree of -1 marks a box with no free open: even with 0 remaining, the paid button
        // shows and the countdown stays hidden. With a TimeToFree of 3600, 0 remaining shows the
        // free button, and 50 remaining shows the paid button and the countdown.
        const bool neverFree = box->TimeToFree == -1;
        const bool free = !neverFree && box->TimeRemainingToFreeOpen <= 0;
        ArsenalParts::SetActive(free ? openFreeButton : openButton, true);
        ArsenalParts::SetActive(timeToFreeOpen.get(), !neverFree && !free);
        if (engine::GameObject* b = openButton.get()) b->set_name("Open_" + id);
        if (engine::GameObject* b = openFreeButton.get()) b->set_name("OpenFree_" + id);
    }

    std::vector<std::string> GetListFragsInBox() {
        return fragsBoxData ? Data::Instance()->FragsInBox(fragsBoxID) : std::vector<std::string>{};
    }

    void OpenByCurrency() { Open(false); }

    void OpenFree() {
        // The callback may run after this card is gone; the Ref then yields null and nothing is
        // opened.
        engine::Ref<FragsBoxController> self = this;
        ArsenalParts::OpenFreeAfterVideo(*TutorialController::currentTutorialID == Kind::tutorialGetFrags,
                                         [self] {
                                             if (FragsBoxController* card = self.get()) card->Open(true);
                                         });
    }

    void Open(bool isOpenFree) {
        TutorialController::CheckAndHide(Kind::tutorialGetFrags, true, true);
        // This copy of the pointer keeps the box's data alive to the end, even if a call below
        // sets the card again with other data.
        const std::shared_ptr<BoxData> box = fragsBoxData;
        if (!box) return;
        CurrencyController* currency = CurrencyController::Instance();
        if (isOpenFree) {
            if (box->TimeRemainingToFreeOpen > 0) return;
            freeOpened->Raise();
        } else if (currency->GetCurrencyByCode(box->PriceCurrencyCode) < box->Price) {
            // Reached with a balance of 99 for a price of 100; exactly 100 is enough to open.
            ArsenalParts::ShowNotEnoughCurrency(box->PriceCurrencyCode);
            return;
        }
        std::vector<RewardDataController::RewardData> rewards;
        if (box->RandomFragsData) rewards = RewardDataController::GetRandomRewards(*box->RandomFragsData, 0);
        auto* panel = WeaponPanelController<Kind>::Find();
        // Until this tutorial is done, the draw is replaced by a fixed reward: the tutorial
        // weapon's frags, in the amount of its FirstPriceBreakthrough. The list then holds an
        // entry, so the check below passes even when the box has no random table.
        if (!TutorialDataController::Instance()->IsTutorialDone(Kind::tutorialBreakthrough)) {
            const auto weapon = Kind::ViewOf(Kind::TutorialWeapon);
            rewards = {{std::string(Kind::FragsPrefix) + Kind::TutorialWeapon,
                        weapon ? weapon->FirstPriceBreakthrough : 0}};
            if (panel) panel->SetSelected(Kind::TutorialWeapon);
        }
        // Drawn before it is paid: a box that gives nothing costs nothing.
        if (rewards.empty()) {
            engine::Debug::LogWarning("FragsBox: " + box->ID +
                                      " drew no reward; nothing is charged. Check its table.");
            return;
        }
        if (!isOpenFree) currency->UpdateCurrencyByCode(box->PriceCurrencyCode, -box->Price);
        // Copied by value because the callbacks below may run after this method has returned and
        // rewards is gone.
        const RewardDataController::RewardData first = rewards.front();
        Kind::AddFrags(RewardDataController::WeaponIDOfFrags(first.RewardID), first.Quantity);
        // Depends on the timer, not on isOpenFree: with 50 left, a paid open leaves the countdown
        // running.
        if (box->TimeRemainingToFreeOpen <= 0) Kind::RestartFreeTimer(box->ID);
        if (panel) panel->Set(true);
        OpenBoxPanel::Instance()->Show(box->ID, box->Name, [first] {
            DialogController::ShowCongratulationDialog(
                CongratulationDialogType::GotWeaponFrags,
                std::vector<RewardDataController::RewardData>{first}, [] {
                    // The panels are looked up at this point because either may have gone by the
                    // time the dialog calls back.
                    if (OpenBoxPanel* open = OpenBoxPanel::Find()) open->Close();
                    if (auto* frags = GetFragsPanel<Kind>::Find()) frags->FirstSet();
                    if (!TutorialDataController::Instance()->IsTutorialDone(Kind::tutorialBreakthrough))
                        TutorialController::Show(Kind::tutorialBackFromFrags, -1, -1);
                });
        });
    }

protected:
    void Update() override {
        if (const BoxData* box = fragsBoxData.get())
            if (ui::Text* t = timeToFreeOpen.get())
                t->set_text(ArsenalParts::FreeInText(box->TimeRemainingToFreeOpen));
    }
};

// The panel the card lives in, which the open rebuilds.
#include "arsenal/GetFragsPanel.h"  // IWYU pragma: keep
