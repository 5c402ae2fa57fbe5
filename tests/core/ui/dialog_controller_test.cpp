// The dialog framework: showing by name under the dialog root, reuse and new instances, show and close
// timings in game time, the alerts, and which dialog CloseLastDialog closes.
#include <gtest/gtest.h>

#include "core/framework/AudioController.h"
#include "core/framework/Extension.h"
#include "core/ui/ConfirmAlertDialog.h"
#include "core/ui/DialogController.h"
#include "core/ui/DialogRoot.h"
#include "core/ui/LoadingAlertDialog.h"
#include "core/ui/ProgressingAlertDialog.h"
#include "platform/engine/Camera.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "support/UiWorldTest.h"

using engine::GameObject;

namespace {

// A dialog that counts its steps.
class CountingDialog : public DialogController {
    ENGINE_CLASS(CountingDialog, DialogController)
    int awakes = 0, starts = 0, updates = 0, shows = 0, opens = 0;
    std::vector<std::string> lastParameters;
    void OnAwake() override { ++awakes; }
    void OnStart() override { ++starts; }
    void OnUpdate() override { ++updates; }
    void OnShowDialog() override {
        ++shows;
        lastParameters = parameters.value_or(std::vector<std::string>{"<none>"});
    }
    void OnOpenComplete() override {
        ++opens;
        DialogController::OnOpenComplete();
    }
};

class CountingProgress : public ProgressingAlertDialog {
    ENGINE_CLASS(CountingProgress, ProgressingAlertDialog)
    int starts = 0, updates = 0;
    void OnStart() override { ++starts; }
    void OnUpdate() override { ++updates; }
};

// A template with the frame every dialog has: the four animation states (the show ones make "Main" active),
// "BlackPanel" and "Main".
template <class D>
GameObject* BuildDialog(engine::World& w, const std::string& name,
                        std::function<void(D&)> configure = nullptr) {
    GameObject* root = w.CreateGameObject(name);
    auto* anim = root->AddComponent<engine::Animator>();
    for (std::string type : {"TopToCenter", "Scale"}) {
        anim->AddState("ShowDialog" + type, 0.4f).OnEnter([](engine::Animator& a) {
            Extension::GetChildByName(a.gameObject(), "Main", true)->SetActive(true);
        });
        anim->AddState("CloseDialog" + type, 0.4f);
    }
    anim->SetDefaultState("");
    w.CreateGameObject("BlackPanel", root)->SetActive(false);
    w.CreateGameObject("Main", root);
    D* d = root->AddComponent<D>();
    if (configure) configure(*d);
    return root;
}

class DialogControllerTest : public testsupport::UiWorldTest {
protected:
    DialogControllerTest() {
        Register<CountingDialog>("CountingDialog");
        Register<CountingDialog>("DelayedDialog",
                                 [](CountingDialog& d) { d.dialogOption.delayTimeToShow = 1; });
        Register<CountingDialog>("FastDialog", [](CountingDialog& d) {
            d.dialogOption.ShowingSpeed = 2;
            d.dialogOption.ClosingSpeed = 4;
            d.dialogOption.animationType = DialogController::DialogOption::AnimationType::Scale;
        });
        Register<CountingDialog>("OneUseDialog", [](CountingDialog& d) {
            d.dialogOption.actionAfterClose = DialogController::DialogOption::ActionAfterClose::Destroy;
        });
        Register<CountingProgress>("CountingProgress");
    }
    template <class D>
    void Register(const std::string& name, std::function<void(D&)> configure = nullptr) {
        world().resources().RegisterTemplate(
            name, [name, configure](engine::World& w) { return BuildDialog<D>(w, name, configure); });
    }
    template <class D = CountingDialog>
    D* ShowAs(const std::string& name, std::optional<std::vector<std::string>> params = std::nullopt,
              bool createNew = false) {
        GameObject* go = DialogController::Show(name, std::move(params), nullptr, true, 1, createNew);
        return go ? go->GetComponent<D>() : nullptr;
    }
    static GameObject* Part(DialogController* d, const std::string& name) {
        return Extension::GetChildByName(d->gameObject(), name, true);
    }
    int DialogSounds() {
        AudioController* a = AudioController::Find();
        if (!a) return 0;
        int n = 0;
        for (auto& s : a->audioSource_OneShot->playLog()) n += s.clip == "Audio/Sounds/snd_showHideDialog";
        return n;
    }
    GameObject* Root() { return world().Find("DialogRoot", true); }
};

TEST_F(DialogControllerTest, ShowPlacesTheDialogUnderTheRootAndReusesIt) {
    CountingDialog* d = ShowAs("CountingDialog", std::vector<std::string>{"Gold"});
    ASSERT_NE(d, nullptr);
    GameObject* root = Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(d->gameObject()->parent(), root);
    EXPECT_EQ(root->GetComponent<ui::Canvas>()->sortingOrder(), 10000);
    EXPECT_EQ(d->awakes, 1);
    EXPECT_EQ(d->shows, 1);
    EXPECT_EQ(d->lastParameters, std::vector<std::string>{"Gold"});
    EXPECT_TRUE(d->isShowing);
    EXPECT_EQ(d->animator->currentStateName(), "ShowDialogTopToCenter");
    EXPECT_TRUE(Part(d, "BlackPanel")->activeSelf());
    EXPECT_EQ(DialogSounds(), 1);

    // Shown again while open: new parameters, the steps again, one instance, drawn last.
    ShowAs("OneUseDialog");
    CountingDialog* again = ShowAs("CountingDialog");
    EXPECT_EQ(again, d);
    EXPECT_EQ(d->awakes, 1);
    EXPECT_EQ(d->shows, 2);
    EXPECT_EQ(d->lastParameters, std::vector<std::string>{"<none>"});
    EXPECT_EQ(root->transform()->children().back(), d->transform());

    // A new instance even while one is open: added above it under the same name.
    CountingDialog* second = ShowAs("CountingDialog", std::nullopt, true);
    EXPECT_NE(second, d);
    EXPECT_EQ(second->gameObject()->name(), "CountingDialog");
    EXPECT_EQ(root->transform()->children().back(), second->transform());
    EXPECT_EQ(world().FindObjectsOfType<CountingDialog>().size(), 3u);
}

TEST_F(DialogControllerTest, AMissingTemplateIsLoggedAndAnswersNone) {
    EXPECT_EQ(DialogController::Show("ShopDialog"), nullptr);
    EXPECT_TRUE(log().Contains("Can not find dialog <ShopDialog>!"));
    // The root is there all the same, and a confirm alert still opens.
    EXPECT_NE(Root(), nullptr);
    EXPECT_NE(DialogController::ShowConfirmAlertDialog("t", "c"), nullptr);
}

TEST_F(DialogControllerTest, OpenAndCloseTakeTheirTimeInGameTime) {
    CountingDialog* d = ShowAs("CountingDialog");
    int openedAt = -1;
    d->onOpenComplete = [&] { openedAt = static_cast<int>(world().time().frameCount); };
    Step(11);  // 0.4 s is 12 frames of 1/30 s
    EXPECT_FALSE(d->isOpenCompleted);
    world().time().timeScale = 0;  // paused game: the wait stands still
    Step(30);
    EXPECT_FALSE(d->isOpenCompleted);
    world().time().timeScale = 1;
    Step(1);
    EXPECT_TRUE(d->isOpenCompleted);
    EXPECT_EQ(d->opens, 1);
    EXPECT_NE(openedAt, -1);

    int closed = 0;
    d->onCloseComplete = [&] { ++closed; };
    d->Close();
    EXPECT_FALSE(d->isShowing);
    EXPECT_EQ(d->animator->currentStateName(), "CloseDialogTopToCenter");
    EXPECT_EQ(DialogSounds(), 2);
    Step(11);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(Part(d, "Main")->activeSelf());
    Step(1);
    EXPECT_EQ(closed, 1);
    // InActive: the object stays active, its animator off and "Main" hidden; the black panel too.
    EXPECT_TRUE(d->gameObject()->activeSelf());
    EXPECT_FALSE(d->animator->enabled());
    EXPECT_FALSE(Part(d, "Main")->activeSelf());
    EXPECT_FALSE(Part(d, "BlackPanel")->activeSelf());
    // Still a live dialog: its per-frame step keeps running.
    int updates = d->updates;
    Step();
    EXPECT_EQ(d->updates, updates + 1);

    // Shown again: the show state makes "Main" active again; isOpenCompleted was never reset.
    ShowAs("CountingDialog");
    EXPECT_TRUE(d->isOpenCompleted);
    Step();
    EXPECT_TRUE(Part(d, "Main")->activeSelf());
    EXPECT_EQ(d->awakes, 1);
    EXPECT_EQ(d->starts, 1);
}

TEST_F(DialogControllerTest, SpeedsDivideTheTimesOnceAndPickTheStates) {
    CountingDialog* d = ShowAs("FastDialog");
    EXPECT_FLOAT_EQ(d->showingTime, 0.2f);
    EXPECT_FLOAT_EQ(d->closingTime, 0.1f);
    EXPECT_EQ(d->animator->currentStateName(), "ShowDialogScale");
    EXPECT_FLOAT_EQ(d->animator->speed(), 2);
    RunFor(0.21f);
    EXPECT_TRUE(d->isOpenCompleted);
    d->Close();
    EXPECT_FLOAT_EQ(d->animator->speed(), 4);
    ShowAs("FastDialog");  // reused: not divided again
    EXPECT_FLOAT_EQ(d->showingTime, 0.2f);
}

TEST_F(DialogControllerTest, DelayedShowRunsItsFillingAtOnceAndTheRestLaterUnlessDestroyed) {
    CountingDialog* d = ShowAs("DelayedDialog");
    EXPECT_EQ(d->shows, 1);
    EXPECT_FALSE(d->isShowing);
    EXPECT_FALSE(Part(d, "BlackPanel")->activeSelf());
    EXPECT_EQ(DialogSounds(), 0);
    Step(29);
    EXPECT_FALSE(d->isShowing);
    Step(1);
    EXPECT_TRUE(d->isShowing);
    EXPECT_TRUE(Part(d, "BlackPanel")->activeSelf());
    EXPECT_EQ(DialogSounds(), 1);

    CountingDialog* other = ShowAs("DelayedDialog", std::nullopt, true);
    RunFor(0.5f);
    world().Destroy(other->gameObject());
    RunFor(1.0f);
    EXPECT_EQ(DialogSounds(), 1);
}

TEST_F(DialogControllerTest, CloseWithACallbackRunsItInPlaceOfOnCloseComplete) {
    CountingDialog* d = ShowAs("CountingDialog");
    std::vector<std::string> calls;
    d->onCloseComplete = [&] { calls.push_back("own"); };
    d->Close([&] { calls.push_back("given"); });
    RunFor(0.45f);
    d->Close(nullptr);
    RunFor(0.45f);
    d->CloseImmediately();
    EXPECT_EQ(calls, (std::vector<std::string>{"given", "own", "own"}));
    EXPECT_EQ(DialogSounds(), 3);  // show, two closes; none for the immediate one
}

TEST_F(DialogControllerTest, DestroyAfterCloseMakesTheNextShowANewOne) {
    engine::Ref<CountingDialog> d = ShowAs("OneUseDialog");
    d->Close();
    Step(12);
    EXPECT_FALSE(d);
    engine::Ref<CountingDialog> next = ShowAs("OneUseDialog");
    EXPECT_EQ(next->awakes, 1);

    // Destroyed at the end of its frame; a Show before then does not hand out the dying one.
    next->CloseImmediately();
    EXPECT_TRUE(next->gameObject()->IsPendingDestroy());
    engine::Ref<CountingDialog> third = ShowAs("OneUseDialog");
    EXPECT_NE(third.get(), next.get());
    Step();
    EXPECT_FALSE(next);
    EXPECT_TRUE(third);
    EXPECT_EQ(world().FindObjectsOfType<CountingDialog>().size(), 1u);
}

TEST_F(DialogControllerTest, ConfirmAlertShowsOnlyYesByDefaultAndRunsTheButtonsCallbacks) {
    int yes = 0;
    ConfirmAlertDialog* alert = DialogController::ShowConfirmAlertDialog("Connection failed", "Try again",
                                                                         true, false, [&] { ++yes; });
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->assignObjects.title->text(), "CONNECTION FAILED");
    EXPECT_EQ(alert->assignObjects.content->text(), "Try again");
    EXPECT_EQ(alert->assignObjects.yesButtonText->text(), "Yes");
    EXPECT_TRUE(alert->assignObjects.yesButton->activeSelf());
    EXPECT_FALSE(alert->assignObjects.noButton->activeSelf());

