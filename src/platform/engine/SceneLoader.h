#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AsyncOperation.h"

namespace engine {

class DestroyQueue;
class ObjectRegistry;
class World;

// Scene ids: the active scene's, and the scene of the objects kept across scene changes.
inline constexpr int kPersistentScene = -1;

// Scene loads: one asked to happen at the end of this frame, and background loads that report progress
// each frame and wait until their activation is allowed. Applying one replaces every object that is not
// kept, builds the new scene and raises the scene-loaded event.
class SceneLoader {
public:
    SceneLoader(World& world, ObjectRegistry& objects, DestroyQueue& destroys)
        : world_(world), objects_(objects), destroys_(destroys) {}
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    void Load(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadAsync(const std::string& name);
    void ApplyRequestedLoad();
    // One background load at a time, in the order asked.
    void AdvanceBackgroundLoad();
    // Destroys the objects of one scene, or of every scene, with their destruction steps.
    void Clear(bool everyScene);

    const std::string& activeSceneName() const { return activeSceneName_; }
    int activeSceneId() const { return activeSceneId_; }

private:
    struct BackgroundLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> op;
        int framesLoading = 0;
    };
    bool Known(const std::string& name);
    void Apply(const std::string& name);

    World& world_;
    ObjectRegistry& objects_;
    DestroyQueue& destroys_;
    std::string activeSceneName_;
    int activeSceneId_ = 1;
    int nextSceneId_ = 2;
    std::vector<BackgroundLoad> background_;
    std::string requested_;
    bool hasRequest_ = false;
};

}  // namespace engine
