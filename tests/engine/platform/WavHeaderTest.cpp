/*
 * Builds small WAV files in memory and checks what the header parser reports for whole, truncated
 * and damaged ones. The broken cases are made by patching or cutting one good file, so they depend
 * on its fixed layout.
 */
#include <gtest/gtest.h>

#include "engine/platform/TestWav.h"
#include "engine/platform/WavHeader.h"

using engine::WavHeader;

TEST(WavHeader, ReadsFormatAndLength) {
    auto h = WavHeader::Parse(testwav::Wav(0.5, 22050, 7));  // odd-sized chunk before data
    ASSERT_TRUE(h);
    EXPECT_EQ(h->format, 1);
    EXPECT_EQ(h->channels, 1);
    EXPECT_EQ(h->sampleRate, 22050u);
    EXPECT_EQ(h->bitsPerSample, 16);
    EXPECT_NEAR(h->length(), 0.5, 1e-4);
}

TEST(WavHeader, DataCutShortCountsOnlyWhatIsThere) {
    std::string wav = testwav::Wav(1.0);
    // The full file is 44 + 44100 bytes. Half is 22072, which leaves 22028 bytes of samples, or
    // about 0.4995 s.
    wav.resize(wav.size() / 2);
    auto h = WavHeader::Parse(wav);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->dataOffset + h->dataSize, wav.size());
    EXPECT_LT(h->length(), 0.6);
}

TEST(WavHeader, RejectsBrokenFiles) {
    const std::string good = testwav::Wav(0.1);
    std::string zeroChannels = good;
    // The format fields start at byte 20, so the channel count is at 22 and the bits per sample at
    // 34.
    zeroChannels[22] = 0;
    std::string oddBits = good;
    oddBits[34] = 12;
    std::string hugeChunk = good;
    // Little-endian 0x7fffffff as the size of the "fmt " chunk.
    hugeChunk[16] = '\xff', hugeChunk[17] = '\xff', hugeChunk[18] = '\xff', hugeChunk[19] = '\x7f';
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not riff", "RIFX" + good.substr(4)},
        {"not wave", good.substr(0, 8) + "AVI " + good.substr(12)},
        {"header only", good.substr(0, 12)},
        {"fmt cut short", good.substr(0, 28)},
        {"no data chunk", good.substr(0, 36)},
        {"zero channels", zeroChannels},
        {"12-bit samples", oddBits},
        {"chunk longer than file", hugeChunk},
    };
    for (const auto& c : cases) EXPECT_FALSE(WavHeader::Parse(c.bytes)) << c.what;
}
