// The terminal screen driven by a script: a confirm alert opened, drawn, tapped Yes and closed.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/AppTestSupport.h"
#include "app/arena/ArenaApp.h"
#include "app/arena/TerminalScreen.h"
#include "core/framework/FPSDisplay.h"
#include "core/ui/DialogController.h"
#include "platform/engine/World.h"
#include "platform/sticks/StickKit.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

using engine::GameObject;

namespace {

// A screen that asks to keep the changes as soon as it starts, and says what the answer was.
class SaveScreen : public engine::Component {
    // `status` is filled in from outside by BuildSaveScene. Both answers read it through `this` at
    // the moment of the tap, so the component has to live as long as the alert can still be
    // answered.
    ENGINE_CLASS(SaveScreen, engine::Component)
    engine::Ref<ui::Text> status;

protected:
    // Runs within the frames played before the first command, so a script can begin with `screen`
    // or `tap` and find the alert already open.
    void Start() override {
        // The plain title and the colour tags are deliberate input: the tests expect "KEEP
        // CHANGES" and "3 items changed" on the terminal. The labels "Keep" and "Discard" differ
        // from the object names YesButton and NoButton, so `tap Keep` has to find a button by its
        // label.
        DialogController::ShowConfirmAlertDialog(
            "Keep changes", "<color=#FFF800FF>3</color> items changed. Keep them?", true, true,
            [this] { status->set_text("Saved"); }, [this] { status->set_text("Discarded"); }, "Keep",
            "Discard");
    }
};

// Builds one of each thing the drawing tests look for: a filled image, a plain text, an input
// field and an inactive object. The names given here are the ones the scripts and the expected
// lines use, so renaming one means changing both.
void BuildSaveScene(engine::World& w) {
    GameObject* canvas = w.CreateGameObject("MenuCanvas");
    canvas->AddComponent<ui::RectTransform>();
    canvas->AddComponent<ui::Canvas>();
    GameObject* header = w.CreateGameObject("Header", canvas);
    header->AddComponent<ui::RectTransform>()->set_sizeDelta({400, 60});
    auto* bar = header->AddComponent<ui::Image>();
    bar->set_type(ui::Image::Type::Filled);
    // Drawn as a bar of ten cells: 0.4 fills four of them, giving `[####......] 40%`.
    bar->set_fillAmount(0.4f);
    // A text with no button or input on it: it is drawn, but `type Status x` must fail because it
    // is no widget.
    GameObject* label = w.CreateGameObject("Status", header);
    label->AddComponent<ui::RectTransform>();
    auto* text = label->AddComponent<ui::Text>();
    text->set_text("Editing");
    GameObject* name = w.CreateGameObject("NameField", canvas);
    name->AddComponent<ui::RectTransform>()->set_anchoredPosition({0, -200});
    name->AddComponent<ui::Image>();
    auto* field = name->AddComponent<ui::InputField>();
    GameObject* shown = w.CreateGameObject("Text", name);
    shown->AddComponent<ui::RectTransform>();
    // The field shows what is typed through this child text, so it has to be linked by hand in a
    // scene built from code.
    field->textComponent = shown->AddComponent<ui::Text>();
    // Inactive, so its name must be missing even from `screen all`.
    w.CreateGameObject("Hidden", canvas)->SetActive(false);
    // Stands outside the canvas because it draws nothing itself; the alert it opens appears under
    // DialogRoot.
    w.CreateGameObject("SaveScreen")->AddComponent<SaveScreen>()->status = text;
}

class ArenaScriptTest : public ::testing::Test {
protected:
    // The registry is global to the process, so the scene is taken out again after each test and
    // cannot leak into the next one.
    void SetUp() override { engine::Resources::Global().RegisterScene("SaveDemo", BuildSaveScene); }
    void TearDown() override { engine::Resources::Global().UnregisterScene("SaveDemo"); }

