#pragma once
// AudioSource: an AudioPlayer on a scene object. It stops when disabled or destroyed, can
// start by itself when enabled (playOnAwake), and with a hearing distance fades with its
// distance to the AudioListener. Template fields: "clip" (a resource path), "stream" (play
// it streamed, for long clips), "volume", "loop", "playOnAwake", "maxDistance".
#include <memory>

#include "engine/Component.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/platform/AudioClip.h"

namespace engine {

class AudioSource : public Component {
public:
    bool playOnAwake = false;

    void SetClip(AudioClip clip) { Player().SetClip(std::move(clip)); }
    const AudioClip& clip() { return Player().clip(); }
    void Play();
    void Pause() { Player().Pause(); }
    void UnPause() { Player().UnPause(); }
    void Stop() { Player().Stop(); }
    bool isPlaying() { return Player().isPlaying(); }

    void SetVolume(float volume) { Player().SetVolume(volume); }
    float volume() { return Player().volume(); }
    void SetLoop(bool loop) { Player().SetLoop(loop); }
    bool loop() { return Player().loop(); }
    // World units at which the sound has faded out; 0 hears it everywhere.
    void SetMaxDistance(float distance) { Player().SetMaxDistance(distance); }
    float maxDistance() { return Player().maxDistance(); }
    float effectiveVolume() { return Player().effectiveVolume(); }

    void LoadFields(const TemplateFields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // Made on first use, so a source costs a voice only once it is used.
    AudioPlayer& Player();
    void FollowListener();

    std::unique_ptr<AudioPlayer> player_;
};

}  // namespace engine
