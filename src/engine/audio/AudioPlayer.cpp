/*
 * Drives one voice and works out the volume it gets. The set volume and the distance gain are
 * stored apart and multiplied in effectiveVolume, so changing one keeps the other.
 */
#include "engine/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioPlayer::SetClip(AudioClip clip) {
    voice_->Halt();
    clip_ = std::move(clip);
}

void AudioPlayer::Play() { voice_->Start(clip_, loop_, effectiveVolume()); }
void AudioPlayer::Pause() { voice_->Pause(); }
void AudioPlayer::UnPause() { voice_->Resume(); }
void AudioPlayer::Stop() { voice_->Halt(); }

void AudioPlayer::SetVolume(float volume) {
    // Clamping alone would let NaN through, so a non-finite volume becomes 0.
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    voice_->SetVolume(effectiveVolume());
}

void AudioPlayer::SetMaxDistance(float maxDistance) {
    maxDistance_ = std::isfinite(maxDistance) && maxDistance > 0.0f ? maxDistance : 0.0f;
    voice_->SetVolume(effectiveVolume());
}

void AudioPlayer::SetPositions(const Vector3& source, const Vector3& listener) {
    distance_ = Vector3::Distance(source, listener);
    if (maxDistance_ > 0.0f) voice_->SetVolume(effectiveVolume());
}

float AudioPlayer::effectiveVolume() const {
    if (maxDistance_ <= 0.0f) return volume_;
    // Linear fade: distance 5 of 20 gives 0.75, and 20 or more gives 0.
    const float gain = std::isfinite(distance_) ? std::clamp(1.0f - distance_ / maxDistance_, 0.0f, 1.0f) : 0.0f;
    return volume_ * gain;
}

}  // namespace engine
