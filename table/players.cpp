#include "table/game.h"

// Placeholder: the players' names are being written.
void Game::Lettura_Players() {}
void Game::Registra_Players() {}
void Game::Posiziona_Players() {}
std::string Game::namesFilePath() const { return programFolder_ + "/Players"; }
