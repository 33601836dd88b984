// The card sound: one wave sound open at a time on the wave device, played
// from its start while "Fruscio delle carte" is on.
#include "table/game.h"

void Game::Apri_suono(const std::string& suono)
{
    // Opened whether the sound is on or off, so switching it on plays the right one at once.
    MMCw.setWait(true);
    MMCw.command("Close");
    MMCw.setFileName(programFolder_ + "/sounds/" + suono + ".wav");
    MMCw.command("Open");
}

void Game::suona()
{
    if (!table_.menuChecked(MenuItem::menu_card_rustle_yes))
        return;
    MMCw.command("Play");
    MMCw.setFrom(0);  // the next play starts from the beginning
}

void Game::menu_card_rustle_yes_Click()
{
    table_.setMenuChecked(MenuItem::menu_card_rustle_no, false);
    table_.setMenuChecked(MenuItem::menu_card_rustle_yes, true);
}

void Game::menu_card_rustle_no_Click()
{
    table_.setMenuChecked(MenuItem::menu_card_rustle_no, true);
    table_.setMenuChecked(MenuItem::menu_card_rustle_yes, false);
}
