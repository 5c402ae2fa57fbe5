// The template "MatchOverDialog" of the PvP map scenes.
#include <string>

#include "core/framework/Extension.h"
#include "core/ui/UiBuild.h"
#include "match/screens/MatchOverDialog.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using engine::GameObject;
using engine::Vector2;
using engine::World;

namespace {

// Shared by the exit buttons and the double-rewards offer, for coming in as well as for closing.
constexpr float kStateSeconds = 0.4f;

// The state shows (or hides) the named part of the screen as it enters, or as it ends.
void ShowOnEnter(engine::Animator::State& state, const char* part, bool on) {
    // The name is kept as a bare pointer, so it must outlive the animator; the string literals
    // passed by AddStates do. The part is looked up when the state is entered, not now, because
    // the parts are built after the states. A part that isn't found is ignored.
    state.OnEnter([part, on](engine::Animator& a) {
        if (GameObject* go = Extension::GetChildByName(a.gameObject(), part, true)) go->SetActive(on);
    });
}

// Waits for the end of the state, so the part stays visible while its closing animation plays.
void HideOnEnd(engine::Animator::State& state, const char* part) {
    state.OnEnd([part](engine::Animator& a) {
        if (GameObject* go = Extension::GetChildByName(a.gameObject(), part, true)) go->SetActive(false);
    });
}

// The state names are the contract with the dialog's code, which plays them as strings. The empty
// default states keep anything from playing until it is asked for.
void AddStates(engine::Animator& animator) {
    animator.AddState("ShowMatchOverDialog", 0.5f);
    animator.SetDefaultState("");
    // The buttons and the offer have layers of their own, so playing one doesn't replace a state
    // on another. ShowButton picks its layer through kButtonLayer, so that constant and the order
    // of the AddLayer calls must agree.
    const int buttonLayer = animator.AddLayer("Buttons");
    ShowOnEnter(animator.AddState("ShowButtonMatchOver", kStateSeconds, false, buttonLayer), "Buttons", true);
    animator.SetDefaultState("", buttonLayer);
    const int x2Layer = animator.AddLayer("X2Rewards");
    ShowOnEnter(animator.AddState("ShowX2RewardsButtonMatchOver", kStateSeconds, false, x2Layer), "X2Rewards",
                true);
    HideOnEnd(animator.AddState("CloseX2RewardsButtonMatchOver", kStateSeconds, false, x2Layer), "X2Rewards");
    animator.SetDefaultState("", x2Layer);
}

// A bonus block: the buff-item line, the rank line with its medal and the VIP line.
void BuildBonusBlock(World& w, const std::string& name, GameObject* parent, Vector2 pos,
                     const MatchOverDialog::AssignObjects::BonusLines& b) {
    // The struct is const, yet the assignments reach the dialog, because its members refer to the
    // fields of AssignObjects. ApplyBonusLines later fills the same lines through the same struct.
    b.root = UiBuild::Node(w, name, parent, {300, 120}, pos);
    b.item = UiBuild::Node(w, "ItemBonus", b.root.get(), {300, 36}, {0, 40});
    b.itemValue = UiBuild::Label(w, "Value", b.item.get(), {120, 36}, {90, 0}, "", 22);
    b.rank = UiBuild::Node(w, "RankBonus", b.root.get(), {300, 36}, {0, 0});
    b.rankIcon = UiBuild::Picture(w, "Icon", b.rank.get(), {32, 32}, {-60, 0});
    b.rankValue = UiBuild::Label(w, "Value", b.rank.get(), {120, 36}, {90, 0}, "", 22);
    b.vip = UiBuild::Node(w, "VIPBonus", b.root.get(), {300, 36}, {0, -40});
    b.vipIndex = UiBuild::Label(w, "Index", b.vip.get(), {80, 36}, {-60, 0}, "", 22);
    b.vipValue = UiBuild::Label(w, "Value", b.vip.get(), {120, 36}, {90, 0}, "", 22);
    // The lines start hidden; ApplyBonusLines shows those whose bonus applies, so an unused line
    // leaves no empty label.
    for (GameObject* line : {b.item.get(), b.rank.get(), b.vip.get()}) line->SetActive(false);
}

// Makes an effect that runs once for a second and doesn't start by itself; the code that pays out
// the reward has to play it.
engine::ParticleSystem* Effect(World& w, const std::string& name, GameObject* parent, Vector2 pos) {
    auto* effect = UiBuild::Node(w, name, parent, {100, 100}, pos)->AddComponent<engine::ParticleSystem>();
    effect->loop = false;
    effect->playOnAwake = false;
    effect->duration = 1;
    return effect;
}

}  // namespace

