#pragma once
// WavHeader: the format and extent of the samples in a RIFF/WAVE file, read without
// decoding. Used to know a clip's length where no decoder runs (the silent device).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct WavHeader {
    uint16_t format = 0;  // 1 = integer PCM, 3 = float
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t bitsPerSample = 0;
    size_t dataOffset = 0;  // first byte of the samples
    size_t dataSize = 0;    // bytes of samples actually present in the file

    // Seconds of sound.
    double length() const;

    // Empty when `bytes` is not a WAVE file with a sane "fmt " chunk and a "data" chunk.
    // A data chunk that claims more bytes than the file holds is cut to what is there.
    static std::optional<WavHeader> Parse(std::string_view bytes);
};

}  // namespace engine
