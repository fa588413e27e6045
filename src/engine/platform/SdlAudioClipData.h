#pragma once
// SdlAudioClipData: a clip of the SDL device: a decoded chunk for samples, or the file's
// bytes and SDL_mixer's streaming decoder over them for music.
#include <memory>
#include <string>

#include "engine/platform/AudioClipData.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlMixer;

class SdlAudioClipData final : public AudioClipData {
public:
    // nullptr with the decoder's message in `error` when the bytes do not decode.
    static std::shared_ptr<SdlAudioClipData> Create(std::shared_ptr<SdlMixer> mixer, std::string path,
                                                    std::string bytes, Kind kind, std::string& error);
    SdlAudioClipData(std::shared_ptr<SdlMixer> mixer, std::string path, Kind kind, double length,
                     std::shared_ptr<const std::string> bytes, Mix_Chunk* chunk, Mix_Music* music);
    ~SdlAudioClipData() override;

    Mix_Chunk* chunk() const { return chunk_; }
    Mix_Music* music() const { return music_; }

private:
    std::shared_ptr<SdlMixer> mixer_;
    std::shared_ptr<const std::string> bytes_;  // a stream reads from here while it plays
    Mix_Chunk* chunk_ = nullptr;
    Mix_Music* music_ = nullptr;
};

}  // namespace engine
