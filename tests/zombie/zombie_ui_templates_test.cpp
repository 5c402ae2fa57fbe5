// The zombies' screen element and floating damage number, as the shipped list makes them.
#include "zombie/ZombieUITemplates.h"

#include <gtest/gtest.h>

#include "core/framework/Extension.h"
#include "platform/engine/Animator.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/WorldTest.h"

namespace {

// Checks the zombie UI templates by registering them into a fresh world's resources, instantiating
// them by name and looking up the named children, components and animator states. The fixture adds
// no setup, so each test registers its own templates first. One test covers the shipped list, the
// other the errors returned for bad JSON.
class ZombieUITemplatesTest : public testsupport::WorldTest {};

TEST_F(ZombieUITemplatesTest, TheShippedListMakesTheElementAndTheDamageNumber) {
    ASSERT_TRUE(ZombieUITemplates::Register(world().resources()).empty());
    engine::GameObject* element = world().Instantiate("ZombieUIGameplayElenemt");
    ASSERT_NE(element, nullptr);
    // The bar name is streamed into the assertions because both passes share the same lines.
    for (const char* bar : {"HealthBar_1", "HealthBar_2"}) {
        engine::GameObject* b = Extension::GetChildByName(element, bar, true);
        ASSERT_NE(b, nullptr) << bar;
        engine::GameObject* fill = Extension::GetChildByName(b, "HealthBarForceground", true);
        ASSERT_NE(fill, nullptr) << bar;
        EXPECT_NE(fill->GetComponent<ui::Image>(), nullptr);
        EXPECT_NE(fill->parent(), b) << "the fill sits under a parent of its own";
    }
    // The two bars differ here: only HealthBar_2 carries a HealthIndex, so code that handles both
    // must accept its absence.
    EXPECT_EQ(Extension::GetChildByName(Extension::GetChildByName(element, "HealthBar_1"), "HealthIndex"),
              nullptr);
    EXPECT_NE(Extension::GetChildByName(Extension::GetChildByName(element, "HealthBar_2"), "HealthIndex"),
              nullptr);
    engine::GameObject* alerts = Extension::GetChildByName(element, "AlertRoot");
    ASSERT_NE(alerts, nullptr);
    EXPECT_NE(Extension::GetChildByName(alerts, "SlowMovementAlert"), nullptr);
    EXPECT_NE(Extension::GetChildByName(alerts, "LockedTargetByRocket"), nullptr);
    EXPECT_NE(Extension::GetChildByName(element, "HealthLostRoot"), nullptr);

    engine::GameObject* lost = world().Instantiate("HealthLost");
    ASSERT_NE(lost, nullptr);
    // The text is searched for in the children too, while the animator must sit on the root
    // itself.
    EXPECT_NE(lost->GetComponentInChildren<ui::Text>(true), nullptr);
    auto* animator = lost->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->HasState("HealthLostZombie_1"));
    EXPECT_TRUE(animator->HasState("HealthLostZombie_2"));
}

TEST_F(ZombieUITemplatesTest, WhatDoesNotReadIsReported) {
    // The array is never closed, so parsing fails as a whole and gives exactly one error.
    EXPECT_EQ(ZombieUITemplates::RegisterFromJson(world().resources(), "[1", "broken").size(), 1u);
    // Here the JSON parses, but healthLost has nothing except a name. Only that half is reported,
    // and the error names it.
    auto errors = ZombieUITemplates::RegisterFromJson(world().resources(), R"({"uiElement": {"name": "E",
        "size": [1, 1], "healthBars": [{"type": 1, "size": [1, 1]}]}, "healthLost": {"name": "H"}})",
                                                      "half");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("healthLost"), std::string::npos);
    // The valid half is registered despite the error beside it, so a non-empty error list does not
    // mean that nothing was added.
    EXPECT_NE(world().Instantiate("E"), nullptr);
}

}  // namespace
