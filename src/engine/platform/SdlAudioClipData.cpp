/*
 * Turns a file's bytes into something SDL_mixer can play and owns the result. Create takes one of
 * two paths: a sample is decoded whole into a chunk and its source bytes are dropped, while music
 * keeps its bytes beside the decoder that reads them. A clip therefore holds either a chunk or a
 * music handle, not both.
 */
#include "engine/platform/SdlAudioClipData.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/platform/SdlMixer.h"

namespace engine {

SdlAudioClipData::SdlAudioClipData(std::shared_ptr<SdlMixer> mixer, std::string path, Kind kind, double length,
                                   std::shared_ptr<const std::string> bytes, Mix_Chunk* chunk, Mix_Music* music)
    : AudioClipData(std::move(path), kind, length),
      mixer_(std::move(mixer)),
      bytes_(std::move(bytes)),
      chunk_(chunk),
      music_(music) {}

// The body runs before the members are destroyed, so bytes_ and this clip's hold on the mixer
// outlast the handles freed here.
SdlAudioClipData::~SdlAudioClipData() {
    if (chunk_) Mix_FreeChunk(chunk_);  // halts any channel still playing it
    if (music_) Mix_FreeMusic(music_);
}

std::shared_ptr<SdlAudioClipData> SdlAudioClipData::Create(std::shared_ptr<SdlMixer> mixer, std::string path,
                                                           std::string bytes, Kind kind, std::string& error) {
    // SDL_RWFromConstMem takes its size as an int, so larger files must stop before the casts
    // below.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
        error = "empty or oversized file";
        return nullptr;
    }
    if (kind == Kind::Sample) {
        // The final 1 makes SDL_mixer close the RWops, on failure as well.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!chunk) {
            error = Mix_GetError();
            return nullptr;
        }
        // The chunk is already in the output format: 176400 bytes at 2 channels, 2 bytes and 44100
        // Hz last 1 second.
        const double frameBytes = static_cast<double>(mixer->channels()) * mixer->bytesPerSample();
        const double length = frameBytes > 0 && mixer->frequency() > 0
                                  ? chunk->alen / frameBytes / mixer->frequency()
                                  : 0.0;
        return std::make_shared<SdlAudioClipData>(std::move(mixer), std::move(path), kind, length, nullptr,
                                                  chunk, nullptr);
    }
    // The stream decoder reads the bytes while the music plays; they live as long as the clip.
    auto shared = std::make_shared<const std::string>(std::move(bytes));
    // The decoder keeps this pointer. Moving the shared_ptr later leaves the string where it is.
    Mix_Music* music = Mix_LoadMUS_RW(SDL_RWFromConstMem(shared->data(), static_cast<int>(shared->size())), 1);
    if (!music) {
        error = Mix_GetError();
        return nullptr;
    }
    const double duration = Mix_MusicDuration(music);
    // Mix_MusicDuration reports failure as a negative number, which becomes 0 here.
    return std::make_shared<SdlAudioClipData>(std::move(mixer), std::move(path), kind, duration > 0 ? duration : 0.0,
                                              std::move(shared), nullptr, music);
}

}  // namespace engine
