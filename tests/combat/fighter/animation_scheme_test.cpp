/*
 * Pins down how a fighter names its animations, changes its action and reports the end of a played
 * state. A bare fighter gets a hand-built animator, so the tests need no fighter template or
 * match. They call the naming and play methods directly, then let world time run and read back
 * callback counters and currentAnimationName, the fighter's record of what each layer plays. That
 * record and the pending completion carry over from one play call to the next, so the order of
 * calls within a test matters.
 */
#include <gtest/gtest.h>

#include "combat/fighter/CharacterControllerInMatch.h"
#include "core/backend/GameContrants.h"
#include "platform/engine/GameObject.h"
#include "support/WorldTest.h"

namespace {

using Fighter = CharacterControllerInMatch;
using Actions = CharacterControllerInMatch::Actions;
using WeaponTypes = GameContrants::WeaponTypes;

struct NameCase {
    WeaponTypes weapon;
    // Affects the expected name only when weapon is SecondWeapon; the Gun row with "Axe_02" still
    // expects "Upper-Gun-Attack".
    const char* secondWeapon;
    Actions action;
    int layer;
    const char* name;
};

class AnimationSchemeTest : public testsupport::WorldTest {
protected:
    // The clip info is read last, once the animator is assigned and holds its states, because the
    // clip test expects those states in the list. Layer 0 is there from the start; "Upper" becomes
    // layer 1, the index its states pass.
    void SetUp() override {
        engine::GameObject* go = world().CreateGameObject("Fighter");
        fighter = go->AddComponent<Fighter>();
        auto* animator = go->AddComponent<engine::Animator>();
        animator->AddLayer("Upper");
        animator->AddState("Base-Gun-Idle", 1.0f, true);
        animator->AddState("Base-Gun-Run", 0.8f, true);
        animator->AddState("Base-Sword-Attack-1", 0.5f);
        animator->AddState("Upper-Gun-Attack", 0.3f, false, 1);
        animator->AddState("No-Animation", 0.0f, false, 1);
        fighter->animator = animator;
        fighter->GetAnimationClipInfo();
    }
    Fighter* fighter = nullptr;
};

TEST_F(AnimationSchemeTest, NamesAreLayerWeaponAndActionAndEmptyForOtherLayers) {
    // Names are put together from the parts, not looked up: "Base-Sword-Run" is expected though
    // the animator has no such state.
    const NameCase cases[] = {
        {WeaponTypes::Gun, "Sword_01", Actions::Idle, 0, "Base-Gun-Idle"},
        {WeaponTypes::Gun, "Axe_02", Actions::Attack, 1, "Upper-Gun-Attack"},
        {WeaponTypes::SecondWeapon, "Sword_01", Actions::Run, 0, "Base-Sword-Run"},
        {WeaponTypes::SecondWeapon, "Axe_02", Actions::GetHit, 0, "Base-Axe-GetHit"},
        {WeaponTypes::SecondWeapon, "sword_03", Actions::Dead, 0,
         "Base-Axe-Dead"},  // the test is case-sensitive
        {WeaponTypes::Gun, "Sword_01", Actions::Idle, 2, ""},
        {WeaponTypes::Gun, "Sword_01", Actions::Idle, -1, ""},
    };
    for (const NameCase& c : cases) {
        fighter->data->DefaultWeapon = c.weapon;
        fighter->data->EquippedSecondWeaponID = c.secondWeapon;
        EXPECT_EQ(fighter->GetAnimationName(c.action, c.layer), c.name)
            << c.secondWeapon << " layer " << c.layer;
    }
}

TEST_F(AnimationSchemeTest, SetActionChangesOnlyToAnotherKnownAction) {
    EXPECT_TRUE(fighter->SetAction("Run", true));
    EXPECT_EQ(fighter->action, Actions::Run);
    EXPECT_FALSE(fighter->SetAction("Run", true));
    // An unknown action is refused and logged, and the current one stays.
    EXPECT_FALSE(fighter->SetAction("Jump", true));
    EXPECT_EQ(fighter->action, Actions::Run);
    EXPECT_TRUE(log().Contains("no action \"Jump\""));
}

TEST_F(AnimationSchemeTest, ClipsAreListedWithLengthAndLoop) {
    // Asserted first, since operator[] on a missing key would add an empty entry and the checks
    // below would read that.
    ASSERT_EQ(fighter->listAnimationClipInfo.count("Base-Sword-Attack-1"), 1u);
    EXPECT_FLOAT_EQ(fighter->listAnimationClipInfo["Base-Sword-Attack-1"].Length, 0.5f);
    EXPECT_FALSE(fighter->listAnimationClipInfo["Base-Sword-Attack-1"].IsLoop);
    EXPECT_TRUE(fighter->listAnimationClipInfo["Base-Gun-Run"].IsLoop);
}

TEST_F(AnimationSchemeTest, ANonLoopingStateCompletesOnceAfterFadeAndLengthAndClearsItsLayer) {
    int done = 0;
    fighter->PlayAnimation("Base-Sword-Attack-1", 0, true, false, 0, [&] { ++done; });
    EXPECT_TRUE(fighter->CheckAnimationIsRunning("Base-Sword-Attack-1", 0));
    EXPECT_EQ(fighter->animator->currentStateName(0), "Base-Sword-Attack-1");
    // The clip lasts 0.5 s, yet the callback is still due at that moment: the fade comes on top,
    // and by 0.7 s both are over.
    RunFor(0.5f);
    EXPECT_EQ(done, 0);
    RunFor(0.2f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(fighter->currentAnimationName[0], "");
    RunFor(1.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(AnimationSchemeTest, ANewerStateOnTheOtherLayerReplacesThePendingCompletion) {
    int first = 0, second = 0;
    fighter->PlayAnimation("Base-Sword-Attack-1", 0, false, false, 0, [&] { ++first; });
    RunFor(0.1f);
    // One pending completion serves both layers. The base clip, started 0.1 s earlier, loses its
    // callback here and with it the clearing of its name.
    fighter->PlayAnimation("Upper-Gun-Attack", 1, false, false, 0, [&] { ++second; });
    RunFor(1.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The completion clears the layer played last; the base layer keeps its name.
    EXPECT_EQ(fighter->currentAnimationName[1], "");
    EXPECT_EQ(fighter->currentAnimationName[0], "Base-Sword-Attack-1");
}

TEST_F(AnimationSchemeTest, TheSameStateIsNotPlayedAgainUnlessAskedAndLoopsAndNoAnimationNeverComplete) {
    int done = 0;
    fighter->PlayAnimation(Actions::Run, 0, true, false, 0, nullptr);
    fighter->PlayAnimation("No-Animation", 1, false, false, 0, [&] { ++done; });
    RunFor(2.0f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(fighter->currentAnimationName[0], "Base-Gun-Run");
    EXPECT_EQ(fighter->currentAnimationName[1], "No-Animation");
    // Asked again without "even when playing": the completion is replaced, nothing is played.
    fighter->PlayAnimation("Base-Sword-Attack-1", 0, false, false, 0, nullptr);
    RunFor(0.6f);
    // Set by hand so that the next call finds this state recorded as playing, whatever the run
    // above left there.
    fighter->currentAnimationName[0] = "Base-Sword-Attack-1";
    fighter->PlayAnimation("Base-Sword-Attack-1", 0, false, false, 0, [&] { ++done; });
    RunFor(1.0f);
    EXPECT_EQ(done, 0);
    // The forced replay brings the count to exactly 1, so the callback of the call before it is
    // dropped, not run late.
    fighter->PlayAnimation("Base-Sword-Attack-1", 0, false, true, 0, [&] { ++done; });
    RunFor(1.0f);
    EXPECT_EQ(done, 1);
}

}  // namespace
