/*
 * Streams one music track at a time and plays effects through a growing pool of players. Static
 * calls reach the live instance, while the switches, track list and current index are static and
 * outlast it. Music passes through PlayTrack, which resumes the held clip or starts a load;
 * FixedStep calls it again when the player falls silent. Awake must have run before the music is
 * started, because it creates the music player.
 */
#include "audio/SoundManager.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/Tweens.h"
#include "engine/platform/AudioDevice.h"

TIBERON_COMPONENT(SoundManager);

engine::Ref<SoundManager> SoundManager::instance_;
// These initial values are what the switches keep when no preference is stored.
bool SoundManager::musicEnabled_ = true;
bool SoundManager::soundEnabled_ = true;
std::vector<MusicInfo> SoundManager::musicInfos_;
int SoundManager::currentMusicIndex_ = 0;
engine::CallbackList<> SoundManager::OnMusicChange;
engine::CallbackList<> SoundManager::OnMusicEnabledChange;
engine::CallbackList<> SoundManager::OnSoundEnabledChange;

namespace {
// A switch as stored: absent means on, "On" means on, anything else off.
bool ReadSwitch(const char* key, bool current) {
    auto value = engine::Preferences::Current().Get(key);
    return value ? *value == "On" : current;
}
void WriteSwitch(const char* key, bool on) {
    if (!engine::Preferences::Current().SetString(key, on ? "On" : "Off"))
        engine::Log::Warn("Sound", "could not store the \"{}\" switch", key);
}
}  // namespace

void SoundManager::Awake() {
    instance_ = this;
    gameObject()->DontDestroyOnLoad();
    musicEnabled_ = ReadSwitch(MUSIC_VAR_NAME, musicEnabled_);
    soundEnabled_ = ReadSwitch(SOUND_VAR_NAME, soundEnabled_);
    musicAudioSource_ = std::make_unique<engine::AudioPlayer>();
}

void SoundManager::OnDestroy() {
    // If another manager has since registered itself, its registration is left alone.
    if (instance_ == this) instance_ = nullptr;
}

// ---- music ----

void SoundManager::Init() {
    auto text = engine::Resources::LoadText("music");
    // A missing resource is read as empty text and so ends in the same error as an unusable list.
    musicInfos_ = MusicInfo::ReadList(text ? *text : std::string_view());
    if (musicInfos_.empty()) engine::Log::Error("Sound", "the music list holds no tracks: no music will play");
    currentMusicIndex_ = 0;
    PlayMusic();
}

void SoundManager::PlayMusic() {
    if (auto* self = instance()) self->PlayTrack(currentMusicIndex_);
}

void SoundManager::StopMusic(bool clear) {
    if (auto* self = instance()) self->StopTrack(clear);
}

void SoundManager::PlayTrack(int index) {
    // Changing track drops the old clip, which sends the code below to the load path; the same
    // track with its clip still held is resumed instead.
    if (index != currentMusicIndex_ && musicClip_) {
        musicAudioSource_->Stop();
        DropClip();
    }
    // The index and the event come before the switch check, so listeners learn of the new track
    // even while music is off.
    currentMusicIndex_ = index;
    OnMusicChange();
    if (!musicEnabled_) return;
    // An unfinished load or a fade-out begun by StopTrack would otherwise carry on and disturb the
    // music being started.
    StopLoad();
    fade_.Kill();
    if (!musicClip_) {
        // Without tracks (an unusable list) there is nothing to load.
        if (index < 0 || index >= static_cast<int>(musicInfos_.size())) return;
        loadRoutine_ = StartCoroutine(LoadTrack(musicInfos_[index].name));
        return;
    }
    // Music paused by StopTrack continues from where it was, and the fade brings its level back
    // up.
    musicAudioSource_->UnPause();
    FadeTo(1.0f, nullptr);
}

engine::Coroutine SoundManager::LoadTrack(std::string name) {
    // While this is set, FixedStep does not mistake the silent player for a finished track.
    loading_ = true;
    // A track that cannot load is passed over at every round of the list: say so only once.
    const bool firstFailure = !failedTracks_.count(name);
    engine::AudioClip clip =
        engine::AudioDevice::Current().LoadClip("Music/" + name, engine::AudioClip::Kind::Stream, firstFailure);
    if (!clip) failedTracks_.insert(name);
    co_await engine::WaitFrame{};
    musicClip_ = clip;
    musicAudioSource_->SetClip(clip);
    musicAudioSource_->SetVolume(1.0f);  // the fade level stays where it was
    musicAudioSource_->Play();
    loading_ = false;
    // The routine is about to end, so StopLoad must find nothing to stop.
    loadRoutine_ = 0;
}

void SoundManager::StopLoad() {
    if (!loadRoutine_) return;
    StopCoroutine(loadRoutine_);
    loadRoutine_ = 0;
    loading_ = false;  // an abandoned load must not hold back the next track for ever
}

