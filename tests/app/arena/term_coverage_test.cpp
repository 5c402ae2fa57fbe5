// Every term the game asks for by name is in every shipped language: the tutorial overlays' ids, the map and
// mode names the loading screen and the setup dialogs show, and each term the code looks up. Every screen
// template of the game, built in French, shows no English text and no raw key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/AppTestSupport.h"
#include "app/arena/ArenaApp.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/localization/LanguageSource.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/localization/LocalizedText.h"
#include "platform/ui/Text.h"
#include "progression/TutorialDataController.h"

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

// The texts the game writes in English in every language, as its design fixes them.
const std::set<std::string> kFixedEnglish{"GO!!!", "No Target Found!!!", "Energy Full!", "Good job!",
                                          "Finding Team...", "Guns", "Second Weapon", "Character",
                                          // the name a player's record has before it is read
                                          "Player 01"};

bool HasLetter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); });
}

std::string PathOf(const engine::GameObject* go, const engine::GameObject* root) {
    std::string path = go->name();
    for (const engine::Transform* t = go->transform()->parent(); t && go != root; t = t->parent()) {
        path = t->gameObject()->name() + "/" + path;
        if (t->gameObject() == root) break;
    }
    return path;
}

TEST(TermCoverageTest, EveryScreenTemplateBuiltInFrenchShowsNoEnglishAndNoRawKey) {
    apptest::TempFolder folder;
    arena::ArenaApp app(apptest::FastOptions(folder, 7));
    engine::World& world = app.world();
    engine::WorldScope scope(world);
    auto& language = localization::LocalizationManager::Of(world);
    ASSERT_TRUE(language.SetLanguage("Français"));
    const auto* english = language.source().Find("English");
    const auto* french = language.source().Find("Français");
    ASSERT_TRUE(english && french);
    std::set<std::string> frenchTexts;
    for (const auto& [term, text] : french->terms) frenchTexts.insert(text);

    int screens = 0;
    std::string inEnglish, rawKeys;
    std::set<std::string> englishTexts;
    for (const auto& [term, text] : english->terms) englishTexts.insert(text);
    // A text is left in English when its term (a template's own text is its term) is missing in French, or
    // when code wrote an English text of the tables that French words otherwise.
    const auto look = [&](const std::string& name, engine::GameObject* root) {
        const std::vector<ui::Text*> texts = root->GetComponentsInChildren<ui::Text>(true);
        screens += !texts.empty();
        for (const ui::Text* text : texts) {
            const auto* term = text->gameObject()->GetComponent<localization::LocalizedText>();
            const bool termed = term && !term->term().empty();
            const std::string shown = termed && french->terms.count(term->term())
                                          ? french->terms.at(term->term())
                                          : text->plainText();
            if (!HasLetter(shown) || kFixedEnglish.count(shown) || frenchTexts.count(shown)) continue;
            const std::string where =
                "\n  " + name + ": " + PathOf(text->gameObject(), root) + " \"" + shown + "\"";
            auto raw = english->terms.find(shown);
            if (raw != english->terms.end() && raw->second != shown)
                rawKeys += where;
            else if ((termed && term->term() == shown) || englishTexts.count(shown))
                inEnglish += where;
        }
    };
    // The scenes a player passes through, with what their screens build as they open; then every template
    // built on its own (never stepped: a template alone may need the rest of its scene to start).
    for (const char* scene : {"Login", "FirstSetCharacterInfo", "Menu"}) {
        world.LoadScene(scene);
        for (int frame = 0; frame < 3; ++frame) world.Step(1.0f / 30);
        for (engine::GameObject* root : world.rootObjects()) look(scene, root);
    }
    for (const std::string& name : engine::Resources::Global().ListFolder("")) {
        engine::TemplatePtr templ = world.LoadTemplate(name);
        if (!templ) continue;
        if (engine::GameObject* root = world.Instantiate(templ)) {
            look(name, root);
            world.Destroy(root);
        }
    }
    EXPECT_GT(screens, 20) << "the game's screen templates were not found";
    EXPECT_TRUE(inEnglish.empty()) << "shown in English:" << inEnglish;
    EXPECT_TRUE(rawKeys.empty()) << "shown as raw keys:" << rawKeys;
}

}  // namespace
