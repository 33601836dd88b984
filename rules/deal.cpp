#include "table/game.h"

// Placeholder: the deal is being written.
void Game::daicarte() {}
