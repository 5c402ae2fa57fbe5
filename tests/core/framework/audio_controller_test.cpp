// The audio controller: music and sounds by name, and the two switches kept in preferences.
#include "core/framework/AudioController.h"

#include <gtest/gtest.h>

#include <atomic>

#include "core/framework/Save.h"
#include "platform/engine/ResourceFiles.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class AudioControllerTest : public testsupport::WorldTest {
protected:
    // Loads the default resource folder before each test, so that clips can be found by name.
    void SetUp() override { LoadResourceFolder(world().resources(), DefaultResourceFolder()); }
    AudioController* audio() { return AudioController::Instance(); }
    // Music and one-shot sounds have a source each, which lets one be muted while the other stays
    // audible.
    AudioSource* music() { return audio()->audioSource_Background.get(); }
    AudioSource* sounds() { return audio()->audioSource_OneShot.get(); }
    // What the preferences file holds now.
    int Stored(const std::string& key) { return Preferences(world().prefs().file()).GetInt(key, -1); }
};

TEST_F(AudioControllerTest, FirstStartHasBothSwitchesOnAndTwoSources) {
    AudioController* a = audio();
    EXPECT_TRUE(a->isSoundOn);
    EXPECT_TRUE(a->isBackgroundMusicOn);
    EXPECT_EQ(a->gameObject()->sceneId(), kPersistentScene);
    EXPECT_EQ(a->gameObject()->GetComponents<AudioSource>().size(), 2u);
    EXPECT_NE(music(), sounds());
    EXPECT_FALSE(music()->mute());
    EXPECT_FALSE(sounds()->mute());
}

TEST_F(AudioControllerTest, TogglesAreStoredAndFlushedAtOnce) {
    audio()->ToggleSound();
    EXPECT_FALSE(audio()->isSoundOn);
    EXPECT_TRUE(sounds()->mute());
    // Stored opens the preferences file afresh, so this passes only if the toggle has already
    // written it. A missing key would give -1, which keeps it apart from a stored 0.
    EXPECT_EQ(Stored("isSoundOn"), 0);
    audio()->ToggleSound();
    EXPECT_TRUE(audio()->isSoundOn);
    EXPECT_EQ(Stored("isSoundOn"), 1);

    audio()->ToggleBackgroundMusic();
    EXPECT_TRUE(music()->mute());
    EXPECT_FALSE(sounds()->mute());
    EXPECT_EQ(Stored("isBackgroundMusicOn"), 0);

    // Not saved: muted now, the stored switch unchanged.
    audio()->TurnOffSound(false);
    EXPECT_TRUE(sounds()->mute());
    EXPECT_EQ(Stored("isSoundOn"), 1);
}

