/*
 * Declares the panel that lists the gemstone chests. Show and Close are registered by name because
 * the template's buttons call methods through strings.
 */
#pragma once

#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

// The gemstone chests, one card each, opened from the gemstone screen.
class GetGemstonePanel : public engine::Component {
    ENGINE_CLASS_METHODS(GetGemstonePanel, engine::Component, ENGINE_METHOD(Show), ENGINE_METHOD(Close))

    static constexpr float kGetGemstoneTutorialDelay = 0.6f;
    // Wait between closing this panel and the tutorial check of the gemstone dialog behind it.
    static constexpr float kScreenTutorialDelay = 0.7f;

    struct AssignObjects {
        engine::Ref<engine::GameObject> listGemstoneChestRoot;
    };
    // Filled by GemstoneTemplates::BuildGetGemstonePanel; FirstSet does nothing while the list
    // root is unset.
    AssignObjects assignObjects;
    engine::Ref<engine::Animator> animator;

    static GetGemstonePanel* Find();

    void FirstSet();
    void Show();
    void Close();

protected:
    void Start() override;
};
