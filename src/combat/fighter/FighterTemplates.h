#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {
class GameObject;
class Resources;
}  // namespace engine

// The fighter templates ("CharacterInMatchOnline", "CharacterAIInMatchOnline", "CharacterInMatchOffline",
// "CharacterAIInMatchOffline", the training level's "CharacterInTraining"), the head element
// "CharacterUIGameplayElement", "CharacterEmoji", the fighter's effects, and the animator states of every
// skin model, read from the shipped "fighters" folder. The skin models get their states here, so this runs
// after CharacterModels::Register (it calls it first). A broken file logs its error and registers nothing.
// A fighter entry may name its bot brain ("brain"); the folder that owns the brain registers it by that
// name before the templates are built.
class FighterTemplates {
public:
    using AddBrain = std::function<void(engine::GameObject& fighter)>;
    static void RegisterBrain(const std::string& name, AddBrain add);

    static bool Register(engine::Resources& into);
    static bool Register(engine::Resources& into, const std::filesystem::path& file, std::string* error);
};
