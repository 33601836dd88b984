// A media player driven by settings and commands, as the game drives its two
// players: the MIDI one for the music and the wave one for the card sound.
// The game reads nothing back; a missing file or device leaves it silent.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class MediaDevice {
public:
    virtual ~MediaDevice() = default;

    virtual void setFileName(const std::string& path) = 0;  // the file of the next "Open"
    virtual void setWait(bool wait) = 0;                     // whether the next command completes before returning
    virtual void setFrom(long position) = 0;                 // where the next "Play" starts; 0 the beginning
    // "Open", "Play", "Close" (case does not matter).
    virtual void command(const std::string& name) = 0;

    // End-of-command notification, delivered on the window's thread; code 1
    // means a "Play" ran to its end.
    std::function<void(int16_t)> done;
};
