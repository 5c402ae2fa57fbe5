// Term tables per language, the current language, live switches and the components that follow them.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/localization/LanguageSwitch.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/localization/LocalizedText.h"
#include "platform/ui/Text.h"
#include "support/WorldTest.h"

using localization::LanguageSource;
using localization::LocalizationManager;

namespace {

// Gives the tests short access to the manager that belongs to the fixture's world, and builds
// language tables from JSON held in memory.
class LocalizationTest : public testsupport::WorldTest {
protected:
    LocalizationManager& lm() { return LocalizationManager::Of(world()); }
    // Each pair is a table name and its JSON. The name goes in twice: with .json added it is the
    // file name shown in errors, and bare it names the language when the JSON has no "name" of its
    // own. So Alpha stays "Alpha" below, while Beta becomes "Bêta".
    static std::shared_ptr<LanguageSource> Source(
        std::initializer_list<std::pair<const char*, const char*>> files) {
        auto s = std::make_shared<LanguageSource>();
        for (auto& [name, text] : files) s->AddLanguageText(text, std::string(name) + ".json", name);
        return s;
    }
};

TEST_F(LocalizationTest, ShippedTablesHaveEveryTermInEveryLanguage) {
    auto shipped = LanguageSource::Default();
    EXPECT_TRUE(shipped->errors().empty());
    // Asserted rather than expected, because front() on an empty list would be undefined.
    ASSERT_GE(shipped->languages().size(), 2u);
    const auto& english = shipped->languages().front();
    EXPECT_EQ(english.name, "English");
    EXPECT_EQ(english.code, "en");
    // at() throws for a missing term, so absence fails the test just as an empty text does.
    for (const char* term : {"Loading", "AlertDialog/Connect fail", "AlertDialog/Connect fail content"})
        EXPECT_FALSE(english.terms.at(term).empty()) << term;
    // English is the yardstick: its terms must exist in each table, while extra terms elsewhere
    // are not looked at.
    for (const auto& other : shipped->languages())
        for (const auto& [term, text] : english.terms)
            EXPECT_TRUE(other.terms.count(term)) << other.name << ": " << term;
}

TEST_F(LocalizationTest, LookupSwitchAndMissingTerms) {
    EXPECT_EQ(lm().CurrentLanguage(), "English");  // the device says English
    EXPECT_EQ(lm().CurrentLanguageCode(), "en");
    EXPECT_EQ(lm().GetTranslation("AlertDialog/Connect fail"), "Connection failed");
    EXPECT_EQ(lm().GetTranslation("No/Such term"), "");
    // The static lookup is given neither a world nor a manager, yet must answer a missing term
    // with the same empty text.
    EXPECT_EQ(LocalizationManager::GetTermTranslation("No/Such term"), "");

    int changes = 0;
    // Of the three SetLanguage calls that follow, the first alone changes the language. The second
    // names the current one and returns true, the third names an unknown one and returns false, so
    // the count ends at 1.
    lm().onLanguageChanged.Add([&] { ++changes; });
    EXPECT_TRUE(lm().SetLanguage("Français"));
    EXPECT_EQ(lm().CurrentLanguageCode(), "fr");
    // The literal is split because a hex escape takes in all hex digits that follow it, and the c
    // of "chec" is one.
    EXPECT_EQ(lm().GetTranslation("AlertDialog/Connect fail"),
              "\xC3\x89"
              "chec de la connexion");
    EXPECT_TRUE(lm().SetLanguage("Français"));  // already current: no event
    EXPECT_FALSE(lm().SetLanguage("Klingon"));
    EXPECT_EQ(lm().CurrentLanguage(), "Français");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(lm().GetLanguageCode("Klingon"), "");

    // The choice is remembered for the next start of the device.
    engine::WorldSettings s;
    s.dataDir = world().dataDir();
    // The choice has to be on disk before the second world starts, since the two share nothing
    // here but the data folder.
    world().prefs().Save();
    engine::World next(s);
    EXPECT_EQ(LocalizationManager::Of(next).CurrentLanguage(), "Français");
}

TEST_F(LocalizationTest, StartLanguageFollowsTheDeviceAndBadFilesAreReportedNotFatal) {
    // Two tables are usable and three errors arise: Beta loses its term "Bad" but is kept, Broken
    // is cut off in the middle, and Shapeless is valid JSON that is not an object.
    auto src = Source({{"Alpha", R"({"code":"a","terms":{"Hi":"Ahoy"}})"},
                       {"Beta", R"({"code":"b","name":"Bêta","terms":{"Hi":"Salut","Bad":7}})"},
                       {"Broken", R"({"code":"x","terms":)"},
                       {"Shapeless", R"(["not", "an", "object"])"}});
    EXPECT_EQ(src->languages().size(), 2u);
    ASSERT_EQ(src->errors().size(), 3u);
    EXPECT_NE(src->errors()[0].find("term \"Bad\" is not a text"), std::string::npos);
    EXPECT_NE(src->errors()[1].find("Broken.json: not valid JSON"), std::string::npos);

    // The device's language is set before UseSource, because that call picks the start language.
    world().device().systemLanguage = "Bêta";
    lm().UseSource(src);  // English is not in these tables: the device's language is taken
    EXPECT_EQ(lm().CurrentLanguage(), "Bêta");
    EXPECT_EQ(lm().GetTranslation("Hi"), "Salut");
    EXPECT_EQ(lm().GetAllLanguages(), (std::vector<std::string>{"Alpha", "Bêta"}));
    EXPECT_TRUE(log().Contains("Localization: Shapeless.json"));

    // A folder that does not exist gives a source without languages, not a null pointer. Using it
    // leaves the current language empty, and lookups then return an empty text.
    auto missing = LanguageSource::LoadFolder(world().dataDir() / "nowhere");
    EXPECT_TRUE(missing->languages().empty());
    lm().UseSource(missing);
    EXPECT_EQ(lm().CurrentLanguage(), "");
    EXPECT_EQ(lm().GetTranslation("Hi"), "");
}

TEST_F(LocalizationTest, LocalizedTextFollowsLiveSwitchesAndLanguageSwitchAppliesItsLanguage) {
    engine::GameObject* go = world().CreateGameObject("Title");
    auto* text = go->AddComponent<ui::Text>();
    text->set_text("fallback");
    auto* loc = go->AddComponent<localization::LocalizedText>();
    // Setting the term translates at once, replacing "fallback" without waiting for a language
    // change.
    loc->set_term("Loading");
    EXPECT_EQ(text->text(), "Loading...");

    auto* row = world().CreateGameObject("Row")->AddComponent<localization::LanguageSwitch>();
    row->language = "Français";
    // The row and the title are separate objects; the title changes because the row switches the
    // manager's language.
    EXPECT_TRUE(row->ApplyLanguage());
    EXPECT_EQ(text->text(), "Chargement...");

    // Disabled, it no longer follows; a term without a translation keeps the text.
    go->SetActive(false);
    lm().SetLanguage("English");
    EXPECT_EQ(text->text(), "Chargement...");
    // Switching the object on catches up with the change it missed while inactive.
    go->SetActive(true);
    EXPECT_EQ(text->text(), "Loading...");
    loc->set_term("No/Such term");
    EXPECT_EQ(text->text(), "Loading...");
}

TEST_F(LocalizationTest, ATemplatesOwnTextIsTranslatedUntilCodeWritesAnother) {
    engine::GameObject* go = world().CreateGameObject("Button");
    auto* text = go->AddComponent<ui::Text>();
    text->set_text("Agree");
    // The component is given the words themselves here, not a term path such as
    // "AlertDialog/Connect fail".
    go->AddComponent<localization::LocalizedText>()->set_literal("Agree");
    auto* other = world().CreateGameObject("Other")->AddComponent<ui::Text>();
    other->set_text("No such term here");
    other->gameObject()->AddComponent<localization::LocalizedText>()->set_literal("No such term here");
    EXPECT_EQ(text->text(), "Agree");

    ASSERT_TRUE(lm().SetLanguage("Français"));
    EXPECT_EQ(text->text(), "Accepter");
    EXPECT_EQ(other->text(), "No such term here");  // no translation: the text itself
    ASSERT_TRUE(lm().SetLanguage("English"));
    EXPECT_EQ(text->text(), "Agree");

    // Written by code: that text stays, through language changes and enables.
    text->set_text("Agreed on 1 May");
    // French has "Accepter" for the literal, so this switch would show it if the component still
    // ruled the text. The off and on covers the refresh that enabling does.
    ASSERT_TRUE(lm().SetLanguage("Français"));
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(text->text(), "Agreed on 1 May");
}

}  // namespace

namespace {

// The shipped French table is named in French: a French device still starts in it, unless the player chose.
TEST_F(LocalizationTest, AFrenchDeviceStartsInTheShippedFrenchTableUnlessAnotherLanguageWasChosen) {
    // An empty chosen stands for a player who has not picked a language.
    struct Case {
        const char* system;
        const char* chosen;
        const char* expected;
    };
    // French is matched to "Français" though the names differ, a stored English wins over the
    // French device, and German and Italian end in English.
    for (const Case c :
         {Case{"French", "", "Français"}, Case{"French", "English", "English"},
          Case{"English", "", "English"}, Case{"German", "", "English"}, Case{"Italian", "", "English"}}) {
        SCOPED_TRACE(std::string(c.system) + " chosen \"" + c.chosen + "\"");
        world().device().systemLanguage = c.system;
        world().prefs().SetString("localization.language", c.chosen);
        // The empty source clears the current language first, so each round picks its start
        // language afresh instead of starting from the previous round's.
        lm().UseSource(std::make_shared<LanguageSource>());
        lm().UseSource(LanguageSource::Default());
        EXPECT_EQ(lm().CurrentLanguage(), c.expected);
    }
}

}  // namespace
