#pragma once
// AudioClipData: the decoded (or streamable) sound behind an AudioClip handle. Each audio
// backend derives its own kind and frees its library objects in the destructor; the fields
// here are what the game may ask of any clip.
#include <string>

namespace engine {

class AudioClipData {
public:
    // How a clip is played: a sample is decoded whole into memory and can overlap with
    // itself; a stream is decoded while it plays (music), one stream sounding at a time.
    enum class Kind { Sample, Stream };

    AudioClipData(std::string path, Kind kind, double length)
        : path_(std::move(path)), kind_(kind), length_(length) {}
    virtual ~AudioClipData() = default;
    AudioClipData(const AudioClipData&) = delete;
    AudioClipData& operator=(const AudioClipData&) = delete;

    const std::string& path() const { return path_; }
    Kind kind() const { return kind_; }
    // Seconds of sound; 0 when the backend cannot tell.
    double length() const { return length_; }

private:
    std::string path_;
    Kind kind_;
    double length_;
};

}  // namespace engine
