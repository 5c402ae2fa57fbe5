/*
 * Stores named resources in one sorted map per kind and looks them up through layers. A lookup
 * tries its own map first and then asks the fallback, so a local entry hides one of the same name
 * below it. Registering writes only to the object it is called on.
 */
#include "platform/engine/Resources.h"

#include <algorithm>

namespace engine {

Resources& Resources::Global() {
    static Resources global;
    return global;
}

void Resources::RegisterTemplate(const std::string& name, std::function<GameObject*(World&)> build) {
    // Makes a new Template instead of changing the old one, so a holder of an earlier TemplatePtr
    // keeps what it loaded.
    templates_[name] = std::make_shared<Template>(Template{name, std::move(build)});
}

TemplatePtr Resources::LoadTemplate(const std::string& name) const {
    auto it = templates_.find(name);
    if (it != templates_.end()) return it->second;
    return fallback_ ? fallback_->LoadTemplate(name) : nullptr;
}

void Resources::RegisterScene(const std::string& name, SceneBuilder build) {
    scenes_[name] = std::move(build);
}

const SceneBuilder* Resources::FindScene(const std::string& name) const {
    auto it = scenes_.find(name);
    // The pointer leads into the map: adding other scenes leaves it valid, but unregistering this
    // one ends it.
    if (it != scenes_.end()) return &it->second;
    return fallback_ ? fallback_->FindScene(name) : nullptr;
}

std::optional<std::string> Resources::LoadText(const std::string& name) const {
    auto it = texts_.find(name);
    if (it != texts_.end()) return it->second;
    return fallback_ ? fallback_->LoadText(name) : std::nullopt;
}

std::optional<float> Resources::ClipLength(const std::string& name) const {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    return fallback_ ? fallback_->ClipLength(name) : std::nullopt;
}

bool Resources::HasSprite(const std::string& name) const {
    return sprites_.count(name) > 0 || (fallback_ && fallback_->HasSprite(name));
}

void Resources::CollectNames(const std::string& prefix, std::vector<std::string>& out) const {
    auto scan = [&](const auto& m) {
        // Names with the same prefix stand together in a sorted map, so the scan starts at the
        // first and stops at the first mismatch.
        for (auto it = m.lower_bound(prefix);
             it != m.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
            out.push_back(it->first);
    };
    scan(templates_);
    scan(texts_);
    scan(clips_);
    scan(sprites_);
    if (fallback_) fallback_->CollectNames(prefix, out);
}

std::vector<std::string> Resources::ListFolder(const std::string& folder) const {
    std::string prefix = folder;
    // The slash keeps "Icons" from matching "IconsOld/a". An empty folder stays empty and matches
    // every name scanned.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<std::string> out;
    CollectNames(prefix, out);
    // A name may come from several kinds or layers; unique drops only neighbouring repeats, so
    // sorting must come first.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace engine
