// The scene loader: the bar's timing in game time, the extra time, muting, the screen's texts and
// pictures, the completion, and the first scene's PreLoadController.
#include "core/framework/LoadScene.h"

#include <gtest/gtest.h>

#include "core/framework/AudioController.h"
#include "core/framework/PreLoadController.h"
#include "core/framework/Save.h"
#include "shell/startup/LoadSceneTemplate.h"
#include "support/WorldTest.h"

using engine::GameObject;

namespace {

// Each test starts in the Login scene with the loading screen's template registered and one frame
// already run. The two sprites registered here are the pictures that the screen test expects to be
// found.
class LoadSceneTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        RegisterLoadSceneTemplate();
        // Each scene builds one marker object, so a test can tell with Find which scene is in
        // place and whether the old one has gone.
        world().resources().RegisterScene("Login",
                                          [](engine::World& w) { w.CreateGameObject("LoginThing"); });
        world().resources().RegisterScene("Menu", [](engine::World& w) { w.CreateGameObject("MenuThing"); });
        world().resources().RegisterSprite("BG_Map_City");
        world().resources().RegisterSprite("Zombie_Level_Forest_Feature");
        world().LoadScene("Login");
        Step();
    }
    // Looks the screen up by name on each call and gives null once it has gone. Code that steps
    // frames while holding the screen should keep an engine::Ref, as LoadAndWatch does, not this
    // raw pointer.
    LoadScene* Screen() {
        GameObject* go = world().Find("LoadSceneRoot");
        return go ? go->GetComponent<LoadScene>() : nullptr;
    }
    AudioController* audio() { return AudioController::Instance(); }

    // Steps until the screen is gone; the game time then, from the call.
    struct Run {
        // The times are game seconds since the call to Load, and -1 means the event was not seen.
        double loadedAt = -1;     // the new scene is in place
        double fullAt = -1;       // the bar is full
        double completedAt = -1;  // onLoadCompleted ran
        double goneAt = -1;       // the screen object is gone
        bool mutedThroughout = true;
        bool barAheadOfLoad = false;
        int completions = 0;
    };
    // Starts a load of Menu and samples the screen after each frame, for at most 600 frames. If
    // the screen never goes, goneAt stays -1, so callers check it before they trust the other
    // times.
    Run LoadAndWatch(float bonus, bool mute) {
        Run run;
        double start = world().time().time;
        LoadScene::Load(
            "Menu", "", "", "", [&] { ++run.completions, run.completedAt = world().time().time - start; },
            bonus, mute);
        // The Ref turns false when the screen is destroyed, which lets the loop notice the end
        // without touching a dead object.
        engine::Ref<LoadScene> screen = Screen();
        for (int i = 0; i < 600 && run.goneAt < 0; ++i) {
            Step();
            double t = world().time().time - start;
            // Comes before the bar is read, because the frame just stepped may have destroyed the
            // screen.
            if (!screen) {
                run.goneAt = t;
                break;
            }
            if (run.loadedAt < 0 && world().activeSceneName() == "Menu") run.loadedAt = t;
            float fill = screen->progressBar->fillAmount();
            // Until the new scene is active, the bar may lead the reported progress by no more
            // than one frame of game time plus a small tolerance. With progress 0.4 and a frame of
            // 0.02 s, a fill up to 0.4201 passes.
            if (run.loadedAt < 0 && fill > screen->progress + world().time().deltaTime + 1e-4f)
                run.barAheadOfLoad = true;
            if (run.fullAt < 0 && fill >= 1) run.fullAt = t;
            // One frame with either sound or music on is enough to clear the flag for the whole
            // run.
            if (audio()->isSoundOn || audio()->isBackgroundMusicOn) run.mutedThroughout = false;
        }
        return run;
    }
};

