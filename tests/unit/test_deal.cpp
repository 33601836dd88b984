/*
 * Tests daicarte from a state set as the reset before a deal leaves it: the order of pictures and
 * pauses, the decoration painted first, the card sound and the dealt state. Deal fixes the dealer
 * and hands the turn to the other seat. markDelays notes how many ops each scripted pause found,
 * so timeline can weave the pauses among the pictures; delays with no scripted step still get
 * their tick.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <vector>

#include "rules/cards.h"
#include "support/invariants.h"
#include "table_fixture.h"

namespace {

// A hand about to be dealt, as the reset before the deal leaves it.
struct Deal : TableFixture {
    explicit Deal(uint8_t dealer, double reading = 31415.25) : TableFixture(reading)
    {
        // Each seat starts with 13 cards and an empty map.
        for (int seat = 1; seat <= 2; ++seat) {
            game.num_carte(seat) = 13;
            game.mappa_carte(seat) = mappa_vuota;
        }
        game.Lettura_Players();
        game.cartaro = dealer;
        // dealer % 2 + 1 gives the other seat: 1 becomes 2 and 2 becomes 1.
        game.giocatore_turno = uint8_t(dealer % 2 + 1);
    }

    // Pictures and pauses in the order they came, one line each.
    std::vector<std::string> timeline() const
    {
        std::vector<std::string> out;
        std::size_t nextDelay = 0;
        // j runs one past the last op, so pauses marked after the final drawing still appear.
        for (std::size_t j = 0; j <= table.ops.size(); ++j) {
            // The nth mark pairs with the nth interval asked for; several marks at the same count
            // come out in order before that op.
            for (; nextDelay < delayMarks.size() && delayMarks[nextDelay] == j; ++nextDelay)
                out.push_back("pause " + std::to_string(table.delays[nextDelay]));
            if (j < table.ops.size() && table.ops[j].kind == DrawOp::Kind::Picture)
                out.push_back(picture(table.ops[j].picture, table.ops[j].x1, table.ops[j].y1));
        }
        return out;
    }

    static std::string picture(Picture p, float x, float y)
    {
        std::ostringstream s;
        s << (p.kind == Picture::Kind::Face ? "face " : "back ") << p.index << " at " << x << "," << y;
        return s.str();
    }
};

}  // namespace

TEST(Deal, BlocksPausesAndTheStockForEitherDealer)
{
    for (uint8_t dealer : {1, 2}) {
        SCOPED_TRACE(int(dealer));
        const int first = dealer == 1 ? 2 : 1;
        // With dealer 2 the human's block comes first and a 1300 pause follows each block: 26 card
        // pauses, 2 block pauses and the final one make 29, and without the block pauses 27.
        const bool pauses = first == 1;  // only when the human's block comes first
        Deal d(dealer);
        d.markDelays(pauses ? 29 : 27);
        d.game.daicarte();
        const Game& g = d.game;
        // With a second-pack card on top, the opening stock picture, the first-pack back, differs
        // from that card's own back.
        ASSERT_GT(g.mazzo(1), 52) << "this reading should start the deck with a second-pack card";
        EXPECT_TRUE(d.table.script.empty());
        EXPECT_EQ(d.table.delays.size(), d.delayMarks.size()) << "a pause nobody expected";

        const float w = g.larg_carta, h = g.alt_carta;
        // The stock sits at x 512 and half a card above y 384: with h 96 it is painted at y 336.
        const float stockX = 512, stockY = 384 - h / 2;

        std::vector<std::string> expected = {Deal::picture(dorso_primo_mazzo, stockX, stockY)};
        for (int block = 0; block < 2; ++block) {
            const int seat = block == 0 ? first : dealer;
            for (int k = 1; k <= 13; ++k) {
                // i counts across both blocks: the fifth card of the second block is mazzo(18).
                const int i = block * 13 + k;
                expected.push_back("pause 389");
                const float x = float(k - 1) * w;
                // The human's cards at y 645 show faces and the computer's at y 20 show backs;
                // card k lies k - 1 card widths from the left edge.
                expected.push_back(seat == 1 ? Deal::picture(faccia(g.mazzo(i)), x, 645)
                                             : Deal::picture(dorso(g.mazzo(i)), x, 20));
                // After each card the stock is repainted with the back of the next one, mazzo(i +
                // 1).
                expected.push_back(Deal::picture(dorso(g.mazzo(i + 1)), stockX, stockY));
                EXPECT_EQ(g.carte_mano(seat, k), g.mazzo(i));
            }
            if (pauses)
                expected.push_back("pause 1300");
        }
        // Card 27 is turned onto the pile one card width left of the stock, and card 28 is left on
        // top.
        expected.push_back(Deal::picture(faccia(g.mazzo(27)), stockX - w, stockY));
        expected.push_back(Deal::picture(dorso(g.mazzo(28)), stockX, stockY));
        expected.push_back("pause 129");
        EXPECT_EQ(d.timeline(), expected);
    }
}

TEST(Deal, DecorationTitleAndPhaseAroundTheCards)
{
    Deal d(2);
    std::vector<bool> during;  // fase 15 and "Velocità gioco" disabled at the first pause
    // Only the first delay samples the phase and the speed menu; it still ticks so the deal goes
    // on, and later delays get plain ticks.
    d.table.then(WaitKind::Delay, [&](Game& g) {
        during = {g.fase == fase_distribuzione, !d.table.menuEnabled(MenuItem::play_rate)};
        g.Timer1_Timer();
    });
    d.game.daicarte();
    const Game& g = d.game;
    EXPECT_EQ(during, (std::vector<bool>{true, true}));
    EXPECT_EQ(g.fase, fase_nessuna);
    EXPECT_TRUE(d.table.menuEnabled(MenuItem::play_rate));

    // Before the first card: the names (the human, to move, in white), the
    // frame, the two bands and the title.
    const float h = g.alt_carta;
    struct Op {
        DrawOp::Kind kind;
        std::vector<float> at;
        Rgb colour;
        std::string text;
    };
    // Each row lists only the coordinates it compares: a text's x and y, a box's four corners.
    const Op expected[] = {
        {DrawOp::Kind::Text, {512 - g.larg_carta / 2, 768 - 1.2f * h - 22}, colore::bianco, "Player1"},
        {DrawOp::Kind::Text, {512 - g.larg_carta / 2, h + 24}, colore::pannello, "Player2"},
        {DrawOp::Kind::Box, {312, 254, 712, 494}, colore::pannello, ""},
        {DrawOp::Kind::FilledBox, {312, 250 - h, 712, 250}, colore::banda, ""},
        {DrawOp::Kind::FilledBox, {312, 498, 712, 498 + h}, colore::banda, ""},
        {DrawOp::Kind::Text, {880, 364}, colore::bianco, "TarsoloX2"},
        {DrawOp::Kind::Text, {880, 364 + FakeTable::lineHeight(20)}, colore::bianco, "by Brenvaldo"},
    };
    // Strictly greater, because the op right after the decoration is checked as the stock picture.
    ASSERT_GT(d.table.ops.size(), std::size(expected));
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        SCOPED_TRACE(k);
        const DrawOp& op = d.table.ops[k];
        const Op& e = expected[k];
        EXPECT_EQ(op.kind, e.kind);
        EXPECT_EQ(op.colour, e.colour);
        EXPECT_EQ(op.text, e.text);
        std::vector<float> at = {op.x1, op.y1, op.x2, op.y2};
        at.resize(e.at.size());
        EXPECT_EQ(at, e.at);
    }
    EXPECT_EQ(d.table.ops[std::size(expected)].kind, DrawOp::Kind::Picture) << "then the stock";
    EXPECT_EQ(d.table.fontName, "Arial");
    EXPECT_EQ(d.table.fontSize, 8);
}

TEST(Deal, OneCardSoundPerCardDealtOnlyWhileTheSoundIsOn)
{
    for (bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn);
        Deal d(1);
        if (!soundOn)
            d.game.menu_card_rustle_no_Click();
        d.game.daicarte();
        // The card sound is opened once per deal, even with the sound off.
        EXPECT_EQ(d.mediaCount("MMCw:Open " + d.folder.string() + "/sounds/carta.wav"), 1);
        EXPECT_EQ(d.mediaCount("MMCw:Play"), soundOn ? 26 : 0);
        EXPECT_EQ(d.mediaCount("MMCw:From 0"), soundOn ? 26 : 0);
        // Dealer 1 gives the same 27 pauses whether or not a sound plays.
        EXPECT_EQ(d.table.delays.size(), 27u) << "the same pauses with or without sound";
    }
}

// Whatever the deck, after the deal every card stands in exactly one place
// and each hand map marks the faces the hand holds.
TEST(Deal, DealtStateHoldsEveryCardOnceAndTheMapsMatch)
{
    bool sawTwins = false;
    for (int reading = 0; reading < 40; ++reading) {
        SCOPED_TRACE(reading);
        // The dealer alternates with each reading, and the readings spread the deck orders.
        Deal d(uint8_t(reading % 2 + 1), reading * 1000.5);
        d.game.daicarte();
        const Game& g = d.game;
        EXPECT_EQ(g.pos_mazzo, 28);
        EXPECT_EQ(g.num_pozzo, 1);
        // The pile's single card is the 27th of the deck.
        EXPECT_EQ(g.pozzo(1), g.mazzo(27));

        EXPECT_EQ(checkEveryCodeOnce(g), "");
        for (int seat = 1; seat <= 2; ++seat) {
            EXPECT_EQ(g.num_carte(seat), 13);
            std::set<int> faces;
            for (int k = 1; k <= 13; ++k)
                sawTwins |= !faces.insert((g.carte_mano(seat, k) - 1) % 52).second;
            // One character per face: '*' where the hand holds it, '_' elsewhere.
            std::string map(52, '_');
            for (int face : faces)
                map[std::size_t(face)] = '*';
            EXPECT_EQ(g.mappa_carte(seat), map);
        }
    }
    // At least one of the forty deals must put both copies of a card in one hand, or the map would
    // never be checked with such a pair.
    EXPECT_TRUE(sawTwins) << "no deal put both packs' copies of a card in one hand";
}
