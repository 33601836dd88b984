// What the window reports: clicks and pointer moves in table units, resizes
// in twips, the timer's tick, the close button, menu commands and changes of
// the name boxes. The program hands them to the game's handlers (GameEvents);
// the window tests record them.
#pragma once

#include <cstdint>

#include "table/table_services.h"

class WindowEvents {
public:
    virtual ~WindowEvents() = default;

    virtual void Form_MouseDown(int16_t button, int16_t shift, float x, float y) = 0;
    virtual void Form_MouseMove(int16_t button, int16_t shift, float x, float y) = 0;
    virtual void Form_Resize(bool minimized, double outerWidth, double outerHeight, double clientWidth,
                             double clientHeight) = 0;
    virtual void Timer1_Timer() = 0;
    virtual void Form_QueryUnload() = 0;
    // A menu command that has a handler in the game.
    virtual void menuClick(MenuItem item) = 0;
    // Name box `index` (1..4) changed, typed or set by the program.
    virtual void TxtPlayer_Change(int index) = 0;
};
