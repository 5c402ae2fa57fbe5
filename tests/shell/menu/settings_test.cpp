/*
 * Exercises the settings dialog and what it leads to: sound and music switches, language choice,
 * logout, account linking and the rating prompt. SetUp opens a menu with its tutorials done, and
 * the helpers open the settings first and the language list from there. A language is applied as
 * soon as its row is clicked; closing the list takes it back, while OK keeps it and rebuilds the
 * menu if it has really changed. The number of menu openings, 1 after SetUp, shows whether such a
 * rebuild took place.
 */
#include <gtest/gtest.h>

#include "MenuTest.h"
#include "core/framework/AudioController.h"
#include "core/framework/Master.h"
#include "core/framework/Save.h"
#include "core/ui/LoadingAlertDialog.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/social/SocialNetwork.h"
#include "progression/StatsDataController.h"
#include "shell/menu/LanguageItem.h"
#include "shell/menu/LanguageSelectionDialog.h"
#include "shell/menu/RateGameDialog.h"
#include "shell/menu/SettingsDialog.h"

namespace {

using localization::LocalizationManager;
using menutest::MenuTest;

class SettingsTest : public MenuTest {
protected:
    void SetUp() override {
        // An empty scene under this name gives Logout somewhere to go.
        engine::Resources::Global().RegisterScene("Login", [](engine::World&) {});
        Returning({{"TutorialData", AllMenuTutorialsDone()}});
        OpenMenu();
        RunFor(0.6f);
    }
    SettingsDialog* OpenSettings() {
        menu()->ShowSettingsDialog();
        Step();
        return world().FindObjectOfType<SettingsDialog>();
    }
    LanguageSelectionDialog* OpenLanguages(SettingsDialog* settings) {
        settings->LanguageSelect();
        Step(2);
        return world().FindObjectOfType<LanguageSelectionDialog>();
    }
    // Finds a row by the name it displays; null when the list has no such language or is not open.
    LanguageItem* Row(const std::string& language) {
        for (LanguageItem* row : world().FindObjectsOfType<LanguageItem>())
            if (row->languageName == language) return row;
        return nullptr;
    }
    static std::string Current() { return LocalizationManager::Current().CurrentLanguage(); }
};

TEST_F(SettingsTest, SoundAndMusicSwitchAndTheirIconsFollow) {
    SettingsDialog* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    AudioController* audio = AudioController::Instance();
    // The starting state is read and not assumed, and the checks that follow are stated relative
    // to it.
    const bool soundOn = audio->isSoundOn;
    EXPECT_EQ(Active(settings->assignObjects.soundOnIcon), soundOn);
    EXPECT_EQ(Active(settings->assignObjects.soundOffIcon), !soundOn);
    settings->ToggleSound();
    EXPECT_EQ(audio->isSoundOn, !soundOn);
    EXPECT_EQ(Active(settings->assignObjects.soundOnIcon), !soundOn);
    // The default of -1 tells a key that was not saved from a stored 0. Sound that was on must now
    // be saved as 0.
    EXPECT_EQ(Save::GetInt("isSoundOn", -1), soundOn ? 0 : 1);

    const bool musicOn = audio->isBackgroundMusicOn;
    settings->ToggleMusic();
    EXPECT_EQ(audio->isBackgroundMusicOn, !musicOn);
    EXPECT_EQ(Active(settings->assignObjects.musicOffIcon), musicOn);
    EXPECT_EQ(Text(settings->assignObjects.currentLanguage), "English");
}

TEST_F(SettingsTest, ALanguagePickedAndClosedGoesBackAndTheSameLanguageOnlyCloses) {
    LanguageSelectionDialog* languages = OpenLanguages(OpenSettings());
    ASSERT_NE(languages, nullptr);
    ASSERT_NE(Row("Français"), nullptr);
    Row("Français")->OnClick();
    EXPECT_EQ(Current(), "Français");
    // Exactly one tick: the row of the current language.
    EXPECT_TRUE(Active(Row("Français")->assignObjects.tickIcon));
    EXPECT_FALSE(Active(Row("English")->assignObjects.tickIcon));
    languages->CloseThis();
    // The click had already switched the language, so closing without OK has to restore the one in
    // use before.
    EXPECT_EQ(Current(), "English");

    // The settings dialog is still open beneath the closed list, so the list can be opened from it
    // again.
    languages = OpenLanguages(world().FindObjectOfType<SettingsDialog>());
    Row("Français")->OnClick();
    // Going away and back leaves no change by the time OK is pressed.
    Row("English")->OnClick();
    languages->OKButtonOnClick();
    // Gives a rebuild time to happen, so that a count still at 1 means there was none.
    RunFor(1.0f);
    EXPECT_EQ(StatsDataController::OpenMenuTimes(), 1);
}

TEST_F(SettingsTest, ANewLanguageBuildsTheMenuAgain) {
    LanguageSelectionDialog* languages = OpenLanguages(OpenSettings());
    Row("Français")->OnClick();
    languages->OKButtonOnClick();
    // SetUp accounts for the first opening; a count of 2 means the menu has been built again.
    ASSERT_TRUE(RunUntil([] { return StatsDataController::OpenMenuTimes() == 2; }, 300));
    EXPECT_EQ(Current(), "Français");
    EXPECT_NE(menu(), nullptr);
    // The dialog belonged to the scene that was replaced, so it must not survive into the new
    // menu.
    EXPECT_EQ(world().FindObjectOfType<SettingsDialog>(), nullptr);
}

TEST_F(SettingsTest, LogoutWaitsASecondThenGoesBackToLoginAfresh) {
    SettingsDialog* settings = OpenSettings();
    // Set to 1 first, so the 0 found after the logout can only come from the logout.
    Save::SetInt("isLoggedInBefore", 1);
    settings->Logout();
    Step();
    auto* alert = world().FindObjectOfType<LoadingAlertDialog>();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->isShowing);
    // The scene is still the menu after 0.9 seconds and has changed by 1.1, which encloses the
    // one-second wait.
    RunFor(0.9f);
    EXPECT_EQ(world().activeSceneName(), "Menu");
    RunFor(0.2f);
    EXPECT_EQ(world().activeSceneName(), "Login");
    EXPECT_EQ(world().prefs().GetInt("isLoggedInBefore", -1), 0);
    // The Master object has to go as well, so that its state does not pass into the next login.
    EXPECT_EQ(Master::Find(), nullptr);
    EXPECT_FALSE(world().Module<social::SocialNetwork>().IsLoggedIn());
}

