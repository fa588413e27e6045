#pragma once
// SdlMixer: one open SDL_mixer output. Clips and voices of the SDL device hold it shared,
// so the output is closed only after the last of them has let go of its library objects.
// Also hands out mixing channels (one per voice, grown on demand) and records which voice
// owns the single music stream.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SdlMixer {
public:
    // Opens the audio subsystem and the mixer; nullptr with the reason in `error` on failure.
    // `driver` picks an SDL audio driver ("disk", "pulseaudio", ...); empty means SDL's choice.
    static std::shared_ptr<SdlMixer> Open(const std::string& driver, std::string& error);
    ~SdlMixer();
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    int AcquireChannel();
    void ReleaseChannel(int channel);

    // Output format, for measuring decoded samples.
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    int bytesPerSample() const { return bytesPerSample_; }
    const std::string& driver() const { return driver_; }

    uint64_t NewVoiceId() { return ++lastVoiceId_; }
    uint64_t musicOwner = 0;  // voice whose stream is loaded in the music player, 0 = none

private:
    SdlMixer() = default;

    int allocated_ = 0;
    std::vector<int> freeChannels_;
    int frequency_ = 0;
    int channels_ = 0;
    int bytesPerSample_ = 2;
    std::string driver_;
    uint64_t lastVoiceId_ = 0;
};

}  // namespace engine
