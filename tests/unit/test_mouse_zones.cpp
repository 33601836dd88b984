/*
 * Checks the click classifier and its zone tests without a game. classifyClick takes a button, a
 * point and a ClickState, and returns nothing, an action with the phase to store and whether X is
 * kept, the PrimaPescare refusal, or a deck click. Most zone edges are open; the hand's right edge
 * is closed. The pile, stock, meld band and hand scale with the card size, while the deck box used
 * for the dealer choice does not.
 */
#include <gtest/gtest.h>

#include "table/game_state.h"
#include "table/mouse_zones.h"

// Lets gtest print a ClickResult when a row fails.
void PrintTo(const ClickResult& r, std::ostream* os)
{
    *os << "{kind " << int(r.kind) << ", fase " << int(r.fase) << (r.storesX ? ", x}" : "}");
}

namespace {

using Kind = ClickResult::Kind;

// The geometry of the design-size table: w 66.048, h 103.751.
const TableGeometry g{512, 384, 66.048f, 103.751f};

// Fields in order: phase, turn, drawn, cards in hand, geometry.
ClickState humanTurn(int cards = 13, bool drawn = true)
{
    return {fase_nessuna, seat_human, drawn, cards, g};
}

ClickState computerTurn(bool drawn)
{
    return {fase_nessuna, seat_computer, drawn, 13, g};
}

ClickState phase(uint8_t fase, uint8_t turno)
{
    return {fase, turno, false, 13, g};
}

ClickResult act(uint8_t code, bool storesX)
{
    return {Kind::Action, code, storesX};
}

// A default ClickResult is the "no effect" answer.
const ClickResult nothing{};

}  // namespace

