// The names file is 8-bit text in Windows-1252 (Latin-1's printable
// characters plus a few typographic ones), while names are UTF-8 in memory.
// Both directions give printable text only: control bytes, the bytes that
// Windows-1252 leaves undefined and characters it cannot hold become '?', so
// a name can never break a line of the file or reach the table as garbage.
#pragma once

#include <string>
#include <string_view>

// Windows-1252 bytes to UTF-8 text.
std::string cp1252ToUtf8(std::string_view bytes);
// UTF-8 text to Windows-1252 bytes; malformed UTF-8 gives '?' for each bad byte.
std::string utf8ToCp1252(std::string_view utf8);
