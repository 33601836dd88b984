#include "table/game.h"

// Placeholder: the game loop is being written.
void Game::Main() {}
void Game::startMatch() {}
void Game::playHand() {}
void Game::endOfHandMenus() {}
void Game::awaitNextHand() {}
void Game::menu_NewGame_Click() {}
void Game::menu_continue_Click() {}
void Game::velocita_Click(int16_t) {}
void Game::Gioco_Imposta() {}
