#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class World;

// An object template: a named builder that makes a new object tree at the scene root and returns its root.
struct Template {
    std::string name;
    std::function<GameObject*(World&)> build;
};
using TemplatePtr = std::shared_ptr<const Template>;

// Builds the objects of a scene; they belong to the scene being loaded.
using SceneBuilder = std::function<void(World&)>;

// Named resources: templates, scenes, texts, clip lengths and sprite names. The process-wide catalogue is
// filled at start-up by the folders that own them; each world layers its own registrations over it.
class Resources {
public:
    explicit Resources(const Resources* fallback = nullptr) : fallback_(fallback) {}
    static Resources& Global();

    void RegisterTemplate(const std::string& name, std::function<GameObject*(World&)> build);
    TemplatePtr LoadTemplate(const std::string& name) const;

    void RegisterScene(const std::string& name, SceneBuilder build);
    const SceneBuilder* FindScene(const std::string& name) const;
    bool HasScene(const std::string& name) const { return FindScene(name) != nullptr; }
    void UnregisterScene(const std::string& name) { scenes_.erase(name); }

    void RegisterText(const std::string& name, std::string text) { texts_[name] = std::move(text); }
    std::optional<std::string> LoadText(const std::string& name) const;

    void RegisterClip(const std::string& name, float length) { clips_[name] = length; }
    std::optional<float> ClipLength(const std::string& name) const;

    void RegisterSprite(const std::string& name) { sprites_[name] = true; }
    bool HasSprite(const std::string& name) const;

    // Names of every resource (of any kind) under "folder/", sorted.
    std::vector<std::string> ListFolder(const std::string& folder) const;

private:
    void CollectNames(const std::string& prefix, std::vector<std::string>& out) const;
    const Resources* fallback_;
    std::map<std::string, TemplatePtr> templates_;
    std::map<std::string, SceneBuilder> scenes_;
    std::map<std::string, std::string> texts_;
    std::map<std::string, float> clips_;
    std::map<std::string, bool> sprites_;
};

}  // namespace engine
