#include "table/game.h"

// Placeholder: the window's lifecycle is being written.
void Game::Form_Load() {}
void Game::Form_Resize(bool, double, double, double, double) {}
void Game::computeTableGeometry() {}
void Game::Form_Activate() {}
void Game::esci_Click() {}
void Game::Form_QueryUnload() {}
void Game::Form_Unload() {}
