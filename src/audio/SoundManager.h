#pragma once
// SoundManager: the one persistent player of background music (the tracks of the "music" list,
// one after another in a loop) and of named sound effects. The player's switches for both
// live in the preferences "Music" and "Sound" ("On"/"Off", absent means on).
// Effect clips load on first use and stay cached; a music clip is loaded for its track only.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "audio/MusicInfo.h"
#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/platform/AudioClip.h"

class SoundManager : public engine::Component {
public:
    static constexpr const char* MUSIC_VAR_NAME = "Music";
    static constexpr const char* SOUND_VAR_NAME = "Sound";
    // Length of the fixed steps on which the next track is chosen (game time: none while paused).
    static constexpr float FIXED_STEP = 0.02f;
    static constexpr float FADE_TIME = 0.3f;

    // The live manager, or nullptr.
    static SoundManager* instance() { return instance_.get(); }

    // Reads the track list and starts the music from the first track (once, at launch).
    static void Init();
    // Plays an effect once (nothing while sound is off).
    static void PlaySoundFX(std::string_view name);
    // (Re)starts the current track; StopMusic fades it out, then pauses it (clear false)
    // or drops its clip (clear true).
    static void PlayMusic();
    static void StopMusic(bool clear);

    static bool musicEnabled() { return musicEnabled_; }
    static void SetMusicEnabled(bool enabled);
    static bool soundEnabled() { return soundEnabled_; }
    static void SetSoundEnabled(bool enabled);

    static const std::vector<MusicInfo>& musicInfos() { return musicInfos_; }
    static int currentMusicIndex() { return currentMusicIndex_; }

    static engine::CallbackList<> OnMusicChange;
    static engine::CallbackList<> OnMusicEnabledChange;
    static engine::CallbackList<> OnSoundEnabledChange;

    // State, for the settings screen and for checks.
    const engine::AudioPlayer& musicAudioSource() const { return *musicAudioSource_; }
    const engine::AudioClip& musicClip() const { return musicClip_; }
    bool loading() const { return loading_; }
    float volume() const { return volume_; }
    size_t soundAudioSourceCount() const { return soundAudioSources_.size(); }
    size_t playingSoundCount() const;
    // Cached effects; an entry may hold an invalid clip (no such resource).
    const std::map<std::string, engine::AudioClip, std::less<>>& sounds() const { return sounds_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlayTrack(int index);
    void StopTrack(bool clear);
    void FixedStep();
    void StopLoad();
    void FadeTo(float target, std::function<void()> done);
    void DropClip();
    void PlayEffect(const engine::AudioClip& clip);
    void RequestEffect(std::string_view name);
    engine::Coroutine LoadTrack(std::string name);
    engine::Coroutine LoadEffect(std::string name);

    static engine::Ref<SoundManager> instance_;
    static bool musicEnabled_;
    static bool soundEnabled_;
    static std::vector<MusicInfo> musicInfos_;
    static int currentMusicIndex_;

    std::unique_ptr<engine::AudioPlayer> musicAudioSource_;
    engine::AudioClip musicClip_;
    bool loading_ = false;
    engine::CoroutineId loadRoutine_ = 0;
    float volume_ = 0.0f;
    bool clearAfterFade_ = false;
    engine::TweenHandle fade_;
    float fixedTime_ = 0.0f;
    std::vector<std::unique_ptr<engine::AudioPlayer>> soundAudioSources_;
    std::map<std::string, engine::AudioClip, std::less<>> sounds_;
    std::set<std::string> failedTracks_;  // warned about once
};
