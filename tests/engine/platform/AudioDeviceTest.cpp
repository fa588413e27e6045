/*
 * Checks two audio devices behind the same voice and clip types. The silent one runs on a clock
 * the test sets, so clip lengths, pauses and loops are checked to the hundredth of a second
 * without waiting. The SDL one really mixes, in real time, into a raw file that is read back once
 * the device is closed. Between them stands a test that the dummy driver setting selects the
 * silent device.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/NullAudioDevice.h"
#include "engine/platform/SdlAudioDevice.h"
#include "engine/platform/TestWav.h"

using engine::AudioClip;
using engine::NullAudioDevice;

namespace {

// The silent device over a clock the test moves by hand.
class NullAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        res_.Write("Sound/beep.wav", testwav::Wav(0.5));
        res_.Write("Sound/garbage.wav", "this is not a sound");
        // Thirty bytes are fewer than the 44 that a RIFF header, a format chunk and a data chunk
        // header take, so the file begins like a WAV but has no samples.
        res_.Write("Sound/broken.wav", testwav::Wav(0.5).substr(0, 30));
        // The Ogg signature followed by zeros: enough for the silent device to accept it as a
        // stream, though there is nothing in it to decode.
        res_.Write("Music/song.ogg", std::string("OggS") + std::string(60, '\0'));
        // Keeps messages of all levels, so the tests that count or expect none notice stray output
        // too.
        engine::Log::SetSink([this](engine::LogLevel, std::string_view, std::string_view m) {
            warnings_.emplace_back(m);
        });
    }
    void TearDown() override { engine::Log::SetSink(nullptr); }

    testwav::TempResources res_;
    double now_ = 100.0;
    NullAudioDevice device_{[this] { return now_; }};
    std::vector<std::string> warnings_;
};

TEST_F(NullAudioDeviceTest, FailedLoadsGiveAnInvalidHandleAndOneWarning) {
    for (const char* path : {"Sound/nothing", "Sound/garbage", "Sound/broken", "../Sound/beep", "/etc/passwd"}) {
        // Emptied for each path, so the count of one below belongs to this load alone.
        warnings_.clear();
        AudioClip clip = device_.LoadClip(path, AudioClip::Kind::Sample);
        EXPECT_FALSE(clip.valid()) << path;
        EXPECT_EQ(warnings_.size(), 1u) << path;
        // An invalid clip can still be asked for its length and path and answers with zero and an
        // empty text.
        EXPECT_EQ(clip.length(), 0.0);
        EXPECT_EQ(clip.path(), "");
    }
}

TEST_F(NullAudioDeviceTest, LoadsByPathWithoutExtension) {
    AudioClip beep = device_.LoadClip("Sound/beep", AudioClip::Kind::Sample);
    ASSERT_TRUE(beep.valid());
    EXPECT_EQ(beep.path(), "Sound/beep");
    EXPECT_NEAR(beep.length(), 0.5, 1e-3);
    AudioClip song = device_.LoadClip("Music/song", AudioClip::Kind::Stream);
    ASSERT_TRUE(song.valid());
    EXPECT_EQ(song.kind(), AudioClip::Kind::Stream);
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(NullAudioDeviceTest, VoiceSoundsForTheClipLengthAndKeepsItsPlaceWhenPaused) {
    AudioClip beep = device_.LoadClip("Sound/beep", AudioClip::Kind::Sample);
    auto voice = device_.CreateVoice();
    EXPECT_FALSE(voice->IsSounding());
    voice->Start(beep, false, 1.0f);
    EXPECT_TRUE(voice->IsSounding());
    // The clip is 0.5 s long. It plays 0.3 s here and 0.19 s after the pause, 0.49 s in all, and
    // still sounds; the last 0.02 s bring it to 0.51 s, past the end.
    now_ += 0.3;
    voice->Pause();
    EXPECT_FALSE(voice->IsSounding());
    EXPECT_TRUE(voice->IsPaused());
    now_ += 10.0;  // paused time does not count
    voice->Resume();
    EXPECT_TRUE(voice->IsSounding());
    now_ += 0.19;
    EXPECT_TRUE(voice->IsSounding());
    now_ += 0.02;
    EXPECT_FALSE(voice->IsSounding());
    // A voice that ran out by itself is finished, not paused, so the two states must not be told
    // apart by silence alone.
    EXPECT_FALSE(voice->IsPaused());
}

TEST_F(NullAudioDeviceTest, LoopingSoundsUntilHaltedAndInvalidClipsNever) {
    auto voice = device_.CreateVoice();
    voice->Start(device_.LoadClip("Sound/beep", AudioClip::Kind::Sample), true, 1.0f);
    // That is 200 times the clip's length, so a voice that ignored the loop flag would be long
    // silent.
    now_ += 100.0;
    EXPECT_TRUE(voice->IsSounding());
    voice->Halt();
    EXPECT_FALSE(voice->IsSounding());
    voice->Resume();  // a halted voice has nothing to resume
    EXPECT_FALSE(voice->IsSounding());
    voice->Start(AudioClip(), true, 1.0f);
    EXPECT_FALSE(voice->IsSounding());
}

TEST(AudioDeviceDefault, DummyDriverGivesTheSilentDevice) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied because the pointer from getenv may no longer hold the old text once setenv has
    // changed the variable.
    const std::string saved = old ? old : "";
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = engine::AudioDevice::OpenDefault();
    // Put back before the first assertion, so a failure cannot leave the dummy driver set for
    // later tests. A variable that was unset before is removed, not set to an empty text.
    if (old) ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1); else ::unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(device);
    EXPECT_TRUE(device->IsSilent());
}

// The real mixer writing to a file through SDL's disk driver: what is played reaches the
// output, samples and streams alike.
class SdlAudioDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The disk driver learns its output file and delay from the environment, so both variables
        // have to be set before the device is opened.
        out_ = res_.dir() / "out.raw";
        ::setenv("SDL_DISKAUDIOFILE", out_.c_str(), 1);
        ::setenv("SDL_DISKAUDIODELAY", "1", 1);
        std::string error;
        device_ = engine::SdlAudioDevice::Open("disk", error);
        // The skip leaves SetUp at once and the test body does not run, but TearDown still does,
        // with no device to release.
        if (!device_) GTEST_SKIP() << "no disk audio driver: " << error;
        ASSERT_EQ(device_->name(), "disk");
        res_.Write("Sound/beep.wav", testwav::Wav(0.2));
        res_.Write("Music/tune.wav", testwav::Wav(0.3));
    }
    void TearDown() override {
        device_.reset();
        ::unsetenv("SDL_DISKAUDIOFILE");
        ::unsetenv("SDL_DISKAUDIODELAY");
    }
    // Largest absolute sample written so far.
    int Peak() const {
        std::ifstream in(out_, std::ios::binary);
        std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        int peak = 0;
        // Takes two bytes at a time as one little-endian 16-bit sample; the bound drops an odd
        // byte at the end of the file.
        for (size_t i = 0; i + 1 < raw.size(); i += 2) {
            // The bytes go through uint8_t first, since a negative char would spread its sign over
            // the upper half. Bytes 00 and 80 give 0x8000, which is -32768.
            int16_t s = static_cast<int16_t>(static_cast<uint8_t>(raw[i]) | static_cast<uint8_t>(raw[i + 1]) << 8);
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        return peak;
    }
    // Polls at most 400 times with 5 ms between, about 2 s, and returns false if the voice still
    // sounds then. The clips last 0.2 and 0.3 s, so a voice that hangs fails the test and does not
    // block it.
    static bool WaitWhileSounding(engine::AudioVoice& voice) {
        for (int i = 0; i < 400 && voice.IsSounding(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return !voice.IsSounding();
    }

    testwav::TempResources res_;
    std::filesystem::path out_;
    std::unique_ptr<engine::SdlAudioDevice> device_;
};

TEST_F(SdlAudioDiskTest, SampleAndStreamPlayToTheEnd) {
    AudioClip beep = device_->LoadClip("Sound/beep", AudioClip::Kind::Sample);
    AudioClip tune = device_->LoadClip("Music/tune", AudioClip::Kind::Stream);
    ASSERT_TRUE(beep.valid());
    ASSERT_TRUE(tune.valid());
    EXPECT_NEAR(beep.length(), 0.2, 0.01);
    EXPECT_FALSE(device_->LoadClip("Sound/none", AudioClip::Kind::Sample).valid());

    auto fx = device_->CreateVoice();
    auto music = device_->CreateVoice();
    fx->Start(beep, false, 1.0f);
    music->Start(tune, false, 0.5f);
    EXPECT_TRUE(fx->IsSounding());
    EXPECT_TRUE(music->IsSounding());
    music->Pause();
    // The paused stream must report itself as paused and silent while the sample on the other
    // voice goes on.
    EXPECT_TRUE(music->IsPaused());
    EXPECT_FALSE(music->IsSounding());
    music->Resume();
    EXPECT_TRUE(WaitWhileSounding(*fx));
    EXPECT_TRUE(WaitWhileSounding(*music));
    // Voices go first, then the clips, then the device that made them, so nothing is left holding
    // on to a closed mixer.
    fx.reset();
    music.reset();
    beep = tune = AudioClip();
    device_.reset();  // flushes and closes the output file
    // Read after the device is closed, when the file is complete. Silence would give a peak of 0,
    // so a value over 2000 shows that sound came through.
    EXPECT_GT(Peak(), 2000);
}

TEST_F(SdlAudioDiskTest, StartingAStreamElsewhereSilencesTheFirst) {
    AudioClip tune = device_->LoadClip("Music/tune", AudioClip::Kind::Stream);
    auto a = device_->CreateVoice();
    auto b = device_->CreateVoice();
    a->Start(tune, true, 1.0f);
    // Both voices play streams, and the second start takes over the output from the first, even
    // though both were asked to loop.
    b->Start(tune, true, 1.0f);
    EXPECT_FALSE(a->IsSounding());
    EXPECT_TRUE(b->IsSounding());
    a->Halt();  // must not stop b's stream
    EXPECT_TRUE(b->IsSounding());
}

}  // namespace
