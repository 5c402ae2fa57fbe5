// Every term the game asks for by name is in every shipped language: the tutorial overlays' ids, the map and
// mode names the loading screen and the setup dialogs show, and each term the code looks up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/localization/LanguageSource.h"
#include "shell/menu/TutorialDataController.h"

namespace {

// The terms the code looks up with a literal: GetTermTranslation("AlertDialog/Connect fail").
std::set<std::string> CodeTerms() {
    std::set<std::string> terms;
    const std::regex lookup(R"(GetTermTranslation\(\s*"([^"]+)\")");
    const std::filesystem::path src = std::filesystem::path(ARENA_SOURCE_DATA_DIR) / ".." / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        for (std::sregex_iterator it(s.begin(), s.end(), lookup), end; it != end; ++it) {
            const std::string term = (*it)[1];
            // A prefix the code completes ("Maps/" + a map's name) is checked through its completions.
            if (term.back() != '/') terms.insert(term);
        }
    }
    return terms;
}

TEST(TermCoverageTest, EveryTermTheGameAsksForIsInEveryLanguage) {
    std::set<std::string> terms = CodeTerms();
    ASSERT_FALSE(terms.empty());
    using TutorialID = TutorialDataController::TutorialID;
    for (int id = static_cast<int>(TutorialID::None) + 1;; ++id) {
        const std::string name = TutorialDataController::IDName(static_cast<TutorialID>(id));
        if (name.empty()) break;
        terms.insert(name);
    }
    for (const char* map : {"Random", "City", "Desert", "Forest"}) terms.insert(std::string("Maps/") + map);
    for (const char* mode : {"Random", "Free Killing", "Team Deathmatch"})
        terms.insert(std::string("Gamemodes/") + mode);

    const std::shared_ptr<const localization::LanguageSource> source =
        localization::LanguageSource::Default();
    ASSERT_TRUE(source->errors().empty()) << source->errors().front();
    ASSERT_GE(source->languages().size(), 2u);
    for (const localization::LanguageSource::Language& language : source->languages()) {
        std::string missing;
        for (const std::string& term : terms) {
            auto it = language.terms.find(term);
            if (it == language.terms.end() || it->second.empty()) missing += "\n  " + term;
        }
        EXPECT_TRUE(missing.empty()) << language.name << " lacks:" << missing;
    }
}

}  // namespace
