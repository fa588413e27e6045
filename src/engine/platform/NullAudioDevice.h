#pragma once
// NullAudioDevice: the silent device used when there is no sound output (headless runs, CI,
// SDL_AUDIODRIVER=dummy, a failed open). Clips are checked and measured but not decoded:
// WAV files get their true length, other recognised formats load with an unknown length
// (they count as finished at once), anything else fails like it would on a real device.
#include <functional>

#include "engine/platform/AudioDevice.h"

namespace engine {

class NullAudioDevice final : public AudioDevice {
public:
    // `clock` gives seconds; the default is the steady wall clock.
    explicit NullAudioDevice(std::function<double()> clock = {});

    std::unique_ptr<AudioVoice> CreateVoice() override;
    bool IsSilent() const override { return true; }
    std::string_view name() const override { return "silent"; }

protected:
    std::shared_ptr<const AudioClipData> Decode(std::string path, std::string bytes,
                                                AudioClip::Kind kind, std::string& error) override;

private:
    std::function<double()> clock_;
};

}  // namespace engine
