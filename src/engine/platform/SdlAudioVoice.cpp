/*
 * Plays clips through SDL_mixer, choosing between its music player and a channel by what the clip
 * holds. The music player is shared, so mixer_->musicOwner records which voice's stream is on it;
 * a voice that has lost ownership leaves the player alone and reports neither sounding nor paused.
 */
#include "engine/platform/SdlAudioVoice.h"

#include <algorithm>

#include <SDL_mixer.h>

#include "engine/platform/SdlAudioClipData.h"
#include "engine/platform/SdlMixer.h"

namespace engine {
namespace {
// Adding 0.5 before the cast rounds to nearest: 0.3 gives 38.4 + 0.5, so 38 of 128.
int MixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

// id_ reads mixer_, which works because mixer_ is declared, and so initialised, first.
SdlAudioVoice::SdlAudioVoice(std::shared_ptr<SdlMixer> mixer) : mixer_(std::move(mixer)), id_(mixer_->NewVoiceId()) {}

SdlAudioVoice::~SdlAudioVoice() {
    Halt();
    mixer_->ReleaseChannel(channel_);
}

bool SdlAudioVoice::OwnsMusic() const { return mixer_->musicOwner == id_; }

void SdlAudioVoice::Start(const AudioClip& clip, bool loop, float volume) {
    // Stops the old sound while clip_ still keeps its data alive; clip_ is replaced only
    // afterwards.
    Halt();
    // Only clips made by an SDL device can play here (a clip from a device that was replaced
    // simply stays silent).
    auto* data = dynamic_cast<const SdlAudioClipData*>(clip.data());
    if (!data) {
        clip_ = AudioClip();
        return;
    }
    clip_ = clip;
    // SDL_mixer counts repeats: -1 repeats without end, 0 plays once.
    const int loops = loop ? -1 : 0;
    if (data->music()) {
        stream_ = true;
        // This may cut off another voice's stream; that voice learns of it through the changed
        // owner.
        Mix_HaltMusic();
        mixer_->musicOwner = id_;
        Mix_VolumeMusic(MixVolume(volume));
        Mix_PlayMusic(data->music(), loops);
    } else if (data->chunk()) {
        stream_ = false;
        // The channel is kept for later samples, not taken anew on each start.
        if (channel_ < 0) channel_ = mixer_->AcquireChannel();
        Mix_Volume(channel_, MixVolume(volume));
        Mix_PlayChannel(channel_, data->chunk(), loops);
    }
}

void SdlAudioVoice::Pause() {
    if (stream_) {
        if (OwnsMusic()) Mix_PauseMusic();
    } else if (channel_ >= 0) {
        Mix_Pause(channel_);
    }
}

void SdlAudioVoice::Resume() {
    if (stream_) {
        if (OwnsMusic()) Mix_ResumeMusic();
    } else if (channel_ >= 0) {
        Mix_Resume(channel_);
    }
}

void SdlAudioVoice::Halt() {
    // Without this test, halting a voice that lost the player would silence its successor.
    if (OwnsMusic()) {
        Mix_HaltMusic();
        mixer_->musicOwner = 0;
    }
    if (channel_ >= 0) Mix_HaltChannel(channel_);
}

void SdlAudioVoice::SetVolume(float volume) {
    if (stream_) {
        if (OwnsMusic()) Mix_VolumeMusic(MixVolume(volume));
    } else if (channel_ >= 0) {
        Mix_Volume(channel_, MixVolume(volume));
    }
}

bool SdlAudioVoice::IsSounding() const {
    // Mix_PlayingMusic stays true during a pause, so the pause needs its own test.
    if (stream_) return OwnsMusic() && Mix_PlayingMusic() && !Mix_PausedMusic();
    return channel_ >= 0 && Mix_Playing(channel_) && !Mix_Paused(channel_);
}

bool SdlAudioVoice::IsPaused() const {
    if (stream_) return OwnsMusic() && Mix_PlayingMusic() && Mix_PausedMusic();
    return channel_ >= 0 && Mix_Playing(channel_) && Mix_Paused(channel_);
}

}  // namespace engine
