#pragma once
// AudioDevice: where the game's sound goes. One device is current for the run; it is the
// SDL_mixer device when an output can be opened, otherwise a silent one that keeps time the
// same way (clips still load and still "play" for their length), so headless runs and CI
// behave like a run with speakers.
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/AudioClip.h"
#include "engine/platform/AudioVoice.h"

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Loads the resource at `path` (no extension; ".ogg", ".wav", ".flac", ".mp3" are tried).
    // A missing or undecodable file gives an invalid handle and, with `logFailure`, a warning.
    AudioClip LoadClip(std::string_view path, AudioClip::Kind kind, bool logFailure = true);
    virtual std::unique_ptr<AudioVoice> CreateVoice() = 0;
    // True for the silent device.
    virtual bool IsSilent() const = 0;
    virtual std::string_view name() const = 0;

    // The device the game plays through; opened with OpenDefault on first use.
    static AudioDevice& Current();
    static void SetCurrent(std::shared_ptr<AudioDevice> device);
    // The SDL_mixer device, or the silent one when SDL_AUDIODRIVER is "dummy", there is no
    // output, or opening fails (the reason is logged once).
    static std::shared_ptr<AudioDevice> OpenDefault();

protected:
    AudioDevice() = default;
    // Turns a file's bytes into clip data; nullptr (and a reason in `error`) when it cannot.
    virtual std::shared_ptr<const AudioClipData> Decode(std::string path, std::string bytes,
                                                        AudioClip::Kind kind, std::string& error) = 0;
};

}  // namespace engine
