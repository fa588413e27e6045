/*
 * Plays a clip on paper only: position is the clock reading minus startedAt_, frozen in pausedAt_
 * during a pause.
 */
#include "engine/platform/NullAudioVoice.h"

namespace engine {

void NullAudioVoice::Start(const AudioClip& clip, bool loop, float volume) {
    clip_ = clip;
    loop_ = loop;
    volume_ = volume;
    started_ = clip.valid();
    paused_ = false;
    startedAt_ = clock_();
}

void NullAudioVoice::Pause() {
    if (!started_ || paused_) return;
    // Read before paused_ is set, because Elapsed() then returns the old pausedAt_.
    pausedAt_ = Elapsed();
    paused_ = true;
}

void NullAudioVoice::Resume() {
    if (!started_ || !paused_) return;
    // Shifts the start past the pause: paused at 3 s, resumed at clock 10, startedAt_ becomes 7.
    startedAt_ = clock_() - pausedAt_;
    paused_ = false;
}

void NullAudioVoice::Halt() {
    started_ = false;
    paused_ = false;
}

double NullAudioVoice::Elapsed() const { return paused_ ? pausedAt_ : clock_() - startedAt_; }

bool NullAudioVoice::IsSounding() const {
    if (!started_ || paused_) return false;
    return loop_ || Elapsed() < clip_.length();
}

}  // namespace engine
