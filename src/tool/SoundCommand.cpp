// sound: listen to the game's effects and music tracks, or record them to a WAV file.
//   tiberon-tool sound tap bit_collect ...     plays those effects, one after another
//   tiberon-tool sound --all                   every effect in resources/Sound/
//   tiberon-tool sound --music track1          a music track (Music/track1)
//   ... --out FILE.wav                         records what is played (SDL's disk output)
//                                              and prints its peak and RMS levels
// Plays through the normal output, silently when there is none. Exit 0, 1 when a clip does
// not load, 2 for bad arguments.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "engine/Resources.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/SdlAudioDevice.h"
#include "main/CommandLine.h"
#include "tool/ToolCommand.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "sound NAME... | --all | --music TRACK  [--out FILE.wav]  (play effects or a track; --out records them)";

void Put(std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Wraps the disk output (16-bit stereo at `rate`) as a WAV file and prints its levels.
bool WriteRecording(const fs::path& raw, const fs::path& out, int rate) {
    auto pcm = engine::Resources::ReadFile(raw);
    if (!pcm) return false;
    std::string wav = "RIFF";
    Put(wav, static_cast<uint32_t>(36 + pcm->size()), 4);
    wav += "WAVEfmt ";
    Put(wav, 16, 4);
    Put(wav, 1, 2);
    Put(wav, 2, 2);
    Put(wav, static_cast<uint32_t>(rate), 4);
    Put(wav, static_cast<uint32_t>(rate * 4), 4);
    Put(wav, 4, 2);
    Put(wav, 16, 2);
    wav += "data";
    Put(wav, static_cast<uint32_t>(pcm->size()), 4);
    wav += *pcm;
    std::ofstream(out, std::ios::binary) << wav;
    double peak = 0, sum = 0;
    const size_t n = pcm->size() / 2;
    for (size_t i = 0; i < n; ++i) {
        const int16_t s = static_cast<int16_t>(static_cast<uint8_t>((*pcm)[2 * i]) |
                                               static_cast<uint8_t>((*pcm)[2 * i + 1]) << 8);
        peak = std::max(peak, std::abs(s / 32768.0));
        sum += (s / 32768.0) * (s / 32768.0);
    }
    const double rms = n ? std::sqrt(sum / n) : 0.0;
    std::printf("%s: %.2f s, peak %.1f dBFS, rms %.1f dBFS\n", out.string().c_str(), n / 2.0 / rate,
                20 * std::log10(std::max(peak, 1e-9)), 20 * std::log10(std::max(rms, 1e-9)));
    return true;
}

int Run(const std::vector<std::string>& args) {
    std::vector<std::string> clips;  // resource paths
    fs::path out;
    CLI::App app("sound", "tiberon-tool sound");
    app.set_help_flag();
    std::vector<std::string> music, effects;
    CommandLine::Text outText;
    CLI::Option* all = app.add_flag("--all");
    CLI::Option* musicOption =
        app.add_option("--music", music)->allow_extra_args(false)->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    CommandLine::AddValue(app, "--out", outText)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    CLI::Option* effectsOption = app.add_option("EFFECT", effects);
    const bool parsed = CommandLine::Parse(app, args).empty() && !(outText && outText->empty());
    if (parsed) {
        if (outText) out = *outText;
        // The clips play in the order they were named.
        size_t nextMusic = 0, nextEffect = 0;
        for (const CLI::Option* o : app.parse_order()) {
            if (o == all) {
                std::vector<std::string> names;
                std::error_code ec;
                for (const auto& f : fs::directory_iterator(engine::Resources::Root() / "Sound", ec))
                    if (f.path().extension() == ".wav" || f.path().extension() == ".ogg")
                        names.push_back("Sound/" + f.path().stem().string());
                std::sort(names.begin(), names.end());
                clips.insert(clips.end(), names.begin(), names.end());
            } else if (o == musicOption && nextMusic < music.size()) {
                clips.push_back("Music/" + music[nextMusic++]);
            } else if (o == effectsOption && nextEffect < effects.size()) {
                clips.push_back("Sound/" + effects[nextEffect++]);
            }
        }
    }
    if (!parsed || clips.empty()) {
        std::fprintf(stderr, "usage: tiberon-tool %s\n", kUsage);
        return 2;
    }

    std::shared_ptr<engine::AudioDevice> device;
    const fs::path raw = fs::temp_directory_path() / ("tiberon-sound-" + std::to_string(::getpid()) + ".raw");
    if (!out.empty()) {
        ::setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
        ::setenv("SDL_DISKAUDIODELAY", "1", 1);  // record faster than real time
        std::string error;
        device = engine::SdlAudioDevice::Open("disk", error);
        if (!device) {
            std::fprintf(stderr, "cannot record: %s\n", error.c_str());
            return 1;
        }
    } else {
        device = engine::AudioDevice::OpenDefault();
    }

    int status = 0;
    {
        auto voice = device->CreateVoice();
        for (const auto& path : clips) {
            const bool music = path.rfind("Music/", 0) == 0;
            auto clip = device->LoadClip(path, music ? engine::AudioClip::Kind::Stream : engine::AudioClip::Kind::Sample);
            if (!clip) {
                status = 1;
                continue;
            }
            std::printf("%s  %.2f s\n", path.c_str(), clip.length());
            std::fflush(stdout);
            voice->Start(clip, false, 1.0f);
            while (voice->IsSounding()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::this_thread::sleep_for(std::chrono::milliseconds(out.empty() ? 250 : 20));  // a gap between clips
        }
    }
    device.reset();  // closes the output, flushing the recording
    if (!out.empty()) {
        if (!WriteRecording(raw, out, 44100)) status = 1;
        std::error_code ec;
        fs::remove(raw, ec);
    }
    return status;
}

const ToolCommand::Registrar reg("sound", kUsage, &Run);

}  // namespace
