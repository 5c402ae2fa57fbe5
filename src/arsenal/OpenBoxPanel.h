#pragma once

#include <functional>
#include <string>

#include "core/framework/Singleton.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

// The menu's one box-opening panel, for frags boxes and gemstone chests: the box model of that id, its
// opening animation, then the caller's completion (the congratulation).
class OpenBoxPanel : public Singleton<OpenBoxPanel> {
    ENGINE_CLASS_METHODS(OpenBoxPanel, Singleton<OpenBoxPanel>, ENGINE_METHOD(PrepairToOpenBox),
                         ENGINE_METHOD(OpenBox), ENGINE_METHOD(OpenComplete), ENGINE_METHOD(Close))

    // From the end of the box's opening to the completion.
    static constexpr float kOpenCompleteDelay = 0.7f;
    // When the panel's "OpenBoxPanel" state readies and opens the box, as parts of its length.
    static constexpr float kShowSeconds = 1.5f;
    static constexpr float kPrepareAt = 0.2f;
    static constexpr float kOpenAt = 0.6f;

    engine::Ref<engine::GameObject> boxContainer;
    engine::Ref<ui::Text> boxName;
    engine::Ref<engine::Animator> animator;
    std::string boxID;
    engine::Ref<engine::GameObject> box;
    std::function<void()> onOpenComplete;

    void Show(const std::string& boxID, const std::string& boxName, std::function<void()> onComplete);
    void PrepairToOpenBox();
    void OpenBox();
    void OpenComplete();
    void Close();

protected:
    void Awake() override;

private:
    void PlayOnBox(const std::string& state);
};
