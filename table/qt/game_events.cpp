#include "table/qt/game_events.h"

#include "audio/songs.h"

void GameEvents::Form_MouseDown(int16_t button, int16_t shift, float x, float y)
{
    game_.Form_MouseDown(button, shift, x, y);
}

void GameEvents::Form_MouseMove(int16_t button, int16_t shift, float x, float y)
{
    game_.Form_MouseMove(button, shift, x, y);
}

void GameEvents::Form_Resize(bool minimized, double outerWidth, double outerHeight, double clientWidth,
                             double clientHeight)
{
    game_.Form_Resize(minimized, outerWidth, outerHeight, clientWidth, clientHeight);
}

void GameEvents::Timer1_Timer()
{
    game_.Timer1_Timer();
}

void GameEvents::Form_QueryUnload()
{
    game_.Form_QueryUnload();
}

void GameEvents::menuClick(MenuItem item)
{
    const int song = int(item) - int(MenuItem::canzoni1) + 1;
    if (song >= 1 && song <= int(song_titles.size())) {
        int16_t index = int16_t(song);
        game_.canzoni_Click(index);
        return;
    }
    switch (item) {
        case MenuItem::menu_NewGame:
            game_.menu_NewGame_Click();
            break;
        case MenuItem::menu_continue:
            game_.menu_continue_Click();
            break;
        case MenuItem::velocita1:
        case MenuItem::velocita2:
        case MenuItem::velocita3:
            game_.velocita_Click(int16_t(int(item) - int(MenuItem::velocita1) + 1));
            break;
        case MenuItem::menu_card_rustle_yes:
            game_.menu_card_rustle_yes_Click();
            break;
        case MenuItem::menu_card_rustle_no:
            game_.menu_card_rustle_no_Click();
            break;
        case MenuItem::nomusic: {
            int16_t index = 0;
            game_.nomusic_Click(index);
            break;
        }
        case MenuItem::esci:
            game_.esci_Click();
            break;
        default:
            // "MODO SEQUENZIALE" has no command; the names dialog and the texts
            // have no handler yet.
            break;
    }
}

void GameEvents::TxtPlayer_Change(int /*index*/)
{
    // The names dialog's `TxtPlayer_Change` will be called from here; until
    // the dialog exists a change of a name box has nothing to update.
}