TEST_F(LoadSceneTest, TheBarTakesASecondOfGameTimeThenTheExtraTimeRuns) {
    struct Case {
        float bonus;
        float timeScale;
    };
    // The last case runs at half speed. All times are read from the game clock, so the same bounds
    // must hold although twice as many real seconds pass.
    for (Case c : {Case{2.0f, 1.0f}, Case{0.5f, 1.0f}, Case{0.0f, 1.0f}, Case{0.5f, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << "bonus " << c.bonus << " time scale " << c.timeScale);
        world().time().timeScale = c.timeScale;
        Run run = LoadAndWatch(c.bonus, true);
        // An assertion, because a screen that never left would make the differences below
        // meaningless.
        ASSERT_GE(run.goneAt, 0);
        EXPECT_GT(run.loadedAt, 0);
        EXPECT_LT(run.loadedAt, 0.3);
        EXPECT_FALSE(run.barAheadOfLoad);
        EXPECT_GE(run.fullAt, 1.0 - 1e-6);
        EXPECT_LT(run.fullAt, 1.0 + 0.15);
        EXPECT_EQ(run.completions, 1);
        // The extra time counts from the full bar, not from the call: with a bonus of 0.5 the
        // completion must come between 0.43 and 0.57 s after it.
        EXPECT_NEAR(run.completedAt - run.fullAt, c.bonus, 0.07);
        EXPECT_NEAR(run.goneAt, run.completedAt, 0.04);
        EXPECT_NE(world().Find("MenuThing"), nullptr);
        EXPECT_EQ(world().Find("LoginThing"), nullptr);
        // Puts the old scene back, so the next case again has a LoginThing that the load must
        // remove.
        world().LoadScene("Login");
        Step();
    }
}

TEST_F(LoadSceneTest, MutesForTheLoadAndRestoresWhatWasOn) {
    Run run = LoadAndWatch(0.5f, true);
    EXPECT_TRUE(run.mutedThroughout);
    EXPECT_TRUE(audio()->isSoundOn);
    EXPECT_TRUE(audio()->isBackgroundMusicOn);
    // The default of -1 tells a missing key from a stored 0 or 1. The temporary mute must not
    // remain in the saved settings as the player's choice.
    EXPECT_EQ(Save::GetInt("isSoundOn", -1), 1);
    EXPECT_EQ(Save::GetInt("isBackgroundMusicOn", -1), 1);

    // The player's own off stays off; the music, on before, comes back.
    audio()->TurnOffSound(true);
    run = LoadAndWatch(0.5f, true);
    EXPECT_TRUE(run.mutedThroughout);
    EXPECT_FALSE(audio()->isSoundOn);
    EXPECT_TRUE(audio()->isBackgroundMusicOn);
    EXPECT_EQ(Save::GetInt("isSoundOn", -1), 0);
}

TEST_F(LoadSceneTest, WithoutMutingSoundAndMusicPlayOn) {
    double start = world().time().time;
    LoadScene::Load("Menu", "", "", "", nullptr, 0.5f, false);
    engine::Ref<LoadScene> screen = Screen();
    // The five-second limit makes a screen that never leaves fail the check after the loop instead
    // of hanging the test.
    while (screen && world().time().time - start < 5) {
        EXPECT_TRUE(audio()->isSoundOn);
        EXPECT_TRUE(audio()->isBackgroundMusicOn);
        Step();
    }
    EXPECT_FALSE(screen);
}

TEST_F(LoadSceneTest, TheScreenShowsTitleDescriptionAndTheRightBackground) {
    LoadScene::Load("Menu", "City", "Free Killing", "BG_Map_City", nullptr, 0.5f, true);
    LoadScene* s = Screen();
    ASSERT_NE(s, nullptr);
    // The screen has to outlive the scene it replaces, so it belongs to the persistent scene.
    EXPECT_EQ(s->gameObject()->sceneId(), engine::kPersistentScene);
    EXPECT_TRUE(s->titleRoot->activeSelf());
    EXPECT_EQ(s->title->text(), "City");
    EXPECT_TRUE(s->descriptionRoot->activeSelf());
    EXPECT_EQ(s->description->text(), "Free Killing");
    EXPECT_TRUE(s->bg->gameObject()->activeSelf());
    EXPECT_FALSE(s->bgZombie->gameObject()->activeSelf());
    EXPECT_EQ(s->bg->sprite().path(), "BG_Map_City");
    // No frame has run since Load, so the texts and pictures are set within the call itself and
    // the bar is still at its start.
    EXPECT_EQ(s->progressBar->fillAmount(), 0);
    // The next load waits until this screen is gone, since Screen finds it by name and could
    // otherwise return the old one.
    ASSERT_TRUE(RunUntil([&] { return Screen() == nullptr; }, 200));

    // Empty texts switch off their whole roots, and this picture goes to bgZombie with bg off, the
    // reverse of the load above.
    LoadScene::Load("Menu", "", "", "Zombie_Level_Forest_Feature", nullptr, 0.5f, true);
    s = Screen();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->titleRoot->activeSelf());
    EXPECT_FALSE(s->descriptionRoot->activeSelf());
    EXPECT_FALSE(s->bg->gameObject()->activeSelf());
    EXPECT_TRUE(s->bgZombie->gameObject()->activeSelf());
    EXPECT_EQ(s->bgZombie->sprite().path(), "Zombie_Level_Forest_Feature");
    ASSERT_TRUE(RunUntil([&] { return Screen() == nullptr; }, 200));

    // No background asked: both pictures as the template has them; a missing picture shows none.
    LoadScene::Load("Menu", "", "", "", nullptr, 0.5f, true);
    s = Screen();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->bg->gameObject()->activeSelf());
    EXPECT_FALSE(s->bgZombie->gameObject()->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return Screen() == nullptr; }, 200));
    // BG_Nowhere was never registered as a sprite, so bg must end up with an empty one and not
    // keep the template's picture.
    LoadScene::Load("Menu", "", "", "BG_Nowhere", nullptr, 0.5f, true);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_TRUE(Screen()->bg->sprite().empty());
}

