// Audio sources: the main clip, one-shots, mute, and cutting on disable.
#include "platform/engine/AudioSource.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

// These tests play short registered clips on one source and step the world by chosen frame lengths
// to see what is still playing. The main clip and the one-shots are tracked apart: Play restarts
// the one clip that is set, while each PlayOneShot adds a sound that runs beside the others. Both
// end by real time, and both are cut when the source is disabled or its object deactivated. What
// was played stays readable afterwards in playedClips and playLog.
class AudioSourceTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        world().resources().RegisterClip("Audio/Sounds/snd_click", 0.2f);
        world().resources().RegisterClip("Audio/Musics/msc_menu", 1.0f);
        source = world().CreateGameObject("Audio")->AddComponent<AudioSource>();
    }
    AudioClipPtr Clip(const std::string& path) { return AudioClip::Load(world(), path); }
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, ClipsLoadByPathWithTheirLength) {
    AudioClipPtr c = Clip("Audio/Musics/msc_menu");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name, "msc_menu");
    EXPECT_EQ(c->path, "Audio/Musics/msc_menu");
    EXPECT_FLOAT_EQ(c->length, 1.0f);
    // An unknown path gives a null clip, which the tests below pass on to PlayOneShot.
    EXPECT_FALSE(Clip("Audio/Musics/none"));
}

TEST_F(AudioSourceTest, AClipStopsAfterItsLengthInRealTimeUnlessItLoops) {
    source->set_clip(Clip("Audio/Musics/msc_menu"));
    world().time().timeScale = 0;  // audio does not follow game time
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Step(1, 0.6f);
    EXPECT_NEAR(source->time(), 0.6f, 1e-4f);
    // 0.6 + 0.6 = 1.2 s, past the clip's 1.0 s, so it has ended.
    Step(1, 0.6f);
    EXPECT_FALSE(source->isPlaying());

    source->set_loop(true);
    source->Play();
    Step(3, 0.6f);
    EXPECT_TRUE(source->isPlaying());
    // Three steps make 1.8 s, which wraps round the 1.0 s loop to 0.8.
    EXPECT_NEAR(source->time(), 0.8f, 1e-3f);
    source->set_mute(true);  // muting keeps it running
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // One entry for each Play call; looping round and muting add none.
    EXPECT_EQ(source->playedClips().size(), 2u);
}

TEST_F(AudioSourceTest, MissingClipsPlayNothingAndLog) {
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log().Contains("no clip to play"));
    source->PlayOneShot(Clip("Audio/Sounds/none"));
    EXPECT_TRUE(source->playLog().empty());
    EXPECT_TRUE(log().Contains("PlayOneShot without a clip"));
}

TEST_F(AudioSourceTest, OneShotsOverlapAndDisablingCutsThem) {
    auto click = Clip("Audio/Sounds/snd_click");
    source->set_volume(0.5f);
    source->PlayOneShot(click, 0.8f);
    source->set_mute(true);
    source->PlayOneShot(click);
    EXPECT_EQ(source->oneShotsPlaying(), 2);
    ASSERT_EQ(source->playLog().size(), 2u);
    EXPECT_FLOAT_EQ(source->playLog()[0].volumeScale, 0.8f);
    EXPECT_FLOAT_EQ(source->playLog()[0].sourceVolume, 0.5f);
    // Each entry keeps the state at the moment of its call: the first stays audible although the
    // source was muted right after it. The muted one still counts as playing.
    EXPECT_TRUE(source->playLog()[0].audible());
    EXPECT_FALSE(source->playLog()[1].audible());

    Step(1, 0.1f);
    EXPECT_EQ(source->oneShotsPlaying(), 2);
    source->set_enabled(false);
    source->set_enabled(true);
    EXPECT_EQ(source->oneShotsPlaying(), 0);
    source->PlayOneShot(click);  // a new one in the same frame plays
    EXPECT_EQ(source->oneShotsPlaying(), 1);
    // 0.25 s is longer than the click's 0.2 s.
    Step(1, 0.25f);
    EXPECT_EQ(source->oneShotsPlaying(), 0);

    // Deactivating the object stops the main clip too; a disabled source plays nothing.
    source->set_clip(Clip("Audio/Musics/msc_menu"));
    source->set_loop(true);
    source->Play();
    source->gameObject()->SetActive(false);
    source->gameObject()->SetActive(true);
    EXPECT_FALSE(source->isPlaying());
    source->set_enabled(false);
    source->PlayOneShot(click);
    // Two from the start and one after re-enabling; the call on the disabled source leaves no
    // entry.
    EXPECT_EQ(source->playLog().size(), 3u);
}

// A long session keeps a bounded record of its one-shots: always the newest ones, in the order played.
TEST_F(AudioSourceTest, TheOneShotRecordKeepsTheNewestOnesAndStaysBounded) {
    auto click = Clip("Audio/Sounds/snd_click");
    // Five times the kept count, so old entries must have been dropped along the way. The volume
    // scale serves as a serial number from 0 to played - 1.
    const int played = 5 * static_cast<int>(RecentLog<AudioSource::OneShot>::kKept);
    for (int i = 0; i < played; ++i) source->PlayOneShot(click, static_cast<float>(i));
    const auto& log = source->playLog();
    ASSERT_GE(log.size(), RecentLog<AudioSource::OneShot>::kKept);
    EXPECT_LE(log.size(), 2 * RecentLog<AudioSource::OneShot>::kKept);
    // The last entry must hold played - 1 and the first played - size, which proves that there are
    // no gaps and no reordering.
    for (std::size_t i = 0; i < log.size(); ++i)
        ASSERT_FLOAT_EQ(log[i].volumeScale, static_cast<float>(played - static_cast<int>(log.size() - i)));
    // No frame has passed, so no click has run out; the count of playing one-shots is bounded
    // along with the record.
    EXPECT_EQ(source->oneShotsPlaying(), static_cast<int>(log.size()));
}

}  // namespace
