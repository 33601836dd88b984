// The window's events handed to the game's own handlers.
#pragma once

#include "table/game.h"
#include "table/qt/window_events.h"

// Each window event goes to the game handler of the same name; only menuClick sorts the item into
// a song, a speed or another command before calling the game.
class GameEvents : public WindowEvents {
public:
    explicit GameEvents(Game& game) : game_(game) {}

    void Form_MouseDown(int16_t button, int16_t shift, float x, float y) override;
    void Form_MouseMove(int16_t button, int16_t shift, float x, float y) override;
    void Form_Resize(bool minimized, double outerWidth, double outerHeight, double clientWidth,
                     double clientHeight) override;
    void Timer1_Timer() override;
    void Form_QueryUnload() override;
    void menuClick(MenuItem item) override;
    void TxtPlayer_Change(int index) override;

private:
    // Held by reference: the game must outlive this object, as it does in main, where it is
    // created first.
    Game& game_;
};
