#include "table/game.h"

// Placeholder: the choice of the dealer is being written.
void Game::Scelta_Cartaro() {}
void Game::paintTitle() {}
