#include "core/framework/LoadScene.h"

#include "core/framework/AudioController.h"
#include "core/framework/Extension.h"
#include "core/ui/UiBuild.h"
#include "platform/engine/World.h"

using engine::GameObject;
using engine::World;

void LoadScene::Load(const std::string& sceneName, const std::string& sceneTitle,
                     const std::string& sceneDescription, const std::string& bgName,
                     std::function<void()> onLoadCompleted, float bonusTimeWhenLoadCompleted,
                     bool turnOffSoundUntilLoadCompleted) {
    World& world = World::CurrentOrFail();
    GameObject* root = Extension::GetChildByName(nullptr, "LoadingSceneRoot", true);
    if (!root) root = Extension::AddChild(nullptr, world.LoadTemplate("LoadSceneRoot"), -1);
    if (!root) return;
    root->SetActive(true);
    LoadScene* screen = root->GetComponent<LoadScene>();
    if (!screen) {
        world.console().Error("LoadScene: " + root->name() + " has no LoadScene component");
        return;
    }
    screen->doLoad(sceneName, sceneTitle, sceneDescription, bgName, std::move(onLoadCompleted),
                   bonusTimeWhenLoadCompleted, turnOffSoundUntilLoadCompleted);
}

void LoadScene::Awake() {
    world().DontDestroyOnLoad(gameObject());
    progress = 0;
    if (progressBar) progressBar->set_fillAmount(0);
}

void LoadScene::doLoad(const std::string& sceneName, const std::string& sceneTitle,
                       const std::string& sceneDescription, const std::string& bgName,
                       std::function<void()> onLoadCompletedAction, float bonusTime, bool turnOffSound) {
    bonusTimeWhenLoadCompleted = bonusTime;
    onLoadCompleted = std::move(onLoadCompletedAction);
    turnOffSoundUntilLoadCompleted = turnOffSound;
    StopListening();
    sceneLoadedHandle_ = world().sceneLoaded.Add([this](const std::string&) { OnSceneLoaded(); });

    if (turnOffSoundUntilLoadCompleted) {
        AudioController* audio = AudioController::Instance();
        if (audio->isSoundOn) {
            audio->TurnOffSound(false);
            isTurnOnSoundWhenLoadCompleted = true;
        }
        if (audio->isBackgroundMusicOn) {
            audio->TurnOffBackgroundMusic(false);
            isTurnOnBackgroundMusicWhenLoadCompleted = true;
        }
    }

    if (!bgName.empty()) {
        bool zombie = bgName.find("Zombie") != std::string::npos;
        ui::Image* shown = zombie ? bgZombie.get() : bg.get();
        ui::Image* hidden = zombie ? bg.get() : bgZombie.get();
        if (shown) {
            shown->gameObject()->SetActive(true);
            shown->set_sprite(ui::Sprite::Load(world(), bgName));
        }
        if (hidden) hidden->gameObject()->SetActive(false);
    }

    if (titleRoot) titleRoot->SetActive(!sceneTitle.empty());
    if (!sceneTitle.empty() && title) title->set_text(sceneTitle);
    if (descriptionRoot) descriptionRoot->SetActive(!sceneDescription.empty());
    if (!sceneDescription.empty() && description) description->set_text(sceneDescription);

    startLoad = true;
    StartCoroutine(LoadRoutine(sceneName));
}

engine::Routine LoadScene::LoadRoutine(std::string sceneName) {
    engine::AsyncOperationPtr op = world().LoadSceneAsync(sceneName);
    if (!op) {
        // Nothing to wait for: take the screen away and give the sound back.
        world().console().Error("LoadScene: the scene \"" + sceneName + "\" cannot be loaded");
        startLoad = false;
        StopListening();
        RestoreSound();
        onLoadCompleted = nullptr;
        world().Destroy(gameObject());
        co_return;
    }
    asyncLoad = op;
    op->allowSceneActivation = false;
    while (!op->isDone) {
        progress = op->progress;
        co_await engine::NextFrame{};
        op->allowSceneActivation = true;
    }
}

void LoadScene::Update() {
    if (!startLoad || !progressBar) return;
    float dt = world().time().deltaTime;
    if (progress > progressBar->fillAmount()) progressBar->set_fillAmount(progressBar->fillAmount() + dt);
    if (progress <= progressBar->fillAmount() && finishedLoad) {
        progressBar->set_fillAmount(progressBar->fillAmount() + dt);
        if (progressBar->fillAmount() >= 1) {
            LoadCompleted();
            startLoad = false;
        }
    }
}

void LoadScene::OnSceneLoaded() {
    finishedLoad = true;
    StopListening();
}

void LoadScene::StopListening() {
    if (sceneLoadedHandle_) world().sceneLoaded.Remove(sceneLoadedHandle_);
    sceneLoadedHandle_ = 0;
}

void LoadScene::RestoreSound() {
    if (!isTurnOnSoundWhenLoadCompleted && !isTurnOnBackgroundMusicWhenLoadCompleted) return;
    AudioController* audio = AudioController::Instance();
    if (isTurnOnSoundWhenLoadCompleted) audio->TurnOnSound(true);
    if (isTurnOnBackgroundMusicWhenLoadCompleted) audio->TurnOnBackgroundMusic(true);
    isTurnOnSoundWhenLoadCompleted = false;
    isTurnOnBackgroundMusicWhenLoadCompleted = false;
}

void LoadScene::LoadCompleted() {
    Extension::WaitAndDo(
        bonusTimeWhenLoadCompleted,
        [this] {
            RestoreSound();
            if (onLoadCompleted) {
                auto done = std::move(onLoadCompleted);
                onLoadCompleted = nullptr;
                done();
            }
            world().Destroy(gameObject());
        },
        this);
}

void LoadScene::OnDestroy() {
    StopListening();
}

// ------------------------------------------------------------------------------------------------ template

namespace {

ui::Image* StretchedImage(World& w, const std::string& name, GameObject* parent, engine::Color color) {
    auto* img = UiBuild::Stretched(w, name, parent)->AddComponent<ui::Image>();
    img->set_color(color);
    return img;
}

GameObject* BuildLoadSceneRoot(World& w) {
    // Above the dialogs: nothing under the screen takes a press while it is up.
    GameObject* root = UiBuild::OverlayCanvas(w, "LoadSceneRoot", 20000);
    LoadScene* screen = root->AddComponent<LoadScene>();

    screen->bg = StretchedImage(w, "BG", root, engine::Color(0.08f, 0.1f, 0.14f, 1));
    screen->bgZombie = StretchedImage(w, "BGZombie", root, engine::Color(0.12f, 0.08f, 0.06f, 1));
    screen->bgZombie->gameObject()->SetActive(false);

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
    fillImage->set_type(ui::Image::Type::Filled);
    fillImage->set_fillMethod(ui::Image::FillMethod::Horizontal);
    fillImage->set_color(engine::Color(1, 0.8f, 0.1f, 1));
    fillImage->set_raycastTarget(false);
    screen->progressBar = fillImage;
    return root;
}

}  // namespace

void LoadScene::RegisterResources() {
    engine::Resources::Global().RegisterTemplate("LoadSceneRoot", BuildLoadSceneRoot);
}
