// Checks of the game state that hold between turns, whatever has happened.
#pragma once

#include <string>

#include "table/game_state.h"

// Every card face stands exactly twice across the hands, the meld lists, the
// pile and the stock (the computer lays first-pack codes, so faces are
// compared, not codes); hand sizes are within 0..14. Returns what is wrong,
// or an empty text when all holds.
std::string checkCards(const GameState& g);

// Every code 1..104 stands exactly once across the hands, the pile and the
// stock: true right after a deal, before anything is laid.
std::string checkEveryCodeOnce(const GameState& g);
