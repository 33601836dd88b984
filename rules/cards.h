// Card codes: 1..52 the first pack, 53..104 the second, 0 no card. Within a
// pack the codes run hearts, diamonds, clubs, spades, each from ace to king.
#pragma once

#include <cstdint>

#include "table/table_services.h"

// Value 1 (ace) .. 13 (king); 0 for code 0. Takes codes without marks.
uint8_t ValCarta(uint8_t VC);
// Suit 1 hearts, 2 diamonds, 3 clubs, 4 spades; 0 for code 0.
uint8_t Seme(uint8_t gg);

// The face picture of code 1..104, `carta`(((c - 1) mod 52) + 1).
Picture faccia(int code);
// The back of code 1..104: `dorsov`(0) for the first pack, `dorsov`(1) for the second.
Picture dorso(int code);
// The back of the first pack whatever the card.
inline constexpr Picture dorso_primo_mazzo{Picture::Kind::Back, 0};
