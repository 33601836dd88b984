/*
 * Tests the players file. Lettura_Players reads the first two lines as the human and computer
 * names, converting Windows-1252 bytes to UTF-8, and Registra_Players writes them back as
 * Windows-1252 with CR LF ends. Missing lines or an unreadable file give the defaults Player1 and
 * Player2, and characters the file cannot hold are written as '?'. Posiziona_Players paints both
 * names and is checked for place, size and which one is white.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "table/cp1252.h"
#include "table_fixture.h"

namespace {

// The whole file byte for byte, so line ends show.
std::string fileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Well-formed UTF-8 without control characters: safe to print on the table.
bool printableUtf8(const std::string& s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x20 || b == 0x7F)
            return false;
        // For example, lead 0xC3: 0xC3 & 0xE0 = 0xC0, so a two-byte sequence.
        const std::size_t len = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : 0;
        if (len == 0 || i + len > s.size())
            return false;
        for (std::size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += len;
    }
    return true;
}

}  // namespace

TEST(PlayersFile, ReadingTakesTheFirstTwoLinesWhole)
{
    struct Row {
        const char* what;
        std::optional<std::string> file;
        std::string human, computer;
    };
    // CR LF, LF or a lone CR ends a line. The text between is kept whole, with blanks, quotes,
    // commas and length, and a missing second line leaves Player2.
    const Row rows[] = {
        {"no file", std::nullopt, "Player1", "Player2"},
        {"empty file", "", "Player1", "Player2"},
        {"one line", "ANNA\r\n", "ANNA", "Player2"},
        {"one line without its end", "ANNA", "ANNA", "Player2"},
        {"three lines", "ANNA\r\nBOB\r\nCARLO\r\n", "ANNA", "BOB"},
        {"empty first line", "\r\nBOB\r\n", "", "BOB"},
        {"LF line ends", "ANNA\nBOB\n", "ANNA", "BOB"},
        {"lone CR line ends", "ANNA\rBOB\r", "ANNA", "BOB"},
        {"commas, quotes and blanks", "A,B\r\n \"Q\", x \r\n", "A,B", " \"Q\", x "},
        {"longer than seven characters", "MASSIMILIANO\r\nBOB", "MASSIMILIANO", "BOB"},
        {"Windows-1252 accents", "NICOL\xD2\r\nJOS\xC9 \x80\r\n", "NICOL\xC3\x92",
         "JOS\xC3\x89 \xE2\x82\xAC"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        TableFixture f;
        // Stale names show that a missing file or line writes the default instead of keeping the
        // old value.
        f.game.nome_player(1) = f.game.nome_player(2) = "stale";
        if (r.file)
            f.writeNamesFile(*r.file);
        f.game.Lettura_Players();
        EXPECT_EQ(f.game.nome_player(1), r.human);
        EXPECT_EQ(f.game.nome_player(2), r.computer);
    }
}

TEST(PlayersFile, NamesRoundTripThroughTheFile)
{
    struct Row {
        std::string human, computer, bytes;
    };
    // Each name is followed by CR LF, so an empty name is just CR LF.
    const Row rows[] = {
        {"A,B", "\"Q\"", "A,B\r\n\"Q\"\r\n"},
        {" ANNA", "", " ANNA\r\n\r\n"},
        {"NICOL\xC3\x92", "JOS\xC3\x89", "NICOL\xD2\r\nJOS\xC9\r\n"},  // accented capitals, one byte each
        {"\xC5\x92UVRE \xE2\x82\xAC", "x", "\x8CUVRE \x80\r\nx\r\n"},  // the characters Latin-1 lacks
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.bytes);
        TableFixture f;
        f.game.nome_player(1) = r.human;
        f.game.nome_player(2) = r.computer;
        f.game.Registra_Players();
        EXPECT_EQ(fileBytes(f.game.namesFilePath()), r.bytes);
        // Overwriting before reading proves the names come back from the file.
        f.game.nome_player(1) = f.game.nome_player(2) = "changed";
        f.game.Lettura_Players();
        EXPECT_EQ(f.game.nome_player(1), r.human);
        EXPECT_EQ(f.game.nome_player(2), r.computer);
    }
}

TEST(PlayersFile, WhatTheFileCannotHoldBecomesAQuestionMark)
{
    TableFixture f;
    f.game.nome_player(1) = "\xE6\x97\xA5\xE6\x9C\xAC";  // two characters outside Windows-1252
    f.game.nome_player(2) = "A\nB\r\xFF";                // a line break would split the name; bad UTF-8
    f.game.Registra_Players();
    // One '?' per character, not per byte: the six-byte first name gives two. In the second, LF,
    // CR and the invalid byte give one each, so the name cannot spill onto a new line.
    EXPECT_EQ(fileBytes(f.game.namesFilePath()), "??\r\nA?B??\r\n");
}

TEST(PlayersFile, BinaryBytesGivePrintableNames)
{
    std::string bytes;
    // 768 bytes: 255 down to 0, three times.
    for (int round = 0; round < 3; ++round)
        for (int b = 255; b >= 0; --b)
            bytes += char(b);
    TableFixture f;
    f.writeNamesFile(bytes);
    f.game.Lettura_Players();
    for (int seat = 1; seat <= 2; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_TRUE(printableUtf8(f.game.nome_player(seat)));
    }
    // Line 1 runs from byte 255 down to 14, the next break being byte 13.
    EXPECT_EQ(f.game.nome_player(1), cp1252ToUtf8(bytes.substr(0, 242)));
    EXPECT_EQ(f.game.nome_player(1).substr(0, 8), "\xC3\xBF\xC3\xBE\xC3\xBD\xC3\xBC");  // ÿþýü
    EXPECT_EQ(f.game.nome_player(2), "??") << "bytes 12 and 11, then byte 10 ends the line";
    EXPECT_EQ(cp1252ToUtf8("\x81\x8D\x8F\x90\x9D"), "?????") << "bytes Windows-1252 leaves undefined";
}

TEST(PlayersFile, AFileThatCannotBeWrittenChangesNothing)
{
    TableFixture f;
    // A directory at the file's path makes both the write and the read fail.
    std::filesystem::create_directory(f.game.namesFilePath());  // not a file, even for root
    f.game.nome_player(1) = "ANNA";
    f.game.nome_player(2) = "BOB";
    EXPECT_NO_THROW(f.game.Registra_Players());
    EXPECT_EQ(f.game.nome_player(1), "ANNA");
    EXPECT_EQ(f.game.nome_player(2), "BOB");
    EXPECT_TRUE(std::filesystem::is_directory(f.game.namesFilePath()));
    // Nor can it be read: the defaults stand.
    EXPECT_NO_THROW(f.game.Lettura_Players());
    EXPECT_EQ(f.game.nome_player(1), "Player1");
    EXPECT_EQ(f.game.nome_player(2), "Player2");
}

TEST(PlayersDisplay, PlacesAndTheWhiteOfThePlayerToMove)
{
    struct Row {
        uint8_t fase, turno;
        Rgb human, computer;
    };
    // White goes to the player whose turn it is, except while the dealer is chosen; turn 0 whitens
    // neither.
    const Row rows[] = {
        {fase_nessuna, 1, colore::bianco, colore::pannello},
        {fase_nessuna, 2, colore::pannello, colore::bianco},
        {fase_distribuzione, 1, colore::bianco, colore::pannello},
        {fase_scelta_cartaro, 1, colore::pannello, colore::pannello},
        {fase_scelta_cartaro, 2, colore::pannello, colore::pannello},
        {fase_nessuna, 0, colore::pannello, colore::pannello},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << int(r.fase) << "/" << int(r.turno));
        TableFixture f;
        f.game.nome_player(1) = "ANNA";
        f.game.nome_player(2) = "BOB";
        f.game.fase = r.fase;
        f.game.giocatore_turno = r.turno;
        f.table.setFontName("Arial");
        f.game.Posiziona_Players();
        const auto texts = f.table.texts();
        ASSERT_EQ(texts.size(), 2u);
        // 512 - 33.024 = 478.976, half a card left of centre.
        const float x = 512 - 66.048f / 2;
        EXPECT_EQ(texts[0].text, "ANNA");
        EXPECT_FLOAT_EQ(texts[0].x1, x);
        // 768 - 1.2 x 103.751 - 22 = 621.499.
        EXPECT_NEAR(texts[0].y1, 621.5f, 0.01f);  // just above the human's hand
        EXPECT_EQ(texts[0].colour, r.human);
        EXPECT_EQ(texts[1].text, "BOB");
        EXPECT_FLOAT_EQ(texts[1].x1, x);
        // 103.751 + 24 = 127.751.
        EXPECT_NEAR(texts[1].y1, 127.75f, 0.01f);  // just below the computer's hand
        EXPECT_EQ(texts[1].colour, r.computer);
        for (const DrawOp& t : texts) {
            EXPECT_EQ(t.size, 8);
            EXPECT_EQ(t.font, "Arial") << "the face is left as it was";
        }
        // Later texts that set nothing inherit the computer's name's state.
        EXPECT_EQ(f.table.fontSize, 8);
        EXPECT_EQ(f.table.foreColor, r.computer);
    }
}
