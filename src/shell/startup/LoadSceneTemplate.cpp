/*
 * Builds the loading screen's object tree in code and registers the builder under the name
 * "LoadSceneRoot". The builder hands the parts it creates to the LoadScene component on the root,
 * which is how that component reaches them.
 */
#include "shell/startup/LoadSceneTemplate.h"

#include "core/framework/LoadScene.h"
#include "core/ui/UiBuild.h"
#include "platform/engine/World.h"

using engine::GameObject;
using engine::World;

namespace {

ui::Image* StretchedImage(World& w, const std::string& name, GameObject* parent, engine::Color color) {
    auto* img = UiBuild::Stretched(w, name, parent)->AddComponent<ui::Image>();
    img->set_color(color);
    return img;
}

GameObject* BuildLoadSceneRoot(World& w) {
    // Above the dialogs: nothing under the screen takes a press while it is up.
    GameObject* root = UiBuild::OverlayCanvas(w, "LoadSceneRoot", 20000);
    // Added before the children so that its fields can be filled as each part is built.
    LoadScene* screen = root->AddComponent<LoadScene>();

    screen->bg = StretchedImage(w, "BG", root, engine::Color(0.08f, 0.1f, 0.14f, 1));
    screen->bgZombie = StretchedImage(w, "BGZombie", root, engine::Color(0.12f, 0.08f, 0.06f, 1));
    // Both backgrounds stretch over the same root, so this one starts inactive and only BG shows
    // at first.
    screen->bgZombie->gameObject()->SetActive(false);

    // The label has its root's size and no offset, so moving or hiding the root takes the text
    // with it.
    GameObject* titleRoot = UiBuild::Node(w, "TitleRoot", root, {900, 80}, {0, 220});
    screen->titleRoot = titleRoot;
    screen->title = UiBuild::Label(w, "Title", titleRoot, {900, 80}, {}, "", 48);
    GameObject* descriptionRoot = UiBuild::Node(w, "DescriptionRoot", root, {900, 60}, {0, 150});
    screen->descriptionRoot = descriptionRoot;
    screen->description = UiBuild::Label(w, "Description", descriptionRoot, {900, 60}, {}, "", 32);

    GameObject* bar = UiBuild::Node(w, "ProgressBar", root, {900, 36}, {0, -280});
    bar->AddComponent<ui::Image>()->set_color(engine::Color(0, 0, 0, 0.6f));
    GameObject* fill = UiBuild::Stretched(w, "ProgressBarForceground", bar);
    auto* fillImage = fill->AddComponent<ui::Image>();
    // Progress shows as a share of the bar's width: a fill amount of 0.25 covers 225 of its 900
    // units.
    fillImage->set_type(ui::Image::Type::Filled);
    fillImage->set_fillMethod(ui::Image::FillMethod::Horizontal);
    fillImage->set_color(engine::Color(1, 0.8f, 0.1f, 1));
    fillImage->set_raycastTarget(false);
    screen->progressBar = fillImage;
    return root;
}

}  // namespace

void RegisterLoadSceneTemplate() {
    engine::Resources::Global().RegisterTemplate("LoadSceneRoot", BuildLoadSceneRoot);
}