    Step();
    Tap(alert->assignObjects.yesButton.get());  // through the pointer, as a finger would
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(alert->isShowing);
    RunFor(0.45f);
    EXPECT_FALSE(Part(alert, "Main")->activeSelf());

    // Non-ASCII titles upper-case too; Set's own defaults show both buttons.
    alert->Set(
        "\xC3\xA9"
        "chec",
        "", true, true, nullptr, nullptr, "OK", "Cancel");
    EXPECT_EQ(alert->assignObjects.title->text(),
              "\xC3\x89"
              "CHEC");
    EXPECT_TRUE(alert->assignObjects.noButton->activeSelf());
    EXPECT_EQ(alert->assignObjects.noButtonText->text(), "Cancel");
    alert->NoButtonOnClick();  // no callback: only the close
    EXPECT_FALSE(alert->isShowing);

    DialogController::ShowConfirmAlertDialog("a", "b");
    DialogController::CloseConfirmAlertDialog();
    EXPECT_FALSE(alert->isShowing);
}

TEST_F(DialogControllerTest, LoadingAlertShowsTheLoadingTermAndItsCancelRunsOnEveryClose) {
    int cancels = 0;
    LoadingAlertDialog* alert = DialogController::ShowLoadingAlertDialog("", false, [&] { ++cancels; });
    ASSERT_NE(alert, nullptr);
    auto* text = Part(alert, "Text")->GetComponent<ui::Text>();
    EXPECT_EQ(text->text(), localization::LocalizationManager::Of(world()).GetTranslation("Loading"));
    EXPECT_FALSE(text->text().empty());
    EXPECT_FALSE(Part(alert, "CancelButton")->activeSelf());

    DialogController::CloseLoadingAlertDialog();  // at once, no wait, no sound
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(alert->isShowing);
    EXPECT_FALSE(Part(alert, "Main")->activeSelf());

    // With a cancel button bound to Close; a null onCancel clears the earlier one.
    DialogController::ShowLoadingAlertDialog("Processing", true, [&] { cancels += 10; });
    EXPECT_EQ(text->text(), "Processing");
    Step();
    Tap(Part(alert, "CancelButton"));
    RunFor(0.45f);
    EXPECT_EQ(cancels, 11);
    DialogController::ShowLoadingAlertDialog("x");
    DialogController::CloseLoadingAlertDialog();
    EXPECT_EQ(cancels, 11);
}

