#include "table/game.h"

// Placeholder: the mouse handlers are being written.
void Game::Form_MouseDown(int16_t, int16_t, float, float) {}
void Game::Form_MouseMove(int16_t, int16_t, float, float) {}
