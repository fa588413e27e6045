/*
 * Serves as a sound output that plays nothing: it hands its one clock to each voice it creates,
 * and a clip is judged only by its first bytes. A RIFF file gets its length from the WAV header,
 * while a known compressed signature gives length 0.
 */
#include "engine/platform/NullAudioDevice.h"

#include <chrono>

#include "engine/platform/NullAudioVoice.h"
#include "engine/platform/WavHeader.h"

namespace engine {

NullAudioDevice::NullAudioDevice(std::function<double()> clock) : clock_(std::move(clock)) {
    // An empty function would throw when called, so the fallback goes in before a voice can copy
    // the clock.
    if (!clock_) {
        clock_ = [] {
            using namespace std::chrono;
            return duration<double>(steady_clock::now().time_since_epoch()).count();
        };
    }
}

std::unique_ptr<AudioVoice> NullAudioDevice::CreateVoice() { return std::make_unique<NullAudioVoice>(clock_); }

std::shared_ptr<const AudioClipData> NullAudioDevice::Decode(std::string path, std::string bytes,
                                                             AudioClip::Kind kind, std::string& error) {
    std::string_view b(bytes);
    // substr clamps at the end, so files under four bytes simply fail to match.
    if (b.substr(0, 4) == "RIFF") {
        auto header = WavHeader::Parse(b);
        if (!header) {
            error = "broken WAV header";
            return nullptr;
        }
        return std::make_shared<AudioClipData>(std::move(path), kind, header->length());
    }
    // Compressed formats: recognised by their signature, length unknown without a decoder.
    if (b.substr(0, 4) == "OggS" || b.substr(0, 4) == "fLaC" || b.substr(0, 3) == "ID3")
        return std::make_shared<AudioClipData>(std::move(path), kind, 0.0);
    error = "not a sound file";
    return nullptr;
}

}  // namespace engine
