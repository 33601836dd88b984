// A media player driven by the game's command names, whatever their spelling:
// "Open", "Play" and "Close" (also "close"); anything else is ignored.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>

#include "audio/media_device.h"

class CommandedDevice : public MediaDevice {
public:
    void command(const std::string& name) final
    {
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        if (lower == "open")
            open();
        else if (lower == "play")
            play();
        else if (lower == "close")
            close();
    }

protected:
    virtual void open() = 0;
    virtual void play() = 0;
    virtual void close() = 0;
};