// Titles at the top, the two columns of players in the middle, the player's level bar, earnings and their
// bonuses below; the double-rewards offer and the exit buttons come in with their animation states.
GameObject* BuildMatchOverDialog(World& w) {
    GameObject* go = UiBuild::OverlayCanvas(w, "MatchOverDialog", 960);
    // This can run before any part exists, since the handlers search for their parts on entering a
    // state.
    AddStates(*go->AddComponent<engine::Animator>());
    GameObject* main = UiBuild::Node(w, "Main", go, {1240, 700});
    auto* dialog = go->AddComponent<MatchOverDialog>();
    auto& a = dialog->assignObjects;

    // Both titles stand on the same spot and are built active, so one has to be hidden before the
    // screen is seen.
    a.victoryTitleRoot =
        UiBuild::Label(w, "VictoryTitle", main, {600, 80}, {0, 310}, "VICTORY", 60)->gameObject();
    a.loseTitleRoot = UiBuild::Label(w, "LoseTitle", main, {600, 80}, {0, 310}, "DEFEAT", 60)->gameObject();
    a.listPlayerLeftRoot = UiBuild::Node(w, "ListPlayerLeft", main, {520, 360}, {-300, 80});
    a.listPlayerRightRoot = UiBuild::Node(w, "ListPlayerRight", main, {520, 360}, {300, 80});
    a.listPlayerItem = w.LoadTemplate("ListPlayerInMatchOverItem");
    a.listPlayerItemInZombieMatch = w.LoadTemplate("ListPlayerInZombieMatchItem");

    GameObject* me = UiBuild::Node(w, "Me", main, {1200, 200}, {0, -200});
    a.playerName = UiBuild::Label(w, "PlayerName", me, {300, 40}, {-420, 60}, "", 28);
    a.rankRoot = UiBuild::Node(w, "Rank", me, {44, 44}, {-570, 60});
    a.rankIcon = UiBuild::Picture(w, "RankIcon", a.rankRoot.get(), {44, 44});
    a.rankRoot->SetActive(false);
    // StepEXPBar looks for the animator on the parent of the level text and plays "ScaleShow"
    // there. Moving the animator or putting a node between the two would silently end the pulse.
    GameObject* level = UiBuild::Node(w, "Level", me, {80, 80}, {-540, -10});
    auto* pulse = level->AddComponent<engine::Animator>();
    pulse->AddState("ScaleShow", 0.3f);
    pulse->SetDefaultState("");
    a.level = UiBuild::Label(w, "Text", level, {80, 80}, {}, "", 40);
    a.expBar = UiBuild::Picture(w, "EXPBar", me, {400, 24}, {-250, -10}, "bar_exp");
    // Empty until SetRewards puts in the player's real starting fraction.
    a.expBar->set_fillAmount(0);
    a.expDetail = UiBuild::Label(w, "EXPDetail", me, {400, 30}, {-250, -45}, "", 22);
    a.expEarn = UiBuild::Label(w, "EXPEarn", me, {160, 40}, {60, 60}, "0", 30);
    a.goldEarn = UiBuild::Label(w, "GoldEarn", me, {160, 40}, {260, 60}, "0", 30);
    a.gemEarn = UiBuild::Label(w, "GemEarn", me, {160, 40}, {460, 60}, "0", 30);

    // The blocks share their x with the EXP and gold amounts above them, 60 and 260, so each bonus
    // list stands under its total. Gems have no bonus lines.
    BuildBonusBlock(w, "EXPBonus", me, {60, -40}, a.EXPLines());
    BuildBonusBlock(w, "GoldBonus", me, {260, -40}, a.GoldLines());

    a.rewardEffects.exp = Effect(w, "EXPEffect", me, {60, 60});
    a.rewardEffects.gold = Effect(w, "GoldEffect", me, {260, 60});
    a.rewardEffects.gem = Effect(w, "GemEffect", me, {460, 60});

    // The offer and the exit buttons take the same strip at the bottom. Both start inactive and
    // appear through their own states, so the two shouldn't be shown together.
    GameObject* offer = UiBuild::Node(w, "X2Rewards", main, {600, 100}, {0, -320});
    // Buttons are bound by method name, so renaming a method of the dialog means changing the
    // string here.
    UiBuild::MethodButton(w, "X2RewardsButton", offer, {-150, 0}, "btn_yes", "x2", dialog,
                          "x2RewardsButtonOnClick");
    UiBuild::MethodButton(w, "ContinueButton", offer, {150, 0}, "btn_no", "Continue", dialog,
                          "ContinueButtonOnClick");
    offer->SetActive(false);

    GameObject* buttons = UiBuild::Node(w, "Buttons", main, {1200, 100}, {0, -320});
    UiBuild::MethodButton(w, "ShareButton", buttons, {-450, 0}, "btn_menu", "Share", dialog, "ShareFacebook");
    UiBuild::MethodButton(w, "MenuButton", buttons, {-150, 0}, "btn_menu", "Menu", dialog,
                          "MenuButtonOnClick");
    a.QuickMatchButton = UiBuild::MethodButton(w, "QuickMatchButton", buttons, {150, 0}, "btn_menu",
                                               "Quick Match", dialog, "QuickMatchButtonOnClick");
    // A PvP map offers the next battle; a zombie level's screen offers the replay instead.
    a.ReplayButton =
        UiBuild::MethodButton(w, "ReplayButton", buttons, {150, 0}, "btn_menu", "Replay", dialog, "Replay");
    a.ReplayButton->SetActive(false);
    buttons->SetActive(false);
    return go;
}
