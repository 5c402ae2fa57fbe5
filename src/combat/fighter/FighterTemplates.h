#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Resources;
}

// The fighter templates ("CharacterInMatchOnline", "CharacterAIInMatchOnline", "CharacterInMatchOffline",
// "CharacterAIInMatchOffline", the training level's "CharacterInTraining"), the head element
// "CharacterUIGameplayElement", "CharacterEmoji", the fighter's effects, and the animator states of every
// skin model, read from the shipped "fighters" folder. The skin models get their states here, so this runs
// after CharacterModels::Register (it calls it first). A broken file logs its error and registers nothing.
class FighterTemplates {
public:
    static bool Register(engine::Resources& into);
    static bool Register(engine::Resources& into, const std::filesystem::path& file, std::string* error);
};
