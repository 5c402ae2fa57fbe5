#include "core/framework/LoadScene.h"

#include "core/framework/AudioController.h"
#include "core/framework/Extension.h"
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
