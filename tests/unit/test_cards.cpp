/*
 * Tests the card-code mapping: codes 1..52 form the first pack and 53..104 the second, with value
 * and suit taken from the position within the pack, one face picture shared by both copies and a
 * back for each pack.
 */
#include <gtest/gtest.h>

#include "rules/cards.h"

namespace {

constexpr auto Face = Picture::Kind::Face;
constexpr auto Back = Picture::Kind::Back;

}  // namespace

TEST(Cards, ValueSuitFaceAndBackOfEachCode)
{
    struct Row {
        int code, value, suit, face, back;
    };
    // Code 100 traces as 100 - 52 = 48 in the first pack: suit (48 - 1) / 13 + 1 = 4 and value (48
    // - 1) % 13 + 1 = 9.
    const Row rows[] = {
        {1, 1, 1, 1, 0},     // ace of hearts
        {13, 13, 1, 13, 0},  // king of hearts
        {14, 1, 2, 14, 0},   // ace of diamonds
        {26, 13, 2, 26, 0}, {27, 1, 3, 27, 0},  {39, 13, 3, 39, 0},
        {40, 1, 4, 40, 0},  {52, 13, 4, 52, 0},  // king of spades, first pack
        {53, 1, 1, 1, 1},                        // ace of hearts, second pack
        {65, 13, 1, 13, 1}, {66, 1, 2, 14, 1},  {91, 13, 3, 39, 1},
        {92, 1, 4, 40, 1},  {100, 9, 4, 48, 1}, {104, 13, 4, 52, 1},  // king of spades, second pack
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        EXPECT_EQ(ValCarta(uint8_t(r.code)), r.value);
        EXPECT_EQ(Seme(uint8_t(r.code)), r.suit);
        EXPECT_EQ(faccia(r.code), (Picture{Face, r.face}));
        EXPECT_EQ(dorso(r.code), (Picture{Back, r.back}));
    }
}

TEST(Cards, NoCardHasValueAndSuitZero)
{
    // Code 0 is no card and gives value and suit 0.
    EXPECT_EQ(ValCarta(0), 0);
    EXPECT_EQ(Seme(0), 0);
}

TEST(Cards, TheTwoPacksDifferOnlyByTheirBacks)
{
    for (int c = 1; c <= 52; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(ValCarta(uint8_t(c)), (c - 1) % 13 + 1);
        EXPECT_EQ(Seme(uint8_t(c)), (c - 1) / 13 + 1);
        // The second copy of each card is the first copy's code plus 52.
        EXPECT_EQ(ValCarta(uint8_t(c + 52)), ValCarta(uint8_t(c)));
        EXPECT_EQ(Seme(uint8_t(c + 52)), Seme(uint8_t(c)));
        EXPECT_EQ(faccia(c + 52), faccia(c));
        // The back is the one picture that tells the two copies apart.
        EXPECT_NE(dorso(c + 52), dorso(c));
    }
    // dorso_primo_mazzo names the first pack's back.
    EXPECT_EQ(dorso_primo_mazzo, dorso(1));
}
