#include "engine/platform/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {

std::shared_ptr<SdlMixer> SdlMixer::Open(const std::string& driver, std::string& error) {
    // Override: a plain hint would lose to an SDL_AUDIODRIVER set in the environment.
    if (!driver.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // only this open asked for it
    if (!initialised) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);  // WAV needs no codec; a missing OGG codec shows when a clip fails
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::shared_ptr<SdlMixer> mixer(new SdlMixer());
    Uint16 format = 0;
    Mix_QuerySpec(&mixer->frequency_, &format, &mixer->channels_);
    mixer->bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
    if (const char* name = SDL_GetCurrentAudioDriver()) mixer->driver_ = name;
    Mix_AllocateChannels(0);  // channels are handed out one per voice
    return mixer;
}

SdlMixer::~SdlMixer() {
    // A device still current at exit may outlive SDL_Quit, which has closed the output already.
    if (SDL_WasInit(SDL_INIT_AUDIO)) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Mix_Quit();
}

int SdlMixer::AcquireChannel() {
    if (!freeChannels_.empty()) {
        int ch = freeChannels_.back();
        freeChannels_.pop_back();
        return ch;
    }
    allocated_ = Mix_AllocateChannels(allocated_ + 1);
    return allocated_ - 1;
}

void SdlMixer::ReleaseChannel(int channel) {
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    freeChannels_.push_back(channel);
}

}  // namespace engine
