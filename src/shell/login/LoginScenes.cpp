/*
 * Builds the objects of the login screens in code and wires them to their controllers. Register
 * hands three builder functions to the resources under fixed names, and the builders run later,
 * when a scene or template of that name is needed. Each builder makes a root, puts the controller
 * or dialog on it, then adds the visible parts and stores those the controller must reach in its
 * public fields. Buttons are bound by method name, so each name given here must match one the
 * target class lists in ENGINE_CLASS_METHODS.
 */
#include "shell/login/LoginScenes.h"

#include "core/ui/UiBuild.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "shell/login/PrivacyPolicyDialog.h"
#include "shell/login/UIFirstSetCharacterInfoController.h"
#include "shell/login/UILoginController.h"

using engine::GameObject;
using engine::Vector2;
using engine::World;

namespace {

// A bar with its filled foreground, which starts empty.
ui::Image* FillBar(World& w, const std::string& name, GameObject* bar, engine::Color color) {
    bar->AddComponent<ui::Image>()->set_color(engine::Color(0, 0, 0, 0.6f));
    auto* fill = UiBuild::Stretched(w, name, bar)->AddComponent<ui::Image>();
    // The Filled type with the Horizontal method makes the fill amount the share of the width that
    // is drawn: 0 shows none of it, 0.5 the left or right half, 1 the whole bar.
    fill->set_type(ui::Image::Type::Filled);
    fill->set_fillMethod(ui::Image::FillMethod::Horizontal);
    fill->set_fillAmount(0);
    fill->set_color(color);
    fill->set_raycastTarget(false);
    return fill;
}

void BuildLoginScene(World& w) {
    GameObject* root = UiBuild::OverlayCanvas(w, "LoginCanvas", 0);
    // The controller is added before its parts exist, so its fields are filled in one by one
    // below; its own code tests them for null before use.
    auto* login = root->AddComponent<UILoginController>();
    UiBuild::Label(w, "Title", root, {900, 120}, {0, 300}, "ARENA", 72);

    GameObject* buttons = UiBuild::Node(w, "LoginButtons", root, {600, 260}, {0, -120});
    login->loginButtons = buttons;
    UiBuild::MethodButton(w, "GuestButton", buttons, {0, 60}, "btn_yes", "Play as guest", login,
                          "LoginWithCustomID");
    UiBuild::MethodButton(w, "FacebookButton", buttons, {0, -60}, "btn_yes", "Log in with Facebook", login,
                          "LoginWithFacebook");

    GameObject* loading = UiBuild::Node(w, "LoadingBar", root, {900, 36}, {0, -280});
    login->loadingBar = loading;
    login->loadingForceground = FillBar(w, "LoadingForceground", loading, engine::Color(1, 0.8f, 0.1f, 1));

    // This bar takes the same place and size as the loading bar, so only one of them may be active
    // at a time; UILoginController switches between them as the login goes on.
    GameObject* download = UiBuild::Node(w, "DownloadingAssetBar", root, {900, 36}, {0, -280});
    login->downloadingAssetBar = download;
    login->downloadingAssetForceground =
        FillBar(w, "DownloadingAssetForceground", download, engine::Color(0.2f, 0.7f, 1, 1));
    // Both texts begin empty and are stored in the controller, which passes them on to the asset
    // bundle manager.
    login->downloadingAssetTitle =
        UiBuild::Label(w, "DownloadingAssetTitle", download, {900, 50}, {0, 60}, "", 30);
    login->downloadingProgress =
        UiBuild::Label(w, "DownloadingProgress", download, {900, 50}, {0, -60}, "", 26);
}

void BuildFirstSetCharacterInfoScene(World& w) {
    GameObject* root = UiBuild::OverlayCanvas(w, "FirstSetCharacterInfoCanvas", 0);
    auto* screen = root->AddComponent<UIFirstSetCharacterInfoController>();
    UiBuild::Label(w, "Title", root, {900, 80}, {0, 200}, "Choose your nick name", 44);

    GameObject* field = UiBuild::Node(w, "NickName", root, {600, 80}, {0, 60});
    UiBuild::Picture(field, w, "");
    auto* input = field->AddComponent<ui::InputField>();
    // The typed text and the hint lie over each other in the same box, and the input field is told
    // which is which.
    input->textComponent = UiBuild::Label(w, "Text", field, {580, 80}, {}, "", 34);
    input->placeholder = UiBuild::Label(w, "Placeholder", field, {580, 80}, {}, "Nick name", 34);
    screen->if_nickName = input;

    screen->txt_alert = UiBuild::Label(w, "AlertText", root, {900, 60}, {0, -30}, "", 28);
    UiBuild::MethodButton(w, "GoButton", root, {0, -140}, "btn_yes", "Go", screen, "GoButtonOnClick");
}

GameObject* BuildPrivacyPolicyDialog(World& w) {
    // DialogFrame fills in both pointers: the parts go under main, while root is what the template
    // returns.
    GameObject* root = nullptr;
    GameObject* main = nullptr;
    auto* dialog =
        UiBuild::DialogFrame<PrivacyPolicyDialog>(w, "PrivacyPolicyDialog", root, main, {760, 460});
    UiBuild::Label(w, "Title", main, {680, 70}, {0, 170}, "PRIVACY POLICY", 40);
    UiBuild::Label(w, "Content", main, {680, 200}, {0, 30},
                   "Please read and agree to our privacy policy before you play.", 30);
    UiBuild::MethodButton(w, "ReadButton", main, {-150, -160}, "btn_no", "Read", dialog,
                          "ReadPrivacyPolicyDialog");
    UiBuild::MethodButton(w, "AgreeButton", main, {150, -160}, "btn_yes", "Agree", dialog, "AgreeButton");
    return root;
}

}  // namespace

void LoginScenes::Register(engine::Resources& into) {
    into.RegisterScene("Login", BuildLoginScene);
    into.RegisterScene("FirstSetCharacterInfo", BuildFirstSetCharacterInfoScene);
    into.RegisterTemplate("PrivacyPolicyDialog", BuildPrivacyPolicyDialog);
}
