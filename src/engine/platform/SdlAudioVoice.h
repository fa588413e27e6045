#pragma once
// SdlAudioVoice: a voice of the SDL device. Samples play on a mixing channel of the voice's
// own (taken on first use, given back when the voice dies); streams play on SDL_mixer's
// single music player, so starting a stream on one voice silences a stream on another.
#include <cstdint>
#include <memory>

#include "engine/platform/AudioVoice.h"

namespace engine {

class SdlMixer;
class SdlAudioClipData;

class SdlAudioVoice final : public AudioVoice {
public:
    explicit SdlAudioVoice(std::shared_ptr<SdlMixer> mixer);
    ~SdlAudioVoice() override;

    void Start(const AudioClip& clip, bool loop, float volume) override;
    void Pause() override;
    void Resume() override;
    void Halt() override;
    void SetVolume(float volume) override;
    bool IsSounding() const override;
    bool IsPaused() const override;

private:
    bool OwnsMusic() const;

    std::shared_ptr<SdlMixer> mixer_;
    uint64_t id_;
    int channel_ = -1;
    bool stream_ = false;  // what the last Start played
    AudioClip clip_;       // keeps the playing data alive
};

}  // namespace engine
