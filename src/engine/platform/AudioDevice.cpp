/*
 * Finds a sound file, reads it whole and passes the bytes to the concrete device's Decode, and
 * holds the one device the process plays through. That device is opened on the first call of
 * Current unless SetCurrent has put one there before.
 */
#include "engine/platform/AudioDevice.h"

#include <cstdlib>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/platform/NullAudioDevice.h"
#include "engine/platform/SdlAudioDevice.h"

namespace engine {
namespace {
// A function-local static is built on the first call, so the slot can be used even while other
// statics are still being initialised.
std::shared_ptr<AudioDevice>& CurrentRef() {
    static std::shared_ptr<AudioDevice> current;
    return current;
}
}  // namespace

AudioClip AudioDevice::LoadClip(std::string_view path, AudioClip::Kind kind, bool logFailure) {
    const auto file = Resources::Find(path, {".ogg", ".wav", ".flac", ".mp3"});
    if (file.empty()) {
        if (logFailure) Log::Warn("Audio", "missing sound \"{}\"", path);
        return {};
    }
    auto bytes = Resources::ReadFile(file);
    if (!bytes) {
        if (logFailure) Log::Warn("Audio", "cannot read \"{}\"", file.string());
        return {};
    }
    std::string error;
    auto data = Decode(std::string(path), std::move(*bytes), kind, error);
    if (!data) {
        if (logFailure) Log::Warn("Audio", "cannot load sound \"{}\": {}", file.string(), error);
        return {};
    }
    return AudioClip(std::move(data));
}

AudioDevice& AudioDevice::Current() {
    auto& current = CurrentRef();
    if (!current) current = OpenDefault();
    return *current;
}

// Drops the slot's share of the old device, so a reference taken earlier from Current stays valid
// only while someone else owns that device. Setting null makes the next Current open the default
// again.
void AudioDevice::SetCurrent(std::shared_ptr<AudioDevice> device) { CurrentRef() = std::move(device); }

std::shared_ptr<AudioDevice> AudioDevice::OpenDefault() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (driver && std::string_view(driver) == "dummy") {
        Log::Info("Audio", "SDL_AUDIODRIVER=dummy: sound is silent");
        return std::make_shared<NullAudioDevice>();
    }
    std::string error;
    if (auto device = SdlAudioDevice::Open("", error)) {
        Log::Info("Audio", "sound output through \"{}\"", device->name());
        return device;
    }
    Log::Warn("Audio", "no sound output ({}): sound is silent", error);
    return std::make_shared<NullAudioDevice>();
}

}  // namespace engine
