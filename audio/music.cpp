#include "table/game.h"

// Placeholder: the music is being written.
void Game::MMC1_Done(int16_t&) {}
void Game::canzoni_Click(int16_t&) {}
void Game::nomusic_Click(int16_t&) {}
