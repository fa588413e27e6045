#pragma once
// AudioVoice: one playback slot of an audio device, the low-level half of an AudioPlayer.
// A voice plays one clip at a time; starting another clip replaces the first. Voices keep
// what they need of their device alive, so they may outlive the device object itself.
#include "engine/platform/AudioClip.h"

namespace engine {

class AudioVoice {
public:
    virtual ~AudioVoice() = default;

    // Plays `clip` from its beginning (an invalid clip only stops the voice). `volume` 0..1.
    virtual void Start(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    // Stops and forgets the position; a later Resume does nothing.
    virtual void Halt() = 0;
    virtual void SetVolume(float volume) = 0;
    // True while the clip is audible: started, not paused, not run out, not replaced.
    virtual bool IsSounding() const = 0;
    virtual bool IsPaused() const = 0;
};

}  // namespace engine
