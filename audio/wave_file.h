// The parts of a RIFF WAVE file that a player needs: the PCM format and where
// the samples stand. Anything else (compressed data, a broken header) is not
// a sound we play.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

struct WaveLayout {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;  // 8, 16 or 32
    bool floatSamples = false;
    std::size_t dataOffset = 0;
    std::size_t dataSize = 0;  // whole frames only
};

std::optional<WaveLayout> parseWave(std::string_view bytes);
