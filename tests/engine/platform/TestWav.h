#pragma once
// Small WAV files for audio tests, and a temporary resource folder to put them in.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Resources.h"

namespace testwav {

inline void Put16(std::string& s, uint16_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}
inline void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// 16-bit mono PCM of a quiet sine; `extraChunk` puts a chunk of that many bytes before "data".
inline std::string Wav(double seconds, uint32_t rate = 22050, uint32_t extraChunk = 0) {
    const uint32_t frames = static_cast<uint32_t>(seconds * rate);
    std::string body;
    body += "WAVE";
    body += "fmt ";
    Put32(body, 16);
    Put16(body, 1);
    Put16(body, 1);
    Put32(body, rate);
    Put32(body, rate * 2);
    Put16(body, 2);
    Put16(body, 16);
    if (extraChunk) {
        body += "LIST";
        Put32(body, extraChunk);
        body.append(extraChunk + (extraChunk & 1), 'x');
    }
    body += "data";
    Put32(body, frames * 2);
    for (uint32_t i = 0; i < frames; ++i)
        Put16(body, static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 2 * M_PI * 440.0 / rate))));
    std::string file = "RIFF";
    Put32(file, static_cast<uint32_t>(body.size()));
    return file + body;
}

// A resource root of its own for one test, restored and removed afterwards.
class TempResources {
public:
    TempResources() : old_(engine::Resources::Root()) {
        static int serial = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("tiberon-audio-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::Resources::SetRoot(dir_);
    }
    ~TempResources() {
        engine::Resources::SetRoot(old_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    // Writes `bytes` to `relative` (with its extension) under the root.
    void Write(const std::string& relative, const std::string& bytes) const {
        auto file = dir_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path old_;
    std::filesystem::path dir_;
};

}  // namespace testwav
