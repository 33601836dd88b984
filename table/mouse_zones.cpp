/*
 * Classifies a mouse press on the table into a ClickResult, using the button, the point and a
 * snapshot of the game state. classifyClick filters out the deal phase and other buttons, then
 * hands the press to leftClick or rightClick. The left button goes through zoneAt, which tries the
 * pile, the stock, the meld band and the hand row in that order. The zone tests work in table
 * units from the geometry passed in, apart from the fixed deck box.
 */
#include "table/mouse_zones.h"

#include "table/game_state.h"
#include "table/places.h"

namespace {

// Every bound is strict; the few exceptions say so.
bool between(double low, double v, double high)
{
    return low < v && v < high;
}

bool inPozzo(float x, float y, const TableGeometry& g)
{
    // The pile and the stock share the edge x = cx; because both bounds are strict, a click
    // exactly on that edge lies in neither.
    return between(g.cx - g.w, x, g.cx) && between(g.cy - g.h / 2, y, g.cy + g.h / 2);
}

bool inTallone(float x, float y, const TableGeometry& g)
{
    return between(g.cx, x, g.cx + g.w) && between(g.cy - g.h / 2, y, g.cy + g.h / 2);
}

ClickResult action(uint8_t code, bool storesX)
{
    return {ClickResult::Kind::Action, code, storesX};
}

ClickResult leftClick(float x, float y, const ClickState& s)
{
    // The choice of the dealer is tested before the turn, so the deck box answers whoever is on
    // turn; a click outside the box does nothing.
    if (s.fase == fase_scelta_cartaro)
        return inDeckBox(x, y) ? ClickResult{ClickResult::Kind::DealerCard} : ClickResult{};
    if (s.giocatore_turno != seat_human)
        return {};
    switch (zoneAt(x, y, s.geometry, s.humanCards)) {
        case Zone::Pozzo:
            return action(fase_pozzo, false);
        case Zone::Tallone:
            return action(fase_tallone, false);
        case Zone::MeldBand:
            return action(fase_calata, true);
        case Zone::Hand:
            return action(fase_scarto, true);
        case Zone::None:
            break;
    }
    return {};
}

// Right clicks look at `pescato`, whoever is on turn.
ClickResult rightClick(float x, float y, const ClickState& s)
{
    // Right clicks act only on the hand row; until the draw, they only ask for the reminder.
    if (s.fase == fase_scelta_cartaro || !inHand(x, y, s.geometry, s.humanCards))
        return {};
    if (!s.pescato)
        return {ClickResult::Kind::PrimaPescare};
    if (s.humanCards == 1)  // the last card can only be discarded
        return {};
    return action(fase_seleziona, true);
}

}  // namespace

bool inDeckBox(float x, float y)
{
    return between(480.8, x, 542) && between(334.32, y, 431.31);
}

bool inMeldBand(float x, float y, const TableGeometry& g)
{
    // The zone starts below the painted band's top and ends well before its
    // right end, where the melds laid so far leave room.
    double right = 376.7 + double(g.w) * 13.0 / 3.0;
    // Example: with w = 30 the right bound is 376.7 + 130 = 506.7. The band is one card height
    // tall and starts 120 units below the centre.
    return between(g.cx - 200, x, right) && between(g.cy + 120, y, g.cy + 120 + g.h);
}

bool inHand(float x, float y, const TableGeometry& g, int handCards)
{
    float right = float(handCards) * g.w;
    // Example: with 13 cards and w = 30, the row covers 0 < x <= 390, so a click at x = 390 still
    // counts as the hand.
    return 0 < x && x <= right && between(place::humanRowY, y, place::humanRowY + g.h);
}

Zone zoneAt(float x, float y, const TableGeometry& g, int handCards)
{
    if (inPozzo(x, y, g))
        return Zone::Pozzo;
    if (inTallone(x, y, g))
        return Zone::Tallone;
    if (inMeldBand(x, y, g))
        return Zone::MeldBand;
    if (inHand(x, y, g, handCards))
        return Zone::Hand;
    return Zone::None;
}

ClickResult classifyClick(int16_t button, float x, float y, const ClickState& s)
{
    // During the deal every click is ignored, whatever the button; buttons other than left and
    // right also give Nothing.
    if (s.fase == fase_distribuzione)
        return {};
    if (button == button_left)
        return leftClick(x, y, s);
    if (button == button_right)
        return rightClick(x, y, s);
    return {};
}
