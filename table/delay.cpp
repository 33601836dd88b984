#include <cmath>

#include "table/game.h"

int Game::durata_ms(float tempo, float velocita)
{
    // Computed in double from the float values and rounded down: 0.005 at
    // speed 0.5 is 64 ms, not 65.
    return static_cast<int>(std::floor(double(tempo) * 6500.0 / double(velocita)));
}

void Game::ritardo(float tempo)
{
    flag_timer = false;
    table_.startTimer(durata_ms(tempo, velocita_gioco));
    waitUntil(WaitKind::Delay, [this] { return flag_timer; });
}

void Game::Timer1_Timer()
{
    flag_timer = true;
}