TEST(MouseZones, ClicksOnTheTable)
{
    // 384 ± 51.8755: 332.1245 to 435.8755, open at the top.
    const float pileTop = g.cy - g.h / 2, pileBottom = g.cy + g.h / 2;
    const float handRight = 13 * g.w;                  // 858.624
    const float bandRight = 376.7f + 13.0f / 3 * g.w;  // 662.908
    // Buttons: 1 left, 2 right, 4 middle, which nothing uses.
    struct Row {
        const char* what;
        int16_t button;
        float x, y;
        ClickState state;
        ClickResult expected;
    };
    // The pile spans x 445.952 to 512 and the stock 512 to 578.048, open at both ends, so 512
    // belongs to neither. The hand spans y 645 to 748.751, open at both ends. Right clicks ignore
    // whose turn it is, but left clicks need the human's. The refusal comes only from a right
    // click on the hand before the draw, even with one card. The deck box takes left clicks in the
    // dealer phase only, with 480.8 and 334.3 outside it and 541.9,431.3 inside.
    const Row rows[] = {
        {"pile", 1, 480, 384, humanTurn(), act(fase_pozzo, false)},
        {"stock", 1, 540, 384, humanTurn(), act(fase_tallone, false)},
        {"the line between pile and stock", 1, 512, 384, humanTurn(), nothing},
        {"pile's left edge", 1, g.cx - g.w, 384, humanTurn(), nothing},
        {"stock's right edge", 1, g.cx + g.w, 384, humanTurn(), nothing},
        {"stock's top edge", 1, 540, pileTop, humanTurn(), nothing},
        {"stock just inside its bottom", 1, 540, pileBottom - 0.01f, humanTurn(), act(fase_tallone, false)},
        {"meld band", 1, 400, 560, humanTurn(), act(fase_calata, true)},
        {"meld band's left edge", 1, 312, 560, humanTurn(), nothing},
        {"meld band just left of its right edge", 1, bandRight - 0.01f, 560, humanTurn(),
         act(fase_calata, true)},
        {"painted band right of the zone", 1, bandRight + 0.01f, 560, humanTurn(), nothing},
        {"painted band's top 6 units", 1, 400, 501, humanTurn(), nothing},
        {"meld band's top edge", 1, 400, 504, humanTurn(), nothing},
        {"hand", 1, 100, 700, humanTurn(), act(fase_scarto, true)},
        {"hand's right edge belongs to it", 1, handRight, 700, humanTurn(), act(fase_scarto, true)},
        {"right of the last card", 1, handRight + 0.01f, 700, humanTurn(), nothing},
        {"hand's left edge", 1, 0, 700, humanTurn(), nothing},
        {"hand row at y 645", 1, 100, 645, humanTurn(), nothing},
        {"raised part of a selected card", 1, 100, 630, humanTurn(), nothing},
        {"hand's bottom edge", 1, 100, 645 + g.h, humanTurn(), nothing},
        {"empty hand", 1, 10, 700, humanTurn(0), nothing},
        {"a hand of 2 ends at its second card", 1, 140, 700, humanTurn(2), nothing},
        {"nowhere", 1, 900, 100, humanTurn(), nothing},
        {"middle button on the stock", 4, 540, 384, humanTurn(), nothing},
        {"right click on the hand", 2, 100, 700, humanTurn(), act(fase_seleziona, true)},
        {"right click before the draw", 2, 100, 700, humanTurn(13, false), {Kind::PrimaPescare}},
        {"right click beside the hand", 2, 540, 384, humanTurn(13, false), nothing},
        {"right click on the last card", 2, 30, 700, humanTurn(1), nothing},
        {"right click on the last card before the draw",
         2,
         30,
         700,
         humanTurn(1, false),
         {Kind::PrimaPescare}},
        {"computer's turn: left on the stock", 1, 540, 384, computerTurn(false), nothing},
        {"computer's turn: left on the hand", 1, 100, 700, computerTurn(false), nothing},
        {"computer's turn, before its draw: right", 2, 100, 700, computerTurn(false), {Kind::PrimaPescare}},
        {"computer's turn, after its draw: right", 2, 100, 700, computerTurn(true),
         act(fase_seleziona, true)},
        {"dealer: deck", 1, 511, 383, phase(fase_scelta_cartaro, seat_computer), {Kind::DealerCard}},
        {"dealer: deck's far corner",
         1,
         541.9f,
         431.3f,
         phase(fase_scelta_cartaro, seat_human),
         {Kind::DealerCard}},
        {"dealer: deck's left edge", 1, 480.8f, 383, phase(fase_scelta_cartaro, seat_human), nothing},
        {"dealer: just above the deck box", 1, 511, 334.3f, phase(fase_scelta_cartaro, seat_human), nothing},
        {"dealer: the hand row", 1, 100, 700, phase(fase_scelta_cartaro, seat_human), nothing},
        {"dealer: right on the deck", 2, 511, 383, phase(fase_scelta_cartaro, seat_human), nothing},
        {"dealer: right on the hand", 2, 100, 700, phase(fase_scelta_cartaro, seat_human), nothing},
        {"deal: left on the stock", 1, 540, 384, phase(fase_distribuzione, seat_human), nothing},
        {"deal: right on the hand", 2, 100, 700, phase(fase_distribuzione, seat_human), nothing},
        {"deal: the deck box", 1, 511, 383, phase(fase_distribuzione, seat_human), nothing},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(classifyClick(r.button, r.x, r.y, r.state), r.expected);
    }
}

TEST(MouseZones, TheDeckBoxIsFixedAndTheOtherZonesFollowTheCards)
{
    // Smaller cards: the zones shrink with them; the deck box does not.
    const TableGeometry small{512, 384, 40, 60};
    EXPECT_TRUE(inDeckBox(481, 335));
    EXPECT_EQ(zoneAt(500, 384, small, 13), Zone::Pozzo);
    // With w 40 the pile starts at 472, so 465 is out; with the design card it starts at 445.952
    // and 465 is in.
    EXPECT_EQ(zoneAt(465, 384, small, 13), Zone::None);
    EXPECT_EQ(zoneAt(465, 384, g, 13), Zone::Pozzo);
    EXPECT_TRUE(inMeldBand(550, 510, small));  // right edge 376.7 + 13/3 x 40 = 550.03
    EXPECT_FALSE(inMeldBand(550.1f, 510, small));
    // 13 x 40 = 520: the right edge is in and 520.1 is out.
    EXPECT_TRUE(inHand(520, 700, small, 13));
    EXPECT_FALSE(inHand(520.1f, 700, small, 13));
}
