// Where the deck's cards lie on the table, and painting one card at the card
// size. The stock and the pile sit side by side at the table's centre.
#pragma once

#include "table/game.h"

struct TablePoint {
    float x = 0, y = 0;
};

// The stock (the Tallone): the back of its next card.
inline TablePoint stockPlace(const GameState& g)
{
    return {g.centro_x, g.centro_y - g.alt_carta / 2};
}

// The discard pile (the Pozzo): its top card, one card width left of the stock.
inline TablePoint pilePlace(const GameState& g)
{
    return {g.centro_x - g.larg_carta, g.centro_y - g.alt_carta / 2};
}

// Every card picture is stretched to the painted card size.
inline void paintCard(Game& g, Picture picture, TablePoint at)
{
    g.table().paintPicture(picture, at.x, at.y, g.larg_carta, g.alt_carta);
}
