/*
 * Runs the opening of a box: Show loads the model and starts the panel's animation,
 * PrepairToOpenBox and OpenBox play the model's states, and OpenComplete calls back. By the
 * header's constants, the box is readied at 0.3 seconds, opened at 0.9 and completed at 1.6.
 */
#include "arsenal/OpenBoxPanel.h"

#include "core/framework/Extension.h"
#include "platform/engine/Console.h"
#include "platform/engine/World.h"

void OpenBoxPanel::Awake() {
    if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
}

void OpenBoxPanel::Show(const std::string& id, const std::string& name, std::function<void()> onComplete) {
    engine::Debug::Log("set");
    boxID = id;
    onOpenComplete = std::move(onComplete);
    if (ui::Text* t = boxName.get()) t->set_text(name);
    // The id doubles as the template name. The previous model is removed first, so only one box
    // stands in the container.
    if (engine::GameObject* container = boxContainer.get()) {
        Extension::RemoveAllChild(container);
        box = Extension::AddChild(container, world().LoadTemplate(id), -1);
    }
    if (engine::Animator* a = animator.get()) a->Play("OpenBoxPanel");
}

void OpenBoxPanel::PlayOnBox(const std::string& state) {
    engine::GameObject* model = box.get();
    engine::Animator* a = model ? model->GetComponent<engine::Animator>() : nullptr;
    // The animator may sit on the model's root or on a child; the root is tried first.
    if (!a && model) a = model->GetComponentInChildren<engine::Animator>();
    if (a) a->Play(state);
}

void OpenBoxPanel::PrepairToOpenBox() {
    engine::Debug::Log("PrepairToOpenBox");
    PlayOnBox("PrepairToOpenBox");
}

void OpenBoxPanel::OpenBox() {
    engine::Debug::Log("OpenBox");
    PlayOnBox("OpenBox");
    Invoke("OpenComplete", kOpenCompleteDelay);
}

void OpenBoxPanel::OpenComplete() {
    engine::Debug::Log("OpenComplete");
    // Calls a copy, so a callback that calls Show again can replace onOpenComplete without
    // destroying the function still running.
    if (std::function<void()> callback = onOpenComplete) callback();
}

void OpenBoxPanel::Close() {
    if (engine::Animator* a = animator.get()) a->Play("CloseOpenBoxPanel");
}