TEST_F(LoadSceneTest, ASceneObjectNamedLoadingSceneRootIsUsedInsteadOfTheTemplate) {
    // The scene's own screen is made from the template, then renamed and switched off. Load must
    // find it although it is inactive and switch it on; had it used the template, an object named
    // LoadSceneRoot would exist.
    GameObject* own = world().Instantiate("LoadSceneRoot");
    own->set_name("LoadingSceneRoot");
    own->SetActive(false);
    LoadScene::Load("Menu", "T", "", "", nullptr, 0, false);
    EXPECT_TRUE(own->activeSelf());
    EXPECT_EQ(world().Find("LoadSceneRoot"), nullptr);
    EXPECT_EQ(own->GetComponent<LoadScene>()->title->text(), "T");
}

TEST_F(LoadSceneTest, AnUnknownSceneTakesTheScreenAwayAndGivesTheSoundBack) {
    bool completed = false;
    LoadScene::Load(
        "Nowhere", "", "", "", [&] { completed = true; }, 0.5f, true);
    // Two frames are enough for the failed load to clean up; it does not wait for the bar or the
    // extra time. The completion stays unrun, and the log names the scene.
    Step(2);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_TRUE(audio()->isSoundOn);
    EXPECT_TRUE(audio()->isBackgroundMusicOn);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(log().Contains("Nowhere"));
}

TEST_F(LoadSceneTest, PreLoadControllerGoesASecondAfterASceneLoads) {
    GameObject* keeper = world().CreateGameObject("PreLoad");
    // A kept object survives the scene change by itself, so only the controller can be what
    // removes it later.
    world().DontDestroyOnLoad(keeper);
    keeper->AddComponent<PreLoadController>();
    engine::Ref<GameObject> ref = keeper;
    // Thirty frames without a scene load change nothing: the countdown starts with a load, not
    // with the controller's creation.
    Step(30);
    EXPECT_TRUE(ref);
    world().LoadScene("Menu");
    Step();
    // The two runs bracket the one-second delay: the object is still there after 0.9 s and gone
    // after 1.1 s.
    RunFor(0.9f);
    EXPECT_TRUE(ref);
    RunFor(0.2f);
    EXPECT_FALSE(ref);

    // Disabled, it no longer listens.
    GameObject* quiet = world().CreateGameObject("Quiet");
    world().DontDestroyOnLoad(quiet);
    quiet->AddComponent<PreLoadController>()->set_enabled(false);
    engine::Ref<GameObject> quietRef = quiet;
    world().LoadScene("Login");
    RunFor(2);
    EXPECT_TRUE(quietRef);
}

}  // namespace
