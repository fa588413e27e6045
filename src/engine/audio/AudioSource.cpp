/*
 * Connects an AudioPlayer to the component life cycle and to template fields. Play and LateUpdate
 * pass the source and listener positions to the player, which turns them into volume.
 */
#include "engine/audio/AudioSource.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/audio/AudioListener.h"

namespace engine {

TIBERON_COMPONENT(AudioSource);

AudioPlayer& AudioSource::Player() {
    if (!player_) player_ = std::make_unique<AudioPlayer>();
    return *player_;
}

void AudioSource::Play() {
    // Positions go first, so the sound starts at the right volume instead of one from an old
    // distance.
    FollowListener();
    Player().Play();
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    // Tests player_ directly, because Player() would create a voice just to stop it.
    if (player_) player_->Stop();
}

void AudioSource::LateUpdate() {
    // Only a sounding source with a hearing distance needs the listener search each frame.
    if (player_ && player_->maxDistance() > 0.0f && player_->isPlaying()) FollowListener();
}

void AudioSource::FollowListener() {
    if (Player().maxDistance() <= 0.0f) return;
    AudioListener* listener = AudioListener::Find();
    // Without a listener nobody is anywhere: the sound is heard as if at the listener.
    const Vector3 here = gameObject()->position();
    Player().SetPositions(here, listener ? listener->gameObject()->position() : here);
}

void AudioSource::LoadFields(const TemplateFields& fields) {
    // Without this field the current clip stays.
    if (fields.Has("clip")) {
        const auto kind = fields.Bool("stream") ? AudioClip::Kind::Stream : AudioClip::Kind::Sample;
        SetClip(AudioDevice::Current().LoadClip(fields.String("clip"), kind));
    }
    SetVolume(fields.Float("volume", 1.0f));
    SetLoop(fields.Bool("loop"));
    playOnAwake = fields.Bool("playOnAwake");
    SetMaxDistance(fields.Float("maxDistance"));
}

}  // namespace engine
