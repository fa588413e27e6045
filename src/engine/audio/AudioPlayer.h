#pragma once
// AudioPlayer: plays one clip at a time with a volume, a loop switch and an optional hearing
// distance. It owns a voice of the device that was current when it was made and works the
// same on the silent device, so game code never asks whether sound is on.
#include <memory>

#include "engine/Vector3.h"
#include "engine/platform/AudioClip.h"
#include "engine/platform/AudioDevice.h"

namespace engine {

class AudioPlayer {
public:
    AudioPlayer() : AudioPlayer(AudioDevice::Current()) {}
    explicit AudioPlayer(AudioDevice& device) : voice_(device.CreateVoice()) {}

    // A new clip stops the old one; an invalid clip leaves the player silent.
    void SetClip(AudioClip clip);
    const AudioClip& clip() const { return clip_; }

    // From the beginning of the clip.
    void Play();
    // Pause keeps the position; UnPause continues from it (nothing when not paused).
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const { return voice_->IsSounding(); }
    bool isPaused() const { return voice_->IsPaused(); }

    // 0..1, clamped. Takes effect at once, also while playing.
    void SetVolume(float volume);
    float volume() const { return volume_; }
    // Read by the next Play.
    void SetLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }

    // Positional hearing: with a distance above 0 the sound fades linearly from full at the
    // listener to silence at `maxDistance` world units. 0 (the default) hears it everywhere.
    void SetMaxDistance(float maxDistance);
    float maxDistance() const { return maxDistance_; }
    void SetPositions(const Vector3& source, const Vector3& listener);
    // The volume actually sent to the device.
    float effectiveVolume() const;

private:
    std::unique_ptr<AudioVoice> voice_;
    AudioClip clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    float maxDistance_ = 0.0f;
    float distance_ = 0.0f;
};

}  // namespace engine
