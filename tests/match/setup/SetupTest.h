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
#include "match/setup/TutorialSteps.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "progression/EnergyDataController.h"

// The tutorial overlays as the setup dialogs see them: the current step and what was asked of it.
struct FakeTutorial : TutorialSteps {
    std::string current = None;
    std::vector<std::string> calls;

    std::string CurrentTutorialID() override { return current; }
    void Show(const std::string& id) override {
        calls.push_back("Show " + id);
        current = id;
    }
    void HideCurrentTutorial(bool reset, bool setToDone) override {
        calls.push_back("Hide " + current + (reset ? " reset" : "") + (setToDone ? " done" : ""));
        if (reset) current = None;
    }
    void DoneTutorial(const std::string& id) override { calls.push_back("Done " + id); }
};

// The player's device in the menu with the setup dialogs, over the scripted lobby of RoomsTest.
class SetupTest : public RoomsTest {
protected:
    std::shared_ptr<FakeTutorial> tutorial = std::make_shared<FakeTutorial>();

    void SetUp() override {
        static const bool templates = [] {
            MatchSetupDialogs::Register(engine::Resources::Global());
            ShopDialog::Register(engine::Resources::Global());
            return true;
        }();
        (void)templates;
        RoomsTest::SetUp();
        Me([&] {
            TutorialSteps::installed = tutorial;
            MatchDataController::Instance()->baseData.EnergyRequire = 7;
        });
    }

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
            return d && d->isShowing ? d : nullptr;
        });
    }
    // A press of the named button as the template binds it.
    void Press(DialogController* dialog, const std::string& button) {
        Me([&] {
            engine::GameObject* go = Extension::GetChildByName(dialog->gameObject(), button, true);
            ASSERT_TRUE(go) << button;
            go->GetComponent<ui::Button>()->onClick.Invoke();
        });
        net.Step();
    }
    void Type(ui::InputField* field, const std::string& text) {
        Me([&] { field->Type(text); });
    }
    static std::string TextOf(const engine::Ref<ui::Text>& t) { return t ? t->text() : "(none)"; }
};
