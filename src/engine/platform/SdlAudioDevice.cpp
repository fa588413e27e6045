/*
 * Connects the device interface to one shared SdlMixer. Open creates the mixer, and each voice and
 * clip made afterwards receives the same shared pointer, so the mixer stays alive until the last
 * of them is gone, even when the device goes first.
 */
#include "engine/platform/SdlAudioDevice.h"

#include "engine/platform/SdlAudioClipData.h"
#include "engine/platform/SdlAudioVoice.h"
#include "engine/platform/SdlMixer.h"

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(const std::string& driver, std::string& error) {
    auto mixer = SdlMixer::Open(driver, error);
    // The reason is already in `error`, filled by SdlMixer::Open.
    if (!mixer) return nullptr;
    return std::make_unique<SdlAudioDevice>(std::move(mixer));
}

std::unique_ptr<AudioVoice> SdlAudioDevice::CreateVoice() { return std::make_unique<SdlAudioVoice>(mixer_); }

std::string_view SdlAudioDevice::name() const { return mixer_->driver(); }

std::shared_ptr<const AudioClipData> SdlAudioDevice::Decode(std::string path, std::string bytes,
                                                            AudioClip::Kind kind, std::string& error) {
    return SdlAudioClipData::Create(mixer_, std::move(path), std::move(bytes), kind, error);
}

}  // namespace engine