// A callback that opens its own alert again replaces itself while it runs; what it captured must outlive
// that (the captures here are large enough to live on the heap, where a freed one is caught).
TEST_F(DialogControllerTest, CallbacksThatReopenTheirOwnAlertKeepTheirCapturesAlive) {
    const std::string note(64, 'n');
    std::vector<std::string> seen;

    ConfirmAlertDialog* alert =
        DialogController::ShowConfirmAlertDialog("Buy", "Sure?", true, false, [&, note] {
            DialogController::ShowConfirmAlertDialog("Sold", "Done", true, false,
                                                     [&] { seen.push_back("second"); });
            seen.push_back(note);
        });
    Step();
    Tap(alert->assignObjects.yesButton.get());
    EXPECT_EQ(seen, std::vector<std::string>{note});
    alert->YesButtonOnClick();  // the callback stored by the reopening is the one now bound
    EXPECT_EQ(seen, (std::vector<std::string>{note, "second"}));

    seen.clear();
    DialogController::ShowLoadingAlertDialog("Connecting", false, [&, note] {
        DialogController::ShowLoadingAlertDialog("Retrying", false, [&] { seen.push_back("retry"); });
        seen.push_back(note);
    });
    DialogController::CloseLoadingAlertDialog();
    EXPECT_EQ(seen, std::vector<std::string>{note});
    DialogController::CloseLoadingAlertDialog();
    EXPECT_EQ(seen, (std::vector<std::string>{note, "retry"}));

    seen.clear();
    CountingDialog* d = ShowAs("CountingDialog");
    d->onOpenComplete = [&, d, note] {
        d->onOpenComplete = nullptr;
        seen.push_back(note);
    };
    RunFor(0.45f);
    EXPECT_EQ(seen, std::vector<std::string>{note});
}

