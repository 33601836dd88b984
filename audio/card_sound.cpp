#include "table/game.h"

// Placeholder: the card sound is being written.
void Game::Apri_suono(const std::string&) {}
void Game::suona() {}
void Game::menu_card_rustle_yes_Click() {}
void Game::menu_card_rustle_no_Click() {}