// Uses no fixture, because it needs two worlds one after the other on the same data folder.
TEST(AudioControllerStartTest, SwitchesSurviveARestartAndOnlyOneMeansOn) {
    // The process id and this counter together keep the folder name apart between parallel
    // processes and repeated runs in one process.
    static std::atomic<int> n{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("arena-audio-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    WorldSettings s;
    s.dataDir = dir;
    {
        testsupport::TestWorld tw(s);
        WorldScope scope(tw.world());
        AudioController::Instance()->TurnOffBackgroundMusic(true);
        // With false the sound is muted without storing the switch, so the value the second world
        // finds is the 2 written next.
        AudioController::Instance()->TurnOffSound(false);
        Save::SetInt("isSoundOn", 2);
    }
    {
        testsupport::TestWorld tw(s);
        WorldScope scope(tw.world());
        EXPECT_FALSE(AudioController::Instance()->isBackgroundMusicOn);
        EXPECT_FALSE(AudioController::Instance()->isSoundOn);  // 2 reads as off
        EXPECT_TRUE(AudioController::Instance()->audioSource_Background->mute());
        // With the keys gone, reads return the caller's default: 7 here, not 0 or the earlier
        // stored value.
        Save::DeleteAll();
        EXPECT_EQ(Save::GetInt("isBackgroundMusicOn", 7), 7);
        EXPECT_EQ(Save::GetString("missing", "dflt"), "dflt");
        Save::SetString("name", "x");
        EXPECT_EQ(Save::GetString("name", ""), "x");
    }
    // Comes after the inner blocks, when both worlds using the folder have been closed.
    std::filesystem::remove_all(dir);
}

TEST_F(AudioControllerTest, MusicRestartsOnlyForAnotherTrackOrWhenAsked) {
    audio()->PlayBackgroundMusic("msc_menu", 0.7f, false);
    ASSERT_TRUE(music()->isPlaying());
    EXPECT_EQ(music()->clip()->path, "Audio/Musics/msc_menu");
    EXPECT_TRUE(music()->loop());
    EXPECT_FLOAT_EQ(music()->volume(), 0.7f);
    Step(10, 0.1f);
    // The same track is playing and no restart is asked for, so the whole call is ignored, volume
    // included: it stays 0.7, and the position runs on to 10 x 0.1 = 1.0 s.
    audio()->PlayBackgroundMusic("msc_menu", 0.3f, false);
    EXPECT_FLOAT_EQ(music()->volume(), 0.7f);
    EXPECT_NEAR(music()->time(), 1.0f, 1e-3f);

    // The last argument forces a restart, which also brings in the new volume.
    audio()->PlayBackgroundMusic("msc_menu", 0.3f, true);
    EXPECT_FLOAT_EQ(music()->volume(), 0.3f);
    EXPECT_FLOAT_EQ(music()->time(), 0.0f);

    Step(10, 0.1f);
    // Another track starts from the beginning even without the restart flag; a volume of -1 comes
    // out as 1.0.
    audio()->PlayBackgroundMusic("bg_gameplay_halloween", -1, false);
    EXPECT_EQ(music()->clip()->name, "bg_gameplay_halloween");
    EXPECT_FLOAT_EQ(music()->volume(), 1.0f);
    EXPECT_FLOAT_EQ(music()->time(), 0.0f);

    // Switched off, the music goes on silently.
    audio()->TurnOffBackgroundMusic(false);
    Step(5, 0.1f);
    EXPECT_TRUE(music()->isPlaying());
    audio()->TurnOnBackgroundMusic(false);
    // The 5 x 0.1 s spent muted count as played, so the music resumes at 0.5 s rather than from
    // the start.
    EXPECT_NEAR(music()->time(), 0.5f, 1e-3f);

    audio()->StopBackgroundMusic();
    EXPECT_FALSE(music()->isPlaying());
    audio()->PlayBackgroundMusic("no_such_track", -1, false);
    // An unknown name does not leave the previous track in place: the clip is emptied and nothing
    // plays.
    EXPECT_FALSE(music()->clip());
    EXPECT_FALSE(music()->isPlaying());
}

TEST_F(AudioControllerTest, SoundsOverlapUseTheControllerVolumeAndStopSoundCutsThem) {
    audio()->PlaySound("snd_click", -1, true);
    audio()->PlaySound("snd_buy", 0.4f, true);
    // With the last argument false the name is taken as a full resource path; with true, as above,
    // the default sound folder is put in front.
    audio()->PlaySound("Audio/Sounds/snd_pop", 1, false);
    // Emptied here so that the check below covers just the two sounds that cannot be found.
    log().Clear();
    audio()->PlaySound("snd_missing", 1, true);  // skipped silently
    audio()->PlaySound("snd_click", 1, false);   // no default path: not found
    EXPECT_TRUE(log().lines().empty());
    // Three sounds were found and two were not; the latter leave no entry. The first entry also
    // shows that a volume of -1 plays at 1.0.
    ASSERT_EQ(sounds()->playLog().size(), 3u);
    EXPECT_FLOAT_EQ(sounds()->playLog()[0].volumeScale, 1.0f);
    EXPECT_FLOAT_EQ(sounds()->playLog()[1].volumeScale, 0.4f);
    EXPECT_EQ(sounds()->playLog()[2].clip, "Audio/Sounds/snd_pop");
    EXPECT_EQ(sounds()->oneShotsPlaying(), 3);

    audio()->StopSound();
    EXPECT_EQ(sounds()->oneShotsPlaying(), 0);
    // Stopping cuts the running sounds but leaves the source enabled for later ones.
    EXPECT_TRUE(sounds()->enabled());

    audio()->TurnOffSound(false);
    audio()->PlaySound("snd_click");
    EXPECT_FALSE(sounds()->playLog().back().audible());  // plays, silently
}

TEST_F(AudioControllerTest, AnObjectWithSourcesKeepsThemInOrder) {
    GameObject* go = world().CreateGameObject("Audio");
    // The object is inactive while it is put together, so the controller first becomes active with
    // both sources already present.
    go->SetActive(false);
    auto* a = go->AddComponent<AudioSource>();
    auto* b = go->AddComponent<AudioSource>();
    auto* ctl = go->AddComponent<AudioController>();
    go->SetActive(true);
    // The order of adding decides the roles: the first source plays music, the second the one-shot
    // sounds. The controller adds none of its own, so the count stays at two.
    EXPECT_EQ(ctl->audioSource_Background.get(), a);
    EXPECT_EQ(ctl->audioSource_OneShot.get(), b);
    EXPECT_EQ(go->GetComponents<AudioSource>().size(), 2u);
    EXPECT_EQ(AudioController::Instance(), ctl);
}

}  // namespace
