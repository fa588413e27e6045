#pragma once
// NullAudioVoice: a voice of the silent device. It makes no sound but keeps the same time
// as a real one: a started clip counts as sounding until its length has passed on the
// device's clock (for ever when looping), so code that waits for a track to end still works.
#include <functional>

#include "engine/platform/AudioVoice.h"

namespace engine {

class NullAudioVoice final : public AudioVoice {
public:
    explicit NullAudioVoice(std::function<double()> clock) : clock_(std::move(clock)) {}

    void Start(const AudioClip& clip, bool loop, float volume) override;
    void Pause() override;
    void Resume() override;
    void Halt() override;
    void SetVolume(float volume) override { volume_ = volume; }
    bool IsSounding() const override;
    bool IsPaused() const override { return started_ && paused_; }

    float volume() const { return volume_; }

private:
    double Elapsed() const;

    std::function<double()> clock_;
    AudioClip clip_;
    bool loop_ = false;
    bool started_ = false;
    bool paused_ = false;
    double startedAt_ = 0.0;  // clock reading that corresponds to position 0
    double pausedAt_ = 0.0;   // position when paused
    float volume_ = 1.0f;
};

}  // namespace engine
