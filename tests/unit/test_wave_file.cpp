/*
 * Builds RIFF/WAVE byte strings in memory and checks what parseWave reads from them: channels,
 * rate, sample width, float samples, and where the sample data starts and how long it is. le
 * writes little-endian fields, and wave assembles the header, a format chunk, an optional padded
 * extra chunk and the data chunk. Other tests feed empty, truncated and unsupported inputs, which
 * must give no layout, and a data chunk cut short, which must shrink to whole frames. The last
 * test parses the game's own sound files from the source tree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "audio/wave_file.h"

namespace {

// Lowest byte first: le(0x1234, 2) gives the bytes 0x34 then 0x12.
std::string le(uint32_t v, int bytes)
{
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += char((v >> (8 * i)) & 0xFF);
    return out;
}

// A WAVE file with a format chunk of the given kind and `samples` bytes of data,
// optionally with an extra chunk (odd-sized, so padded) before the data.
std::string wave(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits, const std::string& samples,
                 bool extraChunk = false)
{
    // Byte rate and block align come from the other fields; 22050 Hz mono 16-bit gives 44100 and
    // 2, and the format chunk is 16 bytes.
    std::string fmt = le(format, 2) + le(channels, 2) + le(rate, 4) + le(rate * channels * bits / 8, 4) +
                      le(channels * bits / 8, 2) + le(bits, 2);
    std::string body = "WAVE" + std::string("fmt ") + le(uint32_t(fmt.size()), 4) + fmt;
    // The chunk declares 3 bytes, and a pad byte brings it to an even length, 12 bytes with its
    // header.
    if (extraChunk)
        body += std::string("LIST") + le(3, 4) + "abc" + '\0';
    body += std::string("data") + le(uint32_t(samples.size()), 4) + samples;
    // The RIFF size counts everything after the size field itself.
    return "RIFF" + le(uint32_t(body.size()), 4) + body;
}

}  // namespace

TEST(WaveFile, ReadsTheFormatAndFindsTheSamples)
{
    const std::string samples(400, '\x10');
    const auto plain = parseWave(wave(1, 1, 22050, 16, samples));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->channels, 1);
    EXPECT_EQ(plain->sampleRate, 22050);
    EXPECT_EQ(plain->bitsPerSample, 16);
    // 12 bytes of RIFF header, 24 for the format chunk and 8 for the data chunk header.
    EXPECT_EQ(plain->dataOffset, 44u);
    EXPECT_EQ(plain->dataSize, 400u);

    const auto withList = parseWave(wave(1, 2, 44100, 16, samples, true));
    ASSERT_TRUE(withList);
    EXPECT_EQ(withList->dataOffset, 44u + 12u);  // past the padded extra chunk
    EXPECT_EQ(withList->channels, 2);

    // Format tag 3 is IEEE float in WAVE files.
    const auto floats = parseWave(wave(3, 1, 48000, 32, samples));
    ASSERT_TRUE(floats);
    EXPECT_TRUE(floats->floatSamples);
}

TEST(WaveFile, RefusesWhatItCannotPlay)
{
    const std::string samples(400, '\x10');
    std::string cut = wave(1, 1, 22050, 16, samples);
    // The format fields span bytes 20 to 35, so 30 bytes stops partway through them.
    cut.resize(30);  // ends inside the format chunk
    const std::string cases[] = {
        "",
        "RIFF\x04\0\0\0WAVE",                      // no chunks at all
        "not a wave file, just some text here",   // no RIFF header
        wave(2, 1, 22050, 4, samples),             // ADPCM
        wave(1, 1, 22050, 12, samples),            // odd sample width
        wave(1, 0, 22050, 16, samples),            // no channels
        wave(1, 1, 22050, 16, ""),                 // no samples
        cut,
    };
    for (const std::string& bytes : cases)
        EXPECT_FALSE(parseWave(bytes)) << testing::PrintToString(bytes.substr(0, 16));
}

TEST(WaveFile, ADataChunkCutShortPlaysWholeFramesOfWhatIsThere)
{
    std::string bytes = wave(1, 2, 22050, 16, std::string(400, '\x10'));
    // Stereo 16-bit frames are 4 bytes, and 299 / 4 leaves 74 whole frames, 296 bytes.
    bytes.resize(bytes.size() - 101);  // 299 bytes of samples left: 74 frames of 4 bytes
    const auto layout = parseWave(bytes);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->dataSize, 296u);
}

TEST(WaveFile, TheGamesOwnSoundsParse)
{
    for (const char* name : {"carta.wav", "Notify.wav"}) {
        // A file that fails to open leaves bytes empty, which parseWave refuses, so the assertion
        // fails.
        std::ifstream in(std::filesystem::path(TARSOLO_SOURCE_DIR) / "assets" / "sounds" / name, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto layout = parseWave(bytes);
        ASSERT_TRUE(layout) << name;
        EXPECT_EQ(layout->bitsPerSample, 16) << name;
        EXPECT_GT(layout->dataSize, 1000u) << name;
    }
}
