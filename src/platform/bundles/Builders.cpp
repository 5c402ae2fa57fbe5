/*
 * Keeps two process-wide maps from builder name to function, one for templates and one for scenes.
 */
#include "platform/bundles/Builders.h"

namespace bundles {

Builders& Builders::Global() {
    static Builders builders;
    return builders;
}

// Registering a name again replaces its builder.
void Builders::RegisterTemplateBuilder(const std::string& name, TemplateBuilder build) {
    templates_[name] = std::move(build);
}

void Builders::RegisterSceneBuilder(const std::string& name, SceneBuilder build) {
    scenes_[name] = std::move(build);
}

// The pointer leads into the map and stays valid while other names are registered, since map nodes
// do not move.
const Builders::TemplateBuilder* Builders::FindTemplateBuilder(const std::string& name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : &it->second;
}

const Builders::SceneBuilder* Builders::FindSceneBuilder(const std::string& name) const {
    auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : &it->second;
}

}  // namespace bundles
