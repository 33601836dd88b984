/*
 * Converts between the names file's Windows-1252 bytes and the UTF-8 text held in memory. Reading
 * decodes each byte to a code point with decodeByte and writes it with appendUtf8. Writing walks
 * the UTF-8 with nextCodePoint and maps each code point back to one byte with encodeChar. Both
 * directions share the 32-entry table for bytes 0x80..0x9F. Control characters, undefined bytes,
 * unmappable characters and malformed input all become '?', so each input byte or code point
 * yields exactly one output unit.
 */
#include "table/cp1252.h"

#include <array>
#include <cstdint>

namespace {

constexpr char replacement = '?';

// Windows-1252 0x80..0x9F; 0 where the byte is undefined. Every other byte
// above 0x9F is the Latin-1 code point of the same number.
constexpr std::array<char32_t, 32> high = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Only C0 controls and DEL count here; the range 0x80..0x9F is settled by the table instead.
bool isControl(char32_t c)
{
    return c < 0x20 || c == 0x7F;
}

// Only code points below 0x10000 reach this function, since decodeByte returns a byte value or a
// table entry, so three bytes is the longest form needed. Example: 0xE9 gives 0xC3 0xA9.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

char32_t decodeByte(unsigned char b)
{
    if (isControl(b))
        return replacement;
    // A zero entry marks an undefined byte, which becomes '?' like a control byte.
    if (b >= 0x80 && b <= 0x9F)
        return high[b - 0x80] ? high[b - 0x80] : char32_t(replacement);
    return b;
}

char encodeChar(char32_t c)
{
    if (isControl(c))
        return replacement;
    // Code points 0x80..0x9F fail this test and fall through to the table search, which holds none
    // of them, so they end as '?'.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (std::size_t i = 0; i < high.size(); ++i)
        if (high[i] != 0 && high[i] == c)
            return char(0x80 + i);
    return replacement;
}

// Reads one UTF-8 sequence at `pos`; returns the code point and moves `pos`
// past it, or returns 0xFFFFFFFF and moves one byte on when it is malformed.
char32_t nextCodePoint(std::string_view s, std::size_t& pos)
{
    constexpr char32_t bad = 0xFFFFFFFF;
    const auto lead = static_cast<unsigned char>(s[pos]);
    int extra = 0;
    char32_t c = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, c = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, c = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, c = lead & 0x07, min = 0x10000;
    } else {
        ++pos;
        return bad;
    }
    // The lead byte needs bytes pos+1..pos+extra, so the last of them must lie before s.size().
    if (pos + std::size_t(extra) >= s.size()) {  // cut short by the end of the text
        ++pos;
        return bad;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[pos + std::size_t(k)]);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return bad;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // Rejects overlong forms, values past the Unicode range, and surrogates. Example: C0 80
    // decodes to 0, which is below min 0x80, so it is bad; pos moves on one byte, and the lone 80
    // then fails as a lead byte, giving a second '?'.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return bad;
    }
    pos += std::size_t(extra) + 1;
    return c;
}

}  // namespace

std::string cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (char b : bytes)
        appendUtf8(out, decodeByte(static_cast<unsigned char>(b)));
    return out;
}

std::string utf8ToCp1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t c = nextCodePoint(utf8, pos);
        // Each malformed byte yields its own '?', so a broken sequence never swallows the valid
        // characters after it.
        out += c == 0xFFFFFFFF ? replacement : encodeChar(c);
    }
    return out;
}