TEST_F(DialogControllerTest, CloseLastDialogClosesTheLatestShownThatIsStillShowing) {
    CountingDialog* a = ShowAs("CountingDialog");
    DialogController* busy = DialogController::ShowLoadingAlertDialog("Processing");
    CountingDialog* c = ShowAs("FastDialog");
    c->Close();
    RunFor(0.2f);  // closed with InActive: still on an active object, but not showing
    int done = 0;
    DialogController::CloseLastDialog([&] { ++done; });
    EXPECT_FALSE(busy->isShowing);
    EXPECT_TRUE(a->isShowing);
    RunFor(0.45f);
    EXPECT_EQ(done, 1);

    // Reshowing an older one makes it the latest.
    ShowAs("FastDialog");
    ShowAs("CountingDialog");
    DialogController::CloseLastDialog();
    EXPECT_FALSE(a->isShowing);
    EXPECT_TRUE(c->isShowing);

    DialogController::CloseLastDialog();
    DialogController::CloseLastDialog();  // none showing: nothing
    EXPECT_FALSE(c->isShowing);
}

TEST_F(DialogControllerTest, CloseAllDialogsClosesClosedOnesAgain) {
    CountingDialog* a = ShowAs("CountingDialog");
    a->Close();
    RunFor(0.45f);
    ShowAs("FastDialog");
    int sounds = DialogSounds();
    int closes = 0;
    a->onCloseComplete = [&] { ++closes; };
    DialogController::CloseAllDialogs();
    EXPECT_EQ(DialogSounds(), sounds + 2);
    EXPECT_EQ(a->animator->currentStateName(), "CloseDialogTopToCenter");
    RunFor(0.45f);
    EXPECT_EQ(closes, 1);
}

