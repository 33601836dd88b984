/*
 * Checks a RIFF WAVE buffer chunk by chunk and, from its "fmt " chunk and first "data" chunk,
 * reports the sample format and the span of whole frames to play. le32 and le16 read little-endian
 * fields; parseWave reads them only where size checks have shown the bytes exist. A data chunk
 * before any format, an unplayable format, or any other chunk running past the end yields no
 * result.
 */
#include "audio/wave_file.h"

#include <algorithm>

namespace {

uint32_t le32(std::string_view b, std::size_t at)
{
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}

uint16_t le16(std::string_view b, std::size_t at)
{
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

constexpr uint16_t formatPcm = 1;
constexpr uint16_t formatFloat = 3;
constexpr uint16_t formatExtensible = 0xFFFE;

}  // namespace

std::optional<WaveLayout> parseWave(std::string_view bytes)
{
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return std::nullopt;
    WaveLayout layout;
    bool haveFormat = false;
    std::size_t at = 12;
    // Chunks: a four-letter id, a 32-bit size, the body padded to an even length.
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = le32(bytes, at + 4);
        const std::size_t body = at + 8;
        const std::size_t available = bytes.size() - body;
        if (id == "fmt ") {
            // The sixteen bytes hold every field read below: the format, the channels, the rate
            // and, at offset 14, the sample size.
            if (size < 16 || size > available)
                return std::nullopt;
            uint16_t format = le16(bytes, body);
            if (format == formatExtensible && size >= 26)
                format = le16(bytes, body + 24);  // the sub-format's first two bytes
            layout.channels = le16(bytes, body + 2);
            layout.sampleRate = int(le32(bytes, body + 4));
            layout.bitsPerSample = le16(bytes, body + 14);
            layout.floatSamples = format == formatFloat;
            const bool pcm = format == formatPcm &&
                             (layout.bitsPerSample == 8 || layout.bitsPerSample == 16 || layout.bitsPerSample == 32);
            const bool floats = format == formatFloat && layout.bitsPerSample == 32;
            if (!(pcm || floats) || layout.channels < 1 || layout.channels > 8 || layout.sampleRate < 1000 ||
                layout.sampleRate > 384000)
                return std::nullopt;
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return std::nullopt;
            // A data chunk cut short by the end of the file plays what is there.
            const std::size_t frame = std::size_t(layout.channels) * std::size_t(layout.bitsPerSample / 8);
            layout.dataOffset = body;
            // A frame is never zero bytes here, since the format has at least one channel of at
            // least 8 bits; stereo 16-bit makes 4-byte frames, so a chunk with 1001 bytes present
            // keeps 1000.
            layout.dataSize = std::min(size, available) / frame * frame;
            if (layout.dataSize == 0)
                return std::nullopt;
            return layout;
        }
        if (size > available)
            return std::nullopt;
        // An odd size skips its pad byte: a 7-byte body at offset 12 puts the next chunk at 28.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}
