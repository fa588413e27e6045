#pragma once
// SdlAudioDevice: sound through SDL_mixer (WAV, OGG, FLAC, MP3 as the library's codecs allow).
#include <memory>
#include <string>

#include "engine/platform/AudioDevice.h"

namespace engine {

class SdlMixer;

class SdlAudioDevice final : public AudioDevice {
public:
    // nullptr with the reason in `error` when no output can be opened. `driver` as for
    // SdlMixer::Open (empty: SDL's choice, which honours SDL_AUDIODRIVER).
    static std::unique_ptr<SdlAudioDevice> Open(const std::string& driver, std::string& error);
    explicit SdlAudioDevice(std::shared_ptr<SdlMixer> mixer) : mixer_(std::move(mixer)) {}

    std::unique_ptr<AudioVoice> CreateVoice() override;
    bool IsSilent() const override { return false; }
    std::string_view name() const override;

protected:
    std::shared_ptr<const AudioClipData> Decode(std::string path, std::string bytes,
                                                AudioClip::Kind kind, std::string& error) override;

private:
    std::shared_ptr<SdlMixer> mixer_;
};

}  // namespace engine