    // Runs the commands as a script file; what the errors stream got is left in `err_`.
    std::string RunScript(const std::string& commands, int exitCode, arena::ArenaApp** keep = nullptr) {
        std::filesystem::path file = folder_ / "script";
        // The temporary stream closes at the end of this statement, so the whole script is on disk
        // before the app reads it.
        std::ofstream(file) << commands;
        arena::AppOptions o;
        o.fast = true;
        o.seed = 7;
        o.script = file;
        o.startScene = "SaveDemo";
        o.dataDir = folder_ / "player";
        // Kept in the fixture and not on the stack, so a test can still look into the world after
        // Run has returned.
        app_ = std::make_unique<arena::ArenaApp>(o);
        std::ostringstream out, err;
        EXPECT_EQ(app_->Run(out, err), exitCode);
        err_ = err.str();
        // The fixture keeps ownership: the pointer is good until the next RunScript or the end of
        // the test.
        if (keep) *keep = app_.get();
        return out.str();
    }
    // Declared before `app_` and so destroyed after it: the app is gone before its data folder
    // goes.
    apptest::TempFolder folder_;
    std::unique_ptr<arena::ArenaApp> app_;
    std::string err_;
};

TEST_F(ArenaScriptTest, ConfirmAlertIsDrawnTappedYesAndClosed) {
    std::string out = RunScript("screen all\ntap Keep\nwait 0.5\nquit\nscreen\n", 0);

    std::string first = apptest::Between(out, "> screen all", "> tap");
    // The dialog root draws above the menu; the alert's texts are plain, its buttons numbered first; what
    // lies under the alert only with "all".
    EXPECT_LT(first.find("== DialogRoot =="), first.find("== MenuCanvas =="));
    EXPECT_NE(first.find("Title: \"KEEP CHANGES\""), std::string::npos) << first;
    EXPECT_NE(first.find("Content: \"3 items changed. Keep them?\""), std::string::npos) << first;
    EXPECT_NE(first.find("[1] YesButton: button \"Keep\""), std::string::npos) << first;
    EXPECT_NE(first.find("[2] NoButton: button \"Discard\""), std::string::npos) << first;
    // Numbers run on from the alert into the menu below, so the field is 3 here and becomes 1 once
    // the alert has closed.
    EXPECT_NE(first.find("[3] NameField: input \"\""), std::string::npos) << first;
    EXPECT_NE(first.find("Header: image [####......] 40%"), std::string::npos) << first;
    EXPECT_NE(first.find("Status: \"Editing\""), std::string::npos) << first;
    EXPECT_EQ(first.find("Hidden"), std::string::npos);

    // The tap reached Yes through the pointer; the alert's close takes 0.4 s, and the screen under it shows.
    std::string closed = apptest::Between(out, "> wait 0.5", "> quit");
    EXPECT_NE(closed.find("Status: \"Saved\""), std::string::npos) << closed;
    EXPECT_EQ(closed.find("DialogRoot"), std::string::npos) << closed;
    EXPECT_NE(closed.find("[1] NameField"), std::string::npos) << closed;
    // The search starts at the echo of `quit`, since the first `screen all` would match too.
    EXPECT_EQ(out.find("> screen", out.find("> quit")), std::string::npos);  // nothing after quit
    EXPECT_NE(out.find("Bye."), std::string::npos);
}

TEST_F(ArenaScriptTest, FailedStepsGoToErrorsWithTheirLineNumbersThePlayGoesOnAndTheExitTellsOfThem) {
    arena::ArenaApp* app = nullptr;
    std::string out = RunScript(
        "# a comment\n"
        "tap 2\n"
        "wait 0.5\n"
        "type NameField Tom\n"
        "tap 42\n"
        "type Status x\n"
        "wait soon\n"
        "jump\n"
        "SCREEN\n",
        1, &app);
    EXPECT_NE(apptest::Between(out, "> wait 0.5", "> type").find("Status: \"Discarded\""), std::string::npos)
        << out;
    EXPECT_NE(apptest::Between(out, "> type NameField", "> tap 42").find("NameField: input \"Tom\""),
              std::string::npos)
        << out;
    const std::string script = (folder_ / "script").string();
    EXPECT_NE(err_.find(script + ":5: No widget \"42\" on the screen."), std::string::npos) << err_;
    EXPECT_NE(err_.find(script + ":6: No widget \"Status\" on the screen."), std::string::npos) << err_;
    EXPECT_NE(err_.find(script + ":7: wait needs a number of seconds"), std::string::npos) << err_;
    EXPECT_NE(err_.find(script + ":8: Unknown command: jump (type help"), std::string::npos) << err_;
    EXPECT_NE(err_.find(script + ": 4 steps failed"), std::string::npos) << err_;
    EXPECT_EQ(out.find("No widget"), std::string::npos);
    EXPECT_EQ(out.find("a comment"), std::string::npos);
    // The step after the failures ran, in another case.
    EXPECT_NE(apptest::Between(out, "> SCREEN", "Bye.").find("NameField"), std::string::npos) << out;
    // 0.5 s of frames at 30 a second, plus the two first frames and the tap's two.
    EXPECT_EQ(app->world().time().frameCount, 2 + 2 + 15);
}

TEST_F(ArenaScriptTest, TheStickCommandHoldsMovesAndLetsGoOfASticksAndExplainsBadInput) {
    arena::ArenaApp* app = nullptr;
    RunScript(
        "stick Movement 0.5 1\n"
        "stick Movement -0.25 0\n"
        "stick Shoot 0 1\n"
        "stick Shoot up\n"
        "stick Jump 1 1\n"
        "stick Movement x\n",
        1, &app);
    EXPECT_NE(err_.find(":5: stick needs Movement or Shoot"), std::string::npos) << err_;
    EXPECT_NE(err_.find(":6: stick needs two numbers"), std::string::npos) << err_;
    engine::WorldScope scope(app->world());
    auto& kit = sticks::StickKit::Of(app->world());
    EXPECT_TRUE(kit.IsHeld(sticks::Stick::Movement));
    EXPECT_FLOAT_EQ(kit.GetAxis("Horizontal_Movement"), -0.25f);
    EXPECT_FALSE(kit.IsHeld(sticks::Stick::Shoot));
    EXPECT_EQ(kit.GetAxis("Vertical_Shoot"), 0.0f);
}

// A number at the end is the time limit and the rest is the text: `KEEP CHANGES 1` waits up to 1 s
// for "KEEP CHANGES". The text is matched as drawn, in capitals. "Discarded" never shows after
// `tap Keep`, so its 0.5 s runs out in 15 frames.
TEST_F(ArenaScriptTest, UntilPlaysOnUntilTheScreenShowsTheTextAndFailsWhenItDoesNotInTime) {
    arena::ArenaApp* app = nullptr;
    std::string out = RunScript(
        "until KEEP CHANGES 1\n"
        "tap Keep\n"
        "until Discarded 0.5\n"
        "until Status: \"Saved\"\n"
        "until\n"
        "until Saved -1\n",
        1, &app);
    // Shown already: no frame runs; not shown: the whole half second runs and the screen is drawn.
    EXPECT_NE(apptest::Between(out, "> until KEEP CHANGES", "> tap").find("YesButton"), std::string::npos)
        << out;
    EXPECT_NE(apptest::Between(out, "> until Discarded", "> until Status").find("Status: \"Saved\""),
              std::string::npos)
        << out;
    EXPECT_NE(err_.find(":3: \"Discarded\" did not show within 0.5 s"), std::string::npos) << err_;
    EXPECT_EQ(err_.find(":4:"), std::string::npos) << "a text with spaces and quotes; " << err_;
    EXPECT_NE(err_.find(":5: until needs a text to wait for"), std::string::npos) << err_;
    // The -1 is read as a time out of range, not as part of the text.
    EXPECT_NE(err_.find(":6: until needs a time of 0 to 86400 seconds"), std::string::npos) << err_;
    EXPECT_EQ(app->world().time().frameCount, 2 + 2 + 15);
}

TEST_F(ArenaScriptTest, AScriptWithoutFailuresEndsWithZero) {
    RunScript("screen\nhelp\n", 0);
    EXPECT_EQ(err_, "");
}

// A script that is not there, or not a file, and a start scene not in the build: errors before play.
struct ScriptProblem {
    const char* name;
    // A path inside the test's temporary folder.
    const char* script;
    const char* scene;
    // A part of the expected error, looked for in the errors stream and required to be absent from
    // the normal output.
    const char* message;
};
// GoogleTest finds this by argument-dependent lookup, so it stays in the namespace of
// ScriptProblem; without it a failure would print the struct's raw bytes.
void PrintTo(const ScriptProblem& c, std::ostream* os) {
    *os << c.name;
}

class ArenaScriptProblemTest : public ::testing::TestWithParam<ScriptProblem> {};

TEST_P(ArenaScriptProblemTest, IsAnErrorWithExitTwo) {
    apptest::TempFolder folder;
    // Makes "scripts" exist as a folder for the Folder case, while "no-such-script" is never
    // created.
    std::filesystem::create_directories(folder / "scripts");
    arena::AppOptions o;
    o.fast = true;
    o.dataDir = folder / "player";
    o.script = folder / GetParam().script;
    o.startScene = GetParam().scene;
    arena::ArenaApp app(o);
    std::ostringstream out, err;
    // 2 means that play never began; 1 is kept for a script that ran with failed steps.
    EXPECT_EQ(app.Run(out, err), 2);
    EXPECT_NE(err.str().find(GetParam().message), std::string::npos) << err.str();
    EXPECT_EQ(out.str().find(GetParam().message), std::string::npos);
}

// UnknownScene also names the folder as its script, yet the scene's error must be reported. The
// lambda ends each test's name with the case's name, as in `/Missing`, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Problems, ArenaScriptProblemTest,
    ::testing::Values(ScriptProblem{"Missing", "no-such-script", "", "cannot read the script"},
                      ScriptProblem{"Folder", "scripts", "", "is a folder; give a file of commands"},
                      ScriptProblem{"UnknownScene", "scripts", "Nowhere", "there is no scene \"Nowhere\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Draws the world directly, with no app or script, and with no canvas in it: the overlay has to
// appear by itself.
TEST(TerminalScreenTest, FrameRateOverlayIsOneLineAboveTheScreen) {
    testsupport::TestWorld tw;
    engine::WorldScope scope(tw.world());
    tw->CreateGameObject("FPS")->AddComponent<FPSDisplay>();
    tw.Step(10);
    std::string text = arena::TerminalScreen::Draw(tw.world()).text();
    // Stops here when nothing was drawn, as the checks below need a first line.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text[0], '[');
    std::string first = text.substr(0, text.find('\n'));
    EXPECT_NE(first.find(" fps)"), std::string::npos) << first;
}

}  // namespace
