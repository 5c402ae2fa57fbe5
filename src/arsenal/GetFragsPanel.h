/*
 * Shows the frags boxes of one weapon screen and leads the player through the tutorial steps tied
 * to opening and closing the panel. Kind supplies the data source, the card template and the
 * tutorial ids, so the gun and second-weapon panels share this code. Start must run first, as it
 * finds the animator and builds the cards; Show and Close then only play animations and move the
 * tutorial on.
 */
#pragma once

#include "arsenal/FragsBoxController.h"
#include "arsenal/WeaponPanelController.h"
#include "core/framework/Extension.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/World.h"
#include "progression/TutorialController.h"

// The panel of a weapon screen that lists its frags boxes, one card each.
template <class Kind>
class GetFragsPanel : public engine::Component {
public:
    static constexpr float kGetFragsTutorialDelay = 0.6f;
    static constexpr float kScreenTutorialDelay = 0.7f;

    engine::Ref<engine::GameObject> listFragsBoxGrid;
    engine::Ref<engine::Animator> animator;

    static GetFragsPanel* Find() {
        engine::World* w = engine::World::Current();
        return w ? w->FindObjectOfType<GetFragsPanel>() : nullptr;
    }

    // Clears the grid before filling it, so calling it again rebuilds the list instead of doubling
    // it. A box whose card cannot be created, or lacks the controller, is skipped and the others
    // still appear.
    void FirstSet() {
        engine::GameObject* grid = listFragsBoxGrid.get();
        if (!grid) return;
        Extension::RemoveAllChild(grid);
        for (const auto& box : Kind::Data::Instance()->listFragsBox)
            if (engine::GameObject* go = world().Instantiate(Kind::BoxCard, grid))
                if (auto* card = go->template GetComponent<FragsBoxController<Kind>>()) card->Set(box->ID);
    }

    void Show() {
        // The tutorial moves on only if the current step is the one that asks for this panel. The
        // old step is hidden before the next is shown, and the delay of 0.6 seconds gives the
        // panel time to come in.
        if (*TutorialController::currentTutorialID == Kind::tutorialShowGetFrags) {
            TutorialController::HideCurrentTutorial(true, false);
            TutorialController::Show(Kind::tutorialGetFrags, -1, kGetFragsTutorialDelay);
        }
        if (engine::Animator* a = animator.get()) a->Play("Show");
    }

    void Close() {
        TutorialController::CheckAndHide(Kind::tutorialBackFromFrags, true, false);
        // Until the breakthrough lesson is done, the weapon screen is asked to look for its next
        // tutorial step once the panel has had time to leave. The callback captures nothing and
        // finds the screen when it runs, so a screen that is gone by then is simply skipped.
        if (!TutorialDataController::Instance()->IsTutorialDone(Kind::tutorialBreakthrough))
            Extension::WaitAndDo(
                kScreenTutorialDelay,
                [] {
                    if (auto* screen = WeaponPanelController<Kind>::Find()) screen->CheckTutorial();
                },
                this);
        // The alert is refreshed at once, without the tutorial's delay, since boxes opened here
        // may have changed what the screen should flag.
        if (auto* screen = WeaponPanelController<Kind>::Find()) screen->CheckAlert();
        if (engine::Animator* a = animator.get()) a->Play("Close");
    }

protected:
    void Start() override {
        animator = gameObject()->template GetComponent<engine::Animator>();
        FirstSet();
    }
};