TEST_F(DialogControllerTest, ProgressingAlertsNeverRunTheirStartAndUpdateSteps) {
    auto* p = ShowAs<CountingProgress>("CountingProgress");
    ASSERT_NE(p, nullptr);
    Step(5);
    EXPECT_EQ(p->starts, 0);
    EXPECT_EQ(p->updates, 0);
    auto* shipped = DialogController::Show("ProgressingAlertDialog");
    ASSERT_NE(shipped, nullptr);
    EXPECT_NE(shipped->GetComponent<ProgressingAlertDialog>(), nullptr);
}

TEST_F(DialogControllerTest, TheLastDialogCreatedDecidesHowTheRootIsDrawn) {
    GameObject* camObject = world().CreateGameObject("UICamera");
    auto* cam = camObject->AddComponent<engine::Camera>();
    world().resources().RegisterTemplate("CameraDialog", [](engine::World& w) {
        return BuildDialog<CountingDialog>(w, "CameraDialog", [](CountingDialog& d) {
            d.renderMode = DialogController::RenderMode::Camera;
        });
    });
    ShowAs("CountingDialog");
    auto* canvas = Root()->GetComponent<ui::Canvas>();
    EXPECT_EQ(canvas->worldCamera.get(), cam);  // taken when the root was created
    ShowAs("CameraDialog");
    EXPECT_EQ(canvas->renderMode(), ui::RenderMode::ScreenSpaceCamera);
    ShowAs("CountingDialog", std::nullopt, true);
    EXPECT_EQ(canvas->renderMode(), ui::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(canvas->sortingOrder(), 10000);
}

TEST_F(DialogControllerTest, TheRootBelongsToTheSceneAndAnInactiveOneIsFoundAndActivated) {
    ShowAs("CountingDialog");
    Root()->SetActive(false);
    CountingDialog* d = ShowAs("CountingDialog");
    EXPECT_TRUE(Root()->activeSelf());
    EXPECT_EQ(d->awakes, 1);

    world().resources().RegisterScene("Next", [](engine::World&) {});
    world().LoadScene("Next");
    Step();
    EXPECT_EQ(Root(), nullptr);
    EXPECT_EQ(world().FindObjectsOfType<CountingDialog>().size(), 0u);
}

}  // namespace
