#include "match/screens/ScreenParts.h"

#include "core/framework/Extension.h"
#include "core/ui/UiBuild.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Console.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/CharacterDataController.h"

using engine::GameObject;

void ScreenParts::SetBuffIcons(GameObject* root, const std::string& screen) {
    if (!root) return;
    Extension::ClearAllChilds(root);
    const auto& inUse = CharacterDataController::Instance()->currentCharacterDataInMatch->BuffItemsUsing;
    if (!inUse) return;
    const engine::TemplatePtr icon = engine::World::CurrentOrFail().LoadTemplate("ItemIcon");
    for (const auto& buff : *inUse) {
        if (!buff) continue;
        GameObject* go = icon ? Extension::AddChild(root, icon, kBuffIconScale) : nullptr;
        GameObject* picture = go ? Extension::GetChildByName(go, "Icon", true) : nullptr;
        auto* image = picture ? picture->GetComponent<ui::Image>() : nullptr;
        if (!image) {
            engine::Debug::LogWarning(
                screen + ": the template \"ItemIcon\" or its \"Icon\" is missing; no icon for " + buff->ID);
            continue;
        }
        image->set_sprite(ui::Sprite::Load(buff->ID + "_Icon"));
    }
}

void ScreenParts::ShowTextAlert(engine::Component& owner, const engine::Ref<GameObject>& alert,
                                const std::string& text) {
    if (!alert) return;
    alert->SetActive(true);
    if (GameObject* label = Extension::GetChildByName(alert.get(), "Text", true))
        if (auto* t = label->GetComponent<ui::Text>()) t->set_text(text);
    if (auto* animator = alert->GetComponent<engine::Animator>()) animator->Play("TextAlertInMatch");
    Extension::WaitAndDo(
        kTextAlertSeconds,
        [alert] {
            if (alert) alert->SetActive(false);
        },
        &owner, true);
}

GameObject* ScreenParts::BuildTextAlert(engine::World& w, GameObject* parent) {
    GameObject* text = UiBuild::Node(w, "TextAlert", parent, {600, 60}, {0, 200});
    auto* textAnimator = text->AddComponent<engine::Animator>();
    textAnimator->AddState("TextAlertInMatch", 0.5f);
    textAnimator->SetDefaultState("");
    UiBuild::Label(w, "Text", text, {600, 60}, {}, "", 32);
    text->SetActive(false);
    return text;
}
