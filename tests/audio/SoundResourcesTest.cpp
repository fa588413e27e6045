/*
 * Checks the sound files that ship with the game, not the code that plays them. Each clip is
 * loaded through a silent device to see that it is valid and has a suitable length, and the
 * loudest sample is read straight from the WAV bytes. Effects are looked up by their constants,
 * music tracks by the names in the music list.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "audio/MusicInfo.h"
#include "audio/SoundFX.h"
#include "engine/Resources.h"
#include "engine/platform/NullAudioDevice.h"
#include "engine/platform/WavHeader.h"

namespace {

// Largest absolute 16-bit sample of a shipped WAV resource, or -1 when it is not one.
int Peak(const std::string& path) {
    auto bytes = engine::Resources::ReadFile(engine::Resources::Find(path, {".wav"}));
    if (!bytes) return -1;
    auto h = engine::WavHeader::Parse(*bytes);
    // Format 1 is plain PCM. Other formats and sample sizes are turned away because the loop below
    // reads two bytes per sample.
    if (!h || h->format != 1 || h->bitsPerSample != 16) return -1;
    int peak = 0;
    // Channels are interleaved and all count towards the peak. The bound on i + 1 leaves out a
    // single odd byte at the end.
    for (size_t i = h->dataOffset; i + 1 < h->dataOffset + h->dataSize; i += 2) {
        // Samples are little-endian. The unsigned casts keep the low byte from spreading its sign,
        // and the cast to int16_t restores the sign of the whole: 00 80 becomes -32768.
        int s = static_cast<int16_t>(static_cast<uint8_t>((*bytes)[i]) | static_cast<uint8_t>((*bytes)[i + 1]) << 8);
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

// Every effect the game plays has its own clip: short, audible, not clipped.
TEST(SoundResources, EveryEffectHasAClip) {
    engine::NullAudioDevice device;
    for (const char* name :
         {SoundFX::ButtonTap, SoundFX::Scroll, SoundFX::BitCollect, SoundFX::BitShow, SoundFX::BitHide,
          SoundFX::GlitchCollect, SoundFX::GlitchShow, SoundFX::GlitchHide, SoundFX::BatteryCollect,
          SoundFX::CollectBattery, SoundFX::ManualCondition, SoundFX::ManualInput, SoundFX::ActionSwitch,
          SoundFX::ActionSpeedUp, SoundFX::ActionSpeedDown, SoundFX::ActionEmit, SoundFX::LoopCountdown,
          SoundFX::ParallelMerge, SoundFX::ParallelDivide, SoundFX::TaskCounting, SoundFX::TaskWin,
          SoundFX::TaskLose}) {
        const std::string path = std::string("Sound/") + name;
        auto clip = device.LoadClip(path, engine::AudioClip::Kind::Sample);
        ASSERT_TRUE(clip.valid()) << path;
        EXPECT_GT(clip.length(), 0.02) << path;
        EXPECT_LT(clip.length(), 1.2) << path;
        const int peak = Peak(path);
        // Full scale is 32767, so 3000 is about a tenth of it. An unreadable file gives -1 and
        // fails here as well.
        EXPECT_GT(peak, 3000) << path;
        EXPECT_LT(peak, 32000) << path;
    }
    // The task counter ticks every 0.05 s: its tick must be over by then.
    EXPECT_LE(device.LoadClip("Sound/task_counting", engine::AudioClip::Kind::Sample).length(), 0.05);
}

TEST(SoundResources, MusicListNamesLoopLengthTracks) {
    auto text = engine::Resources::LoadText("music");
    ASSERT_TRUE(text);
    auto tracks = MusicInfo::ReadList(*text);
    ASSERT_GE(tracks.size(), 2u);
    engine::NullAudioDevice device;
    for (const auto& track : tracks) {
        auto clip = device.LoadClip("Music/" + track.name, engine::AudioClip::Kind::Stream);
        ASSERT_TRUE(clip.valid()) << track.name;
        EXPECT_GE(clip.length(), 30.0) << track.name;
        EXPECT_LE(clip.length(), 60.0) << track.name;
        EXPECT_FALSE(track.title.Get("en").empty()) << track.name;
        EXPECT_LT(Peak("Music/" + track.name), 32000) << track.name;
    }
}

}  // namespace
