#include "platform/engine/SceneLoader.h"

#include <algorithm>

#include "platform/engine/DestroyQueue.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRegistry.h"
#include "platform/engine/World.h"

namespace engine {

namespace {
// Destruction steps may make new objects in the scene being cleared; clearing repeats for those, up to
// this many rounds. What is left after them stays, and a warning says so.
constexpr int kClearRounds = 8;
}  // namespace

bool SceneLoader::Known(const std::string& name) {
    if (world_.resources().HasScene(name)) return true;
    world_.console().Error("Scene '" + name +
                           "' couldn't be loaded because it has not been added to the build settings.");
    return false;
}

void SceneLoader::Load(const std::string& name) {
    if (!Known(name)) return;
    requested_ = name;
    hasRequest_ = true;
}

std::shared_ptr<AsyncOperation> SceneLoader::LoadAsync(const std::string& name) {
    if (!Known(name)) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    background_.push_back({name, op, 0});
    return op;
}

void SceneLoader::ApplyRequestedLoad() {
    if (!hasRequest_) return;
    hasRequest_ = false;
    Apply(requested_);
}

// A background load reaches 0.9 over the frames it takes and holds there until activation is allowed.
void SceneLoader::AdvanceBackgroundLoad() {
    if (background_.empty()) return;
    BackgroundLoad& l = background_.front();
    int frames = std::max(1, world_.settings().sceneLoadFrames);
    if (l.framesLoading < frames) {
        ++l.framesLoading;
        l.op->progress = 0.9f * static_cast<float>(l.framesLoading) / static_cast<float>(frames);
        return;
    }
    if (!l.op->allowSceneActivation) return;
    BackgroundLoad done = std::move(l);
    background_.erase(background_.begin());
    Apply(done.name);
    done.op->Finish();
}

void SceneLoader::Clear(bool everyScene) {
    for (int round = 0;; ++round) {
        bool any = false;
        for (GameObject* root : objects_.Roots())
            if ((everyScene || root->sceneId() == activeSceneId_) && !root->IsDestroyed()) {
                if (round == kClearRounds) {
                    world_.console().Warning(
                        "Destruction steps kept making objects in the scene for " +
                        std::to_string(kClearRounds) + " rounds; '" + root->name() +
                        "' and others stay. Look for an OnDestroy that makes an object.");
                    return;
                }
                world_.Destroy(root);
                any = true;
            }
        if (!any) return;
        destroys_.Apply();
    }
}

void SceneLoader::Apply(const std::string& name) {
    const SceneBuilder* builder = world_.resources().FindScene(name);
    if (!builder) return;
    SceneBuilder build = *builder;  // the registry may change while building
    Clear(false);
    activeSceneId_ = nextSceneId_++;
    activeSceneName_ = name;
    {
        World::BuildScope scope(world_);
        build(world_);
    }
    world_.sceneLoaded.Invoke(name);
}

}  // namespace engine
