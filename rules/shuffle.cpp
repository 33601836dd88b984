#include "table/game.h"

// Placeholder: the shuffles are being written.
void Game::Mescola() {}
void Game::Rimescola() {}