TEST_F(SettingsTest, ALinkedAccountIsNotLinkedAgainAndTheRatingPromptIsAnsweredOnce) {
    SettingsDialog* settings = OpenSettings();
    // The link is set by hand, so SetFacebook is called to bring the two buttons in line with it.
    BackendManager::Instance()->isConnectedFacebook = true;
    settings->SetFacebook();
    EXPECT_TRUE(Active(settings->assignObjects.facebookConnectedButton));
    EXPECT_FALSE(Active(settings->assignObjects.facebookNotConnectButton));
    const size_t before = requests().size();
    settings->FacebookButton();
    // Leaves time for a late request, so an unchanged count means that none was sent.
    RunFor(1.0f);
    EXPECT_EQ(requests().size(), before);

    DialogController::Show("RateGameDialog");
    Step();
    world().FindObjectOfType<RateGameDialog>()->RateButtonOnClick();
    // This is the key that keeps CheckRating from prompting again.
    EXPECT_EQ(Save::GetInt("RatedGame", 0), 1);
    EXPECT_EQ(world().openedUrls().back(), Master::Instance()->gameInfo.linkGooglePlay);
}

}  // namespace

namespace {

// Each switch's state word agrees with its setting: "la musique" is feminine, "le son" masculine.
TEST_F(SettingsTest, TheOnAndOffWordsAgreeWithTheirSettingInEachLanguage) {
    SettingsDialog* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    struct Case {
        const char* language;
        const char *musicOn, *musicOff, *soundOn, *soundOff;
    };
    for (const Case c : {Case{"Français", "Activée", "Désactivée", "Activé", "Désactivé"},
                         Case{"English", "On", "Off", "On", "Off"}}) {
        SCOPED_TRACE(c.language);
        // The language changes while the dialog is open, so its words must follow without
        // reopening it.
        ASSERT_TRUE(LocalizationManager::Current().SetLanguage(c.language));
        Step();
        // The word shown, whichever state each switch is in; then the other one.
        const auto said = [](const engine::Ref<engine::GameObject>& on,
                             const engine::Ref<engine::GameObject>& off) {
            const engine::Ref<engine::GameObject>& shown = on->activeInHierarchy() ? on : off;
            return std::string(on->activeInHierarchy() ? "on " : "off ") +
                   shown->GetComponent<ui::Text>()->text();
        };
        const auto& a = settings->assignObjects;
        // Two rounds cover both states whatever the switches start with, and the second toggle
        // puts them back for the next language.
        for (int flip = 0; flip < 2; ++flip) {
            const bool musicOn = a.musicOnIcon->activeInHierarchy(),
                       soundOn = a.soundOnIcon->activeInHierarchy();
            EXPECT_EQ(said(a.musicOnIcon, a.musicOffIcon),
                      std::string(musicOn ? "on " : "off ") + (musicOn ? c.musicOn : c.musicOff));
            EXPECT_EQ(said(a.soundOnIcon, a.soundOffIcon),
                      std::string(soundOn ? "on " : "off ") + (soundOn ? c.soundOn : c.soundOff));
            settings->ToggleMusic();
            settings->ToggleSound();
        }
    }
}

}  // namespace
