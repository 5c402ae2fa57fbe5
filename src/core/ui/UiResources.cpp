#include "core/ui/UiResources.h"

#include <string>

#include "core/framework/Extension.h"
#include "core/ui/ConfirmAlertDialog.h"
#include "core/ui/DialogRoot.h"
#include "core/ui/LoadingAlertDialog.h"
#include "core/ui/ProgressingAlertDialog.h"
#include "core/ui/UiBuild.h"
#include "platform/engine/Animator.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/MethodCall.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using engine::GameObject;
using engine::Vector2;
using engine::World;

namespace {

ui::Image* Picture(GameObject* go, World& w, const std::string& sprite,
                   engine::Color color = engine::Color::white()) {
    auto* img = go->AddComponent<ui::Image>();
    img->set_sprite(ui::Sprite::Load(w, sprite));
    img->set_color(color);
    return img;
}

// A button with a label under "Text", bound by method name to the dialog.
GameObject* DialogButton(World& w, const std::string& name, GameObject* parent, Vector2 pos,
                         const std::string& sprite, const std::string& label, DialogController* dialog,
                         const std::string& method, ui::Text** labelOut = nullptr) {
    GameObject* go = UiBuild::Node(w, name, parent, {220, 80}, pos);
    ui::Image* img = Picture(go, w, sprite);
    auto* b = go->AddComponent<ui::Button>();
    b->targetGraphic = img;
    b->onClick.Add(ui::MethodCall(dialog, method));
    ui::Text* t = UiBuild::Label(w, "Text", go, {220, 80}, {}, label, 30);
    if (labelOut) *labelOut = t;
    return go;
}

// The parts every dialog template has: the dialog component and its animator with the four states on the
// root, a "BlackPanel" over the screen and the content under "Main". The show states make "Main" active
// again.
template <class D>
D* DialogFrame(World& w, const std::string& name, GameObject*& root, GameObject*& main, Vector2 mainSize) {
    root = w.CreateGameObject(name);
    root->AddComponent<ui::RectTransform>()->Stretch();
    auto* anim = root->AddComponent<engine::Animator>();
    for (const char* type : {"TopToCenter", "Scale"}) {
        anim->AddState(std::string("ShowDialog") + type, 0.4f).OnEnter([](engine::Animator& a) {
            if (GameObject* m = Extension::GetChildByName(a.gameObject(), "Main", true)) m->SetActive(true);
        });
        anim->AddState(std::string("CloseDialog") + type, 0.4f);
    }
    anim->SetDefaultState("");
    D* dialog = root->AddComponent<D>();
    GameObject* panel = UiBuild::Stretched(w, "BlackPanel", root);
    Picture(panel, w, "", engine::Color{0, 0, 0, 0.75f});
    main = UiBuild::Node(w, "Main", root, mainSize);
    Picture(main, w, "bg_dialog");
    return dialog;
}

GameObject* BuildDialogRoot(World& w) {
    GameObject* root = UiBuild::OverlayCanvas(w, "DialogRoot", 10000);
    root->AddComponent<DialogRoot>();
    return root;
}

GameObject* BuildConfirmAlert(World& w) {
    GameObject *root, *main;
    auto* d = DialogFrame<ConfirmAlertDialog>(w, "ConfirmAlertDialog", root, main, {720, 420});
    d->assignObjects.title = UiBuild::Label(w, "Title", main, {640, 70}, {0, 150}, "TITLE", 40);
    d->assignObjects.content = UiBuild::Label(w, "Content", main, {640, 200}, {0, 20}, "", 30);
    ui::Text* yesText = nullptr;
    ui::Text* noText = nullptr;
    d->assignObjects.yesButton =
        DialogButton(w, "YesButton", main, {-140, -140}, "btn_yes", "Yes", d, "YesButtonOnClick", &yesText);
    d->assignObjects.noButton =
        DialogButton(w, "NoButton", main, {140, -140}, "btn_no", "No", d, "NoButtonOnClick", &noText);
    d->assignObjects.yesButtonText = yesText;
    d->assignObjects.noButtonText = noText;
    return root;
}

GameObject* BuildLoadingAlert(World& w) {
    GameObject *root, *main;
    auto* d = DialogFrame<LoadingAlertDialog>(w, "LoadingAlertDialog", root, main, {600, 300});
    d->dialogOption.animationType = DialogController::DialogOption::AnimationType::Scale;
    UiBuild::Label(w, "Text", main, {540, 120}, {0, 50}, "", 32);
    GameObject* cancel = DialogButton(w, "CancelButton", main, {0, -90}, "btn_no", "Cancel", d, "Close");
    cancel->SetActive(false);
    return root;
}

GameObject* BuildProgressingAlert(World& w) {
    GameObject *root, *main;
    auto* d = DialogFrame<ProgressingAlertDialog>(w, "ProgressingAlertDialog", root, main, {160, 160});
    d->dialogOption.animationType = DialogController::DialogOption::AnimationType::Scale;
    d->dialogOption.playShowSound = false;
    d->dialogOption.playCloseSound = false;
    main->GetComponent<ui::Image>()->set_sprite(ui::Sprite::Load(w, "icon_loading"));
    return root;
}

}  // namespace

void RegisterUiResources() {
    engine::Resources& r = engine::Resources::Global();
    r.RegisterTemplate("DialogRoot", BuildDialogRoot);
    r.RegisterTemplate("ConfirmAlertDialog", BuildConfirmAlert);
    r.RegisterTemplate("LoadingAlertDialog", BuildLoadingAlert);
    r.RegisterTemplate("ProgressingAlertDialog", BuildProgressingAlert);
}
