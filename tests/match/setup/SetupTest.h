/*
 * Drives the match setup dialogs through their bound buttons and input fields, then reads back
 * what they show and select. A test normally opens a dialog by its registered name, acts on it,
 * and checks either the dialog or the state it hands to matchmaking. The helpers that open and
 * press also step the simulation, so their effects have begun to play out before the next check.
 * SetUp must have run first, because it registers the dialog and overlay templates that opening by
 * name relies on.
 */
#pragma once

#include <string>
#include <vector>

#include "live/ShopDialog.h"
#include "match/RoomsTest.h"
#include "match/setup/CreateMatchDialog.h"
#include "match/setup/GoToBattleDialog.h"
#include "match/setup/JoinMatchDialog.h"
#include "match/setup/ListGameModeItem.h"
#include "match/setup/ListMapItem.h"
#include "match/setup/MatchSetupDialogs.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "progression/EnergyDataController.h"
#include "progression/TutorialController.h"
#include "shell/menu/MenuScene.h"

// The player's device in the menu with the setup dialogs, over the scripted lobby of RoomsTest.
class SetupTest : public RoomsTest {
protected:
    using TutorialID = TutorialDataController::TutorialID;

    void SetUp() override {
        // A function-local static is initialised once per process, so the templates are registered
        // before the first test and not again for later ones.
        static const bool templates = [] {
            MatchSetupDialogs::Register(engine::Resources::Global());
            ShopDialog::Register(engine::Resources::Global());
            MenuScene::Register(engine::Resources::Global());  // the tutorial overlays
            return true;
        }();
        (void)templates;
        RoomsTest::SetUp();
        // The dialog tests read this back: the battle dialog has to show "7".
        Me([&] { MatchDataController::Instance()->baseData.EnergyRequire = 7; });
    }

    // The tutorial overlays: the current step, whether a step's overlay is up, whether it is recorded done.
    void ShowTutorial(TutorialID id) {
        Me([&] { TutorialController::Show(id); });
    }
    TutorialID CurrentTutorial() {
        return Me([] { return *TutorialController::currentTutorialID; });
    }
    bool OverlayShown(TutorialID id) {
        return Me([&] { return me.tw->Find(TutorialDataController::IDName(id), true) != nullptr; });
    }
    bool TutorialDone(TutorialID id) {
        return Me([&] { return TutorialDataController::Instance()->IsTutorialDone(id); });
    }

    // Null when nothing was shown or when the object lacks a D, so callers assert the result
    // before using it.
    template <class D>
    D* Open(const std::string& name) {
        D* dialog = Me([&]() -> D* {
            engine::GameObject* go = DialogController::Show(name);
            return go ? go->GetComponent<D>() : nullptr;
        });
        net.Step(2);
        return dialog;
    }
    template <class D>
    D* Showing() {
        return Me([&]() -> D* {
            auto* d = me.tw->FindObjectOfType<D>();
            // A closed dialog can still exist, ready for reuse, so finding the object is not
            // enough.
            return d && d->isShowing ? d : nullptr;
        });
    }
    // A press of the named button as the template binds it.
    void Press(DialogController* dialog, const std::string& button) {
        Me([&] {
            engine::GameObject* go = Extension::GetChildByName(dialog->gameObject(), button, true);
            // A fatal assertion only returns from this lambda: a missing button fails the test and
            // skips the click, but the caller carries on.
            ASSERT_TRUE(go) << button;
            go->GetComponent<ui::Button>()->onClick.Invoke();
        });
        net.Step();
    }
    void Type(ui::InputField* field, const std::string& text) {
        Me([&] { field->Type(text); });
    }
    // A missing text reads "(none)", which keeps it apart from a text that is present but empty.
    static std::string TextOf(const engine::Ref<ui::Text>& t) { return t ? t->text() : "(none)"; }
};