void SoundManager::StopTrack(bool clear) {
    StopLoad();
    // Kept in a member so that the fade's completion reads the latest request.
    clearAfterFade_ = clear;
    fade_.Kill();
    FadeTo(0.0f, [this] {
        if (clearAfterFade_) {
            musicAudioSource_->Stop();
            DropClip();
        } else {
            musicAudioSource_->Pause();
        }
    });
}

// The fade starts from the current volume_, so reversing one halfway makes no jump: a stop at
// level 0.4 goes from 0.4 to 0 over FADE_TIME. Unscaled time lets it finish while the game is
// paused.
void SoundManager::FadeTo(float target, std::function<void()> done) {
    fade_ = engine::Tweens::FloatFrom(
        lifeToken(), [this] { return volume_; }, target, FADE_TIME,
        [this](float v) {
            volume_ = v;
            musicAudioSource_->SetVolume(v);
        });
    fade_.SetEase(engine::Ease::Linear).SetUnscaled(true);
    if (done) fade_.OnComplete(std::move(done));
}

// Both references are cleared: the player's, and musicClip_, whose validity PlayTrack tests to
// choose between resuming and loading.
void SoundManager::DropClip() {
    musicAudioSource_->SetClip(engine::AudioClip());
    musicClip_ = engine::AudioClip();
}

void SoundManager::Update() {
    fixedTime_ += engine::Time::deltaTime();
    // The remainder is carried over: a 0.05 s frame runs two steps and leaves about 0.01 s for the
    // next frame.
    while (fixedTime_ >= FIXED_STEP) {
        fixedTime_ -= FIXED_STEP;
        FixedStep();
    }
}

void SoundManager::FixedStep() {
    // Silence means the track has ended only when music is on and no load is pending; a pause made
    // by the switch must not skip to the next track.
    if (!musicEnabled_ || loading_ || musicAudioSource_->isPlaying() || musicInfos_.empty()) return;
    // Wraps at the end of the list: three tracks play as 0, 1, 2, 0.
    const int next = currentMusicIndex_ + 1 < static_cast<int>(musicInfos_.size()) ? currentMusicIndex_ + 1 : 0;
    PlayTrack(next);
}

void SoundManager::SetMusicEnabled(bool enabled) {
    if (enabled == musicEnabled_) return;
    // Set before the calls below: PlayTrack returns early while it is false, and FixedStep must
    // already see it off when the fade ends in a pause.
    musicEnabled_ = enabled;
    if (enabled)
        PlayMusic();
    else
        StopMusic(false);
    WriteSwitch(MUSIC_VAR_NAME, enabled);
    OnMusicEnabledChange();
}

// ---- effects ----

void SoundManager::SetSoundEnabled(bool enabled) {
    if (enabled == soundEnabled_) return;
    soundEnabled_ = enabled;
    WriteSwitch(SOUND_VAR_NAME, enabled);
    OnSoundEnabledChange();
}

void SoundManager::PlaySoundFX(std::string_view name) {
    if (!soundEnabled_) return;
    if (auto* self = instance()) {
        if (engine::Trace::enabled()) engine::Trace::Emit("sound", {{"name", name}});
        self->RequestEffect(name);
    }
}

void SoundManager::RequestEffect(std::string_view name) {
    auto cached = sounds_.find(name);
    if (cached == sounds_.end()) {
        // The coroutine outlives this call, so it gets its own string instead of the caller's
        // view.
        StartCoroutine(LoadEffect(std::string(name)));
        return;
    }
    PlayEffect(cached->second);
}

engine::Coroutine SoundManager::LoadEffect(std::string name) {
    engine::AudioClip clip = engine::AudioDevice::Current().LoadClip("Sound/" + name, engine::AudioClip::Kind::Sample);
    co_await engine::WaitFrame{};
    // Invalid clips are stored too, so a missing effect is not loaded again on its next request.
    sounds_.try_emplace(name, clip);  // a load that finished first keeps its entry
    // Sound may have been switched off during the one-frame wait.
    if (soundEnabled_) PlayEffect(clip);
}

void SoundManager::PlayEffect(const engine::AudioClip& clip) {
    if (!clip) return;
    engine::AudioPlayer* player = nullptr;
    for (auto& p : soundAudioSources_) {
        // An idle player is reused; a new one is added only when all are busy, so the pool grows
        // to the largest number of effects that have overlapped.
        if (!p->isPlaying() || !p->clip()) {
            player = p.get();
            break;
        }
    }
    if (!player) player = soundAudioSources_.emplace_back(std::make_unique<engine::AudioPlayer>()).get();
    player->SetLoop(false);
    player->SetVolume(1.0f);
    player->SetClip(clip);
    player->Play();
}

size_t SoundManager::playingSoundCount() const {
    size_t n = 0;
    for (auto& p : soundAudioSources_) n += p->isPlaying() ? 1 : 0;
    return n;
}
