/*
 * Runs SoundManager over a silent audio device whose clock is the engine's, so tracks and effects
 * end at predictable frames without real sound. A test creates the manager, calls Init when it
 * needs music, then steps frames; a clip asked for in one frame is ready in the next. The on/off
 * switches are static and outlive a manager, so the fixture resets them along with the stored
 * preferences. The fixture also notes the track index at each announced music change, and most
 * music tests read their story from that list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "audio/SoundFX.h"
#include "audio/SoundManager.h"
#include "engine/Connection.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/platform/NullAudioDevice.h"
#include "engine/platform/TestWav.h"

using engine::Preferences;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A manager in an engine of its own, over the silent device on the engine's real-time clock,
// with two short tracks and one effect.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        res_.Write("music.json", R"({"music":[{"name":"one","title":{"en":"One","ru":"Один"}},{"name":"two"}]})");
        res_.Write("Music/one.wav", testwav::Wav(1.0));
        res_.Write("Music/two.wav", testwav::Wav(0.5));
        res_.Write("Sound/tap.wav", testwav::Wav(0.1));
        // Comes before the switches are set below, as a changed switch is written to the current
        // preferences.
        Preferences::SetCurrent(Preferences::OpenInMemory());
        // Unscaled time keeps clips running when the time scale is 0, which the paused-game test
        // relies on.
        engine::AudioDevice::SetCurrent(
            std::make_shared<engine::NullAudioDevice>([this] { return engine_.time().unscaledTime; }));
        // The switches are static for the run: start every test from "on" and nothing stored.
        SoundManager::SetMusicEnabled(true);
        SoundManager::SetSoundEnabled(true);
        // Has to follow the two setters: if the previous test ended with a switch off, turning it
        // on stores "On", and that entry would otherwise stay.
        Preferences::Current().DeleteAll();
        // Announcements are recorded, not distinct tracks, so resuming the same track adds its
        // index a second time.
        trackChanges_.Add(SoundManager::OnMusicChange.Add([this] {
            changes_.push_back(SoundManager::currentMusicIndex());
        }));
    }
    void TearDown() override {
        // Some tests install a sink that refers to their local counters. Those are gone once the
        // test body returns, so the sink must not outlive it.
        engine::Log::SetSink(nullptr);
        engine::AudioDevice::SetCurrent(nullptr);
    }

    SoundManager* Create() { return engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>(); }
    void Frames(int n) { engine_.RunFrames(n, kFrame); }
    // Rounds to the nearest frame, because a plain cast could drop one: 0.3 s should be 18 frames
    // even if the division gives 17.99.
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }

    testwav::TempResources res_;
    engine::Engine engine_;
    engine::ConnectionGroup trackChanges_;
    std::vector<int> changes_;
};

TEST_F(SoundManagerTest, SwitchesAreReadFromThePreferencesAtCreation) {
    const struct {
        const char* stored;  // nullptr: absent
        bool on;
    } cases[] = {{nullptr, true}, {"On", true}, {"Off", false}, {"off", false}, {"", false}, {"1", false}};
    // Each value is tried under one key at a time while the other key stays absent, which shows
    // that the two switches are read independently.
    for (auto c : cases) {
        for (const char* key : {SoundManager::MUSIC_VAR_NAME, SoundManager::SOUND_VAR_NAME}) {
            // The switches go back on before the store is cleared, so an "Off" from the previous
            // round cannot pass for the value read in this one.
            SoundManager::SetMusicEnabled(true);
            SoundManager::SetSoundEnabled(true);
            Preferences::Current().DeleteAll();
            if (c.stored) Preferences::Current().SetString(key, c.stored);
            auto* manager = Create();
            const bool music = std::string(key) == SoundManager::MUSIC_VAR_NAME;
            EXPECT_EQ(music ? SoundManager::musicEnabled() : SoundManager::soundEnabled(), c.on)
                << key << "=" << (c.stored ? c.stored : "(absent)");
            EXPECT_TRUE(music ? SoundManager::soundEnabled() : SoundManager::musicEnabled());
            engine::GameObject::Destroy(manager->gameObject());
            // Destroy alone leaves the object until the flush. Flushing here means the next round
            // creates its manager with no old one around.
            engine_.FlushDestroyed();
        }
    }
    EXPECT_EQ(SoundManager::instance(), nullptr);
}

// Starting from both on, music goes off, off again and on, which makes two changes; sound is set
// to on and then off, which makes one.
TEST_F(SoundManagerTest, SettingASwitchStoresItAndAnnouncesOnlyChanges) {
    Create();
    int musicEvents = 0, soundEvents = 0;
    engine::ScopedConnection m = SoundManager::OnMusicEnabledChange.Add([&] { ++musicEvents; });
    engine::ScopedConnection s = SoundManager::OnSoundEnabledChange.Add([&] { ++soundEvents; });
    SoundManager::SetSoundEnabled(true);  // unchanged: nothing stored, nothing said
    EXPECT_FALSE(Preferences::Current().HasKey("Sound"));
    SoundManager::SetSoundEnabled(false);
    SoundManager::SetMusicEnabled(false);
    SoundManager::SetMusicEnabled(false);
    EXPECT_EQ(Preferences::Current().GetString("Sound"), "Off");
    EXPECT_EQ(Preferences::Current().GetString("Music"), "Off");
    SoundManager::SetMusicEnabled(true);
    EXPECT_EQ(Preferences::Current().GetString("Music"), "On");
    EXPECT_EQ(musicEvents, 2);
    EXPECT_EQ(soundEvents, 1);
}

TEST_F(SoundManagerTest, InitReadsTheListAndPlaysTheFirstTrackAfterItsLoad) {
    auto* manager = Create();
    SoundManager::Init();
    ASSERT_EQ(SoundManager::musicInfos().size(), 2u);
    // num counts from 1, while the index reported on a track change counts from 0.
    EXPECT_EQ(SoundManager::musicInfos()[0].num, 1);
    EXPECT_EQ(SoundManager::musicInfos()[1].name, "two");
    EXPECT_EQ(SoundManager::musicInfos()[0].title.Get("ru"), "Один");
    // Init only starts the load, so nothing plays until a frame has passed.
    EXPECT_TRUE(manager->loading());
    EXPECT_FALSE(manager->musicAudioSource().isPlaying());
    Frames(1);
    EXPECT_FALSE(manager->loading());
    EXPECT_TRUE(manager->musicAudioSource().isPlaying());
    EXPECT_EQ(manager->musicClip().path(), "Music/one");
    // The source plays at full volume although the manager's own fade level, checked next, is
    // still 0. The two meet only once a fade runs.
    EXPECT_EQ(manager->musicAudioSource().volume(), 1.0f);
    EXPECT_EQ(manager->volume(), 0.0f);  // the fade level is left alone by a load
    EXPECT_EQ(changes_, std::vector<int>{0});
}

TEST_F(SoundManagerTest, MusicOffAtLaunchLoadsNothingUntilSwitchedOn) {
    // Must be stored before Create, since the manager reads its switches when it is created.
    Preferences::Current().SetString("Music", "Off");
    auto* manager = Create();
    SoundManager::Init();
    Seconds(2.0f);
    EXPECT_FALSE(manager->loading());
    EXPECT_FALSE(manager->musicClip());
    EXPECT_FALSE(manager->musicAudioSource().isPlaying());
    // Switching on starts the load that Init left out, and one frame later the first track plays.
    SoundManager::SetMusicEnabled(true);
    Frames(1);
    EXPECT_EQ(manager->musicClip().path(), "Music/one");
    EXPECT_TRUE(manager->musicAudioSource().isPlaying());
}

TEST_F(SoundManagerTest, OffAndOnAgainResumesTheSameTrackWithAFade) {
    auto* manager = Create();
    SoundManager::Init();
    Frames(1);
    SoundManager::SetMusicEnabled(true);  // unchanged
    // A fresh track's fade level is 0, so fading "in" first: switch off and on to get a real fade.
    Seconds(0.3f);
    SoundManager::SetMusicEnabled(false);
    Frames(1);
    EXPECT_EQ(manager->volume(), 0.0f);  // faded from 0: silent at once
    // Longer than the 0.3 s fade, after which the track is paused rather than stopped, so its
    // position is kept.
    Seconds(0.4f);
    EXPECT_TRUE(manager->musicAudioSource().isPaused());
    // Five seconds is far more than the 1 s track has left, so a pause mistaken for the end would
    // show as a new entry in changes_.
    Seconds(5.0f);  // a paused track stays put and no other track starts
    EXPECT_TRUE(manager->musicAudioSource().isPaused());
    EXPECT_EQ(changes_, std::vector<int>{0});

    SoundManager::SetMusicEnabled(true);
    // Resuming announces the track again, hence the second 0. It is done inside the call, with no
    // load and no frame in between.
    EXPECT_EQ(changes_, (std::vector<int>{0, 0}));
    EXPECT_TRUE(manager->musicAudioSource().isPlaying());
    // Half of the 0.3 s fade gives a level near 0.5, and from here the source's volume follows
    // that level.
    Seconds(0.15f);
    EXPECT_NEAR(manager->volume(), 0.5f, 0.1f);
    EXPECT_NEAR(manager->musicAudioSource().volume(), manager->volume(), 1e-6);
    Seconds(0.2f);
    EXPECT_EQ(manager->volume(), 1.0f);
    // It played 0.3 s, then 0.3 s more while fading out: about 0.4 s of the 1 s track was
    // left, so it ends now and "two" follows (a replay from the start would last 1 s).
    EXPECT_EQ(changes_, (std::vector<int>{0, 0}));
    // Now 0.5 s have passed since the resume at 0.6 s, so the 1 s track is over. "two" lasts 0.5 s
    // itself and has no time to end and add another entry.
    Seconds(0.15f);
    EXPECT_EQ(changes_, (std::vector<int>{0, 0, 1}));
}

TEST_F(SoundManagerTest, TracksFollowEachOtherInALoopSkippingMissingOnesButNotWhilePaused) {
    // Only "one" and "two" have files. "lost" sits between them, so the loop must get past it to
    // reach "two".
    res_.Write("music.json", R"({"music":[{"name":"one"},{"name":"lost"},{"name":"two"}]})");
    int warnings = 0;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view, std::string_view) {
        warnings += level == engine::LogLevel::Warning;
    });
    auto* manager = Create();
    SoundManager::Init();
    // "one" takes 1 s, and the remaining 0.2 s leave room for the failed load and the step after
    // it.
    Seconds(1.2f);
    ASSERT_GE(changes_.size(), 3u);
    EXPECT_EQ(changes_[1], 1);  // "lost" loads nothing ...
    EXPECT_EQ(changes_[2], 2);  // ... and is passed at the next step
    EXPECT_EQ(manager->musicClip().path(), "Music/two");
    // The device's clock runs on, so the 0.5 s clip ends by itself, yet the step to the next track
    // waits for game time.
    engine::Time::SetTimeScale(0.0f);
    Seconds(1.0f);  // "two" has ended, but steps of game time do not run
    EXPECT_FALSE(manager->musicAudioSource().isPlaying());
    EXPECT_EQ(changes_.size(), 3u);
    engine::Time::SetTimeScale(1.0f);
    // The pending step now runs and wraps from index 2 to 0.
    Seconds(0.1f);
    EXPECT_EQ(changes_.size(), 4u);
    EXPECT_EQ(changes_.back(), 0);
    EXPECT_EQ(manager->musicClip().path(), "Music/one");
    Seconds(1.5f);  // round two passes "lost" again, quietly
    EXPECT_GE(changes_.size(), 6u);
    // "lost" has been tried in both rounds, but its absence is logged once.
    EXPECT_EQ(warnings, 1);
}

TEST_F(SoundManagerTest, UnusableMusicListsLeaveTheMusicSilent) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view, std::string_view) {});
    // In turn: a list with no tracks, text that is not JSON, and valid JSON without the "music"
    // key.
    for (const char* list : {R"({"music":[]})", "{broken", R"({"tracks":[{"name":"one"}]})"}) {
        res_.Write("music.json", list);
        auto* manager = Create();
        SoundManager::Init();
        Seconds(0.5f);
        // Tries both ways to start music after Init, the direct call and the switch. Neither may
        // play anything or leave a load hanging.
        SoundManager::PlayMusic();
        SoundManager::SetMusicEnabled(false);
        SoundManager::SetMusicEnabled(true);
        Seconds(0.5f);
        EXPECT_FALSE(manager->musicAudioSource().isPlaying()) << list;
        EXPECT_FALSE(manager->loading()) << list;
        engine::GameObject::Destroy(manager->gameObject());
        engine_.FlushDestroyed();
    }
}

TEST_F(SoundManagerTest, EffectsLoadOnceAndReusePlayers) {
    auto* manager = Create();
    SoundManager::PlaySoundFX(SoundFX::ButtonTap);
    SoundManager::PlaySoundFX(SoundFX::ButtonTap);  // same frame: both load, both play
    // The cache fills when a load ends, so the second request cannot find the first one's clip.
    // Both loads end in a single entry because they share a name.
    EXPECT_TRUE(manager->sounds().empty());
    Frames(1);
    EXPECT_EQ(manager->sounds().size(), 1u);
    EXPECT_EQ(manager->playingSoundCount(), 2u);
    SoundManager::PlaySoundFX(SoundFX::ButtonTap);  // cached: at once, on a third player
    EXPECT_EQ(manager->playingSoundCount(), 3u);
    // Twice the length of the 0.1 s clip, so the three players are free again.
    Seconds(0.2f);
    EXPECT_EQ(manager->playingSoundCount(), 0u);
    SoundManager::PlaySoundFX(SoundFX::ButtonTap);
    EXPECT_EQ(manager->playingSoundCount(), 1u);
    EXPECT_EQ(manager->soundAudioSourceCount(), 3u);  // reused, never shrunk
}

TEST_F(SoundManagerTest, MissingEffectIsCachedEmptyAndWarnedOnce) {
    int warnings = 0;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view, std::string_view) {
        warnings += level == engine::LogLevel::Warning;
    });
    auto* manager = Create();
    for (int i = 0; i < 3; ++i) {
        SoundManager::PlaySoundFX("no_such_sound");
        Frames(1);
    }
    // The failed load leaves an invalid clip in the cache. The later requests find it there and
    // neither load nor warn again.
    ASSERT_EQ(manager->sounds().count("no_such_sound"), 1u);
    EXPECT_FALSE(manager->sounds().at("no_such_sound").valid());
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(manager->playingSoundCount(), 0u);
}

TEST_F(SoundManagerTest, SoundSwitchedOffStopsNewEffectsButNotPlayingOnes) {
    auto* manager = Create();
    SoundManager::PlaySoundFX(SoundFX::ButtonTap);
    // The switch is looked at again when the load ends, not just when the effect is requested, so
    // this effect is cached but stays silent.
    SoundManager::SetSoundEnabled(false);  // while it loads
    Frames(1);
    EXPECT_EQ(manager->sounds().size(), 1u);  // cached ...
    EXPECT_EQ(manager->playingSoundCount(), 0u);  // ... not played
    SoundManager::PlaySoundFX(SoundFX::ButtonTap);
    EXPECT_EQ(manager->playingSoundCount(), 0u);
    SoundManager::SetSoundEnabled(true);
    SoundManager::PlaySoundFX(SoundFX::ButtonTap);
    // The clip is cached, so it was already playing when the switch went off, and it is left to
    // finish.
    SoundManager::SetSoundEnabled(false);
    EXPECT_EQ(manager->playingSoundCount(), 1u);
}

TEST_F(SoundManagerTest, WithoutAManagerEverythingIsANoOp) {
    SoundManager::PlaySoundFX(SoundFX::ButtonTap);
    SoundManager::PlayMusic();
    SoundManager::StopMusic(true);
    SoundManager::SetMusicEnabled(false);
    // The setter stores its value even with no manager alive, so one created later would read it.
    EXPECT_EQ(Preferences::Current().GetString("Music"), "Off");
    Frames(2);
}

}  // namespace
