/*
 * Walks the chunks of a RIFF/WAVE buffer to learn the sample format and where the samples lie,
 * from which the duration is worked out. The first data chunk ends the walk and counts only after
 * a format chunk; malformed input yields no header.
 */
#include "engine/platform/WavHeader.h"

namespace engine {
namespace {
// Builds a little-endian value whatever the host's byte order. The caller must make sure four
// bytes exist at this position.
uint32_t Read32(std::string_view b, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
uint16_t Read16(std::string_view b, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) |
                                 static_cast<unsigned char>(b[at + 1]) << 8);
}
}  // namespace

double WavHeader::length() const {
    const size_t frameBytes = static_cast<size_t>(channels) * (bitsPerSample / 8);
    if (frameBytes == 0 || sampleRate == 0) return 0.0;
    // The integer division drops an incomplete last frame: 176400 bytes of 16-bit stereo are 44100
    // frames, one second at 44100 Hz.
    return static_cast<double>(dataSize / frameBytes) / sampleRate;
}

std::optional<WavHeader> WavHeader::Parse(std::string_view b) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
    WavHeader h;
    bool haveFmt = false;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string_view id = b.substr(at, 4);
        const size_t size = Read32(b, at + 4);
        const size_t body = at + 8;
        const size_t present = b.size() - body;
        if (id == "fmt ") {
            if (size < 16 || present < 16) return std::nullopt;
            h.format = Read16(b, body);
            h.channels = Read16(b, body + 2);
            h.sampleRate = Read32(b, body + 4);
            h.bitsPerSample = Read16(b, body + 14);
            // 0xFFFE marks the extensible format, whose actual code opens the sub-format field at
            // offset 24.
            if (h.format == 0xFFFE && size >= 26 && present >= 26) h.format = Read16(b, body + 24);
            if (h.channels == 0 || h.sampleRate == 0 || h.bitsPerSample == 0 || h.bitsPerSample % 8 != 0)
                return std::nullopt;
            haveFmt = true;
        } else if (id == "data") {
            if (!haveFmt) return std::nullopt;
            h.dataOffset = body;
            // A declared size beyond the buffer is cut to the bytes present, so the sample range
            // stays inside it.
            h.dataSize = size < present ? size : present;
            return h;
        }
        if (size > present) return std::nullopt;
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

}  // namespace engine
