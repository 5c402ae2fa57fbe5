/*
 * Prepares a player whose live-feature records are loaded and gives the screen tests short ways to
 * open, find, press and check dialogs. A test calls Live first, and Store as well when it needs
 * purchases; Open and Showing then hand back a screen's component, whose controls go to Press and
 * Shown. The helpers step the world themselves after opening or pressing, so a caller can check
 * the result at once.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/framework/Extension.h"
#include "core/ui/ButtonController.h"
#include "core/ui/CongratulationDialog.h"
#include "core/ui/DialogController.h"
#include "live/GiftCenterDataController.h"
#include "live/IAPController.h"
#include "live/LiveScreens.h"
#include "live/MiniGameDataController.h"
#include "live/TopUpDataController.h"
#include "live/VIPDataController.h"
#include "platform/ui/Button.h"
#include "progression/AchievementDataController.h"
#include "progression/DailyQuestDataController.h"
#include "progression/MatchDataController.h"
#include "progression/RankingDataController.h"
#include "progression/RewardDataController.h"
#include "shell/menu/MenuTest.h"

namespace livetest {

// A returning player with the live-feature records loaded and their screens at hand.
class LiveScreenTest : public menutest::MenuTest {
protected:
    LiveScreenTest() { LiveScreens::Register(engine::Resources::Global()); }

    // A "TutorialData" passed by the caller wins, since emplace leaves an existing key alone. A
    // failed ASSERT leaves only this function, so the test body goes on unless it checks for a
    // fatal failure.
    void Live(std::map<std::string, std::string> stored = {}) {
        stored.emplace("TutorialData", AllMenuTutorialsDone());
        Returning(stored);
        ASSERT_TRUE(LoadOne<RewardDataController>(*this).completed);
        ASSERT_TRUE(LoadOne<GiftCenterDataController>(*this).completed);
        ASSERT_TRUE(LoadOne<TopUpDataController>(*this).completed);
        ASSERT_TRUE(LoadOne<VIPDataController>(*this).completed);
        ASSERT_TRUE(LoadOne<MiniGameDataController>(*this).completed);
        ASSERT_TRUE(LoadOne<DailyQuestDataController>(*this).completed);
        ASSERT_TRUE(LoadOne<AchievementDataController>(*this).completed);
        ASSERT_TRUE(LoadOne<RankingDataController>(*this).completed);
        ASSERT_TRUE(LoadOne<MatchDataController>(*this).completed);
    }

    void Store() {
        auto* iap = IAPController::Instance();
        ASSERT_TRUE(LoadOne<IAPController>(*this).completed);
        // The load may complete before the store is ready, so this waits for IsInitialized, but
        // not without limit.
        ASSERT_TRUE(RunUntil([&] { return iap->IsInitialized(); }, 300));
    }

    // Gives null both when no dialog was opened and when the dialog has no D on its own object.
    template <class D>
    D* Open(const std::string& name, std::optional<std::vector<std::string>> parameters = std::nullopt) {
        engine::GameObject* go = DialogController::Show(name, std::move(parameters));
        Step(2);
        return go ? go->GetComponent<D>() : nullptr;
    }

    // Returns the first D that is showing, or null; a closed one that still exists in the world is
    // passed over.
    template <class D>
    D* Showing() {
        for (D* d : world().FindObjectsOfType<D>())
            if (d->isShowing) return d;
        return nullptr;
    }

    // A press of the named control under `root`, as a finger would: an inert button ignores it.
    bool Press(engine::GameObject* root, const std::string& name) {
        engine::GameObject* go = Extension::GetChildByName(root, name, true);
        // EXPECT and not ASSERT, because ASSERT can not be used in a function that returns a
        // value; the early return stops the null from being used.
        EXPECT_TRUE(go) << name;
        if (!go) return false;
        bool pressed = false;
        if (auto* b = go->GetComponent<ButtonController>(); b && b->enabled()) {
            b->onClick.Invoke();
            pressed = true;
        }
        if (auto* b = go->GetComponent<ui::Button>()) {
            b->onClick.Invoke();
            pressed = true;
        }
        Step();
        return pressed;
    }
    bool Press(engine::Component* root, const std::string& name) { return Press(root->gameObject(), name); }

    // Null counts as not shown, and an active object under an inactive parent does too.
    static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    template <class T>
    static bool Shown(const engine::Ref<T>& r) {
        return r && r->gameObject()->activeInHierarchy();
    }
    // A GameObject reference needs its own overload, as the template asks a component for its
    // gameObject().
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
};

}  // namespace livetest
