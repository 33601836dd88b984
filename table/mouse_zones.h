// Where a click on the table lands and what it means, as plain functions of
// the click and the state they read. The mouse handlers only apply the result.
#pragma once

#include <cstdint>

// The table geometry the zones follow, in table units.
struct TableGeometry {
    float cx = 0, cy = 0;  // centre
    float w = 0, h = 0;    // painted card size
};

// The zones of the human's turn, in the order in which they are tried.
enum class Zone : uint8_t { None, Pozzo, Tallone, MeldBand, Hand };

// The deck box of the choice of the dealer: a fixed box around the middle.
bool inDeckBox(float x, float y);
// The click zone of the human's meld band (also where the pointer turns to an up arrow).
bool inMeldBand(float x, float y, const TableGeometry& g);
// The human's hand row; its right edge belongs to it, and an empty hand has none.
bool inHand(float x, float y, const TableGeometry& g, int handCards);
// The first turn zone that holds the click.
Zone zoneAt(float x, float y, const TableGeometry& g, int handCards);

// What a button pressed on the table does, once the overlays are closed.
struct ClickState {
    uint8_t fase = 0;
    uint8_t giocatore_turno = 0;
    bool pescato = false;
    int humanCards = 0;  // `num_carte`(1)
    TableGeometry geometry;
};

struct ClickResult {
    enum class Kind : uint8_t {
        Nothing,
        DealerCard,    // the deck clicked in the choice of the dealer
        Action,        // `fase` and, for codes 3, 4 and 5, `x_click`
        PrimaPescare,  // a card selected before the draw
    };
    Kind kind = Kind::Nothing;
    uint8_t fase = 0;
    bool storesX = false;
    bool operator==(const ClickResult&) const = default;
};

inline constexpr int16_t button_left = 1;
inline constexpr int16_t button_right = 2;

ClickResult classifyClick(int16_t button, float x, float y, const ClickState& s);
