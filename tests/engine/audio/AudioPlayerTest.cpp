/*
 * Checks the playing state and the loudness of an AudioPlayer on a silent device. The device reads
 * its time from the fixture's now_, so a test moves through a clip by assigning to that number and
 * nothing waits. Loudness is the set volume, clamped to 0 to 1, times a factor that falls in a
 * straight line with distance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioPlayer.h"
#include "engine/platform/NullAudioDevice.h"
#include "engine/platform/NullAudioVoice.h"
#include "engine/platform/TestWav.h"

using engine::AudioClip;
using engine::AudioPlayer;
using engine::Vector3;

namespace {

class AudioPlayerTest : public ::testing::Test {
protected:
    // The clip lasts 0.5 s; the times in the play test are chosen around that length.
    void SetUp() override { res_.Write("Sound/beep.wav", testwav::Wav(0.5)); }
    testwav::TempResources res_;
    double now_ = 0.0;
    engine::NullAudioDevice device_{[this] { return now_; }};
};

TEST_F(AudioPlayerTest, PlayPauseUnPauseStop) {
    AudioPlayer player(device_);
    player.SetClip(device_.LoadClip("Sound/beep", AudioClip::Kind::Sample));
    player.UnPause();  // nothing to resume yet
    EXPECT_FALSE(player.isPlaying());
    player.Play();
    EXPECT_TRUE(player.isPlaying());
    now_ = 0.4;
    player.Pause();
    EXPECT_TRUE(player.isPaused());
    // The pause came 0.4 s into the clip, so 0.1 s is left. The 4.6 s that pass meanwhile must not
    // use it up.
    now_ = 5.0;
    player.UnPause();
    EXPECT_TRUE(player.isPlaying());
    player.Stop();
    EXPECT_FALSE(player.isPlaying());
    player.Play();  // from the start again
    // 0.45 s after the new start the clip still sounds. Had Play gone on from the paused place, it
    // would have ended at 5.1.
    now_ = 5.45;
    EXPECT_TRUE(player.isPlaying());
    player.SetClip(AudioClip());  // a new (invalid) clip stops the old one
    EXPECT_FALSE(player.isPlaying());
    player.Play();
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(AudioPlayerTest, VolumeIsClampedAndFadesWithHearingDistance) {
    AudioPlayer player(device_);
    const struct {
        float set;
        float want;
    } volumes[] = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {NAN, 0.0f}};
    // NAN passes through ordinary comparisons, so it has a case of its own and must come out as
    // silence.
    for (auto v : volumes) {
        player.SetVolume(v.set);
        EXPECT_EQ(player.volume(), v.want) << v.set;
    }
    player.SetVolume(0.8f);
    player.SetPositions({10, 0, 0}, {0, 0, 0});
    EXPECT_FLOAT_EQ(player.effectiveVolume(), 0.8f);  // not positional: heard everywhere
    player.SetMaxDistance(25.0f);
    // Distance 10 of 25 leaves 1 - 10/25 = 0.6 of the volume, here 0.48. At 30, beyond the
    // maximum, the factor stays at 0 and does not turn negative.
    EXPECT_FLOAT_EQ(player.effectiveVolume(), 0.8f * 0.6f);
    player.SetPositions({0, 30, 0}, {0, 0, 0});
    EXPECT_FLOAT_EQ(player.effectiveVolume(), 0.0f);
    player.SetPositions({1, 1, 0}, {1, 1, 0});
    EXPECT_FLOAT_EQ(player.effectiveVolume(), 0.8f);
}

}  // namespace
