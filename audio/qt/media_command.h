// The commands the game sends its media players, whatever their spelling.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>

enum class MediaCommand { Open, Play, Close, Other };

inline MediaCommand parseMediaCommand(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (name == "open")
        return MediaCommand::Open;
    if (name == "play")
        return MediaCommand::Play;
    if (name == "close")
        return MediaCommand::Close;
    return MediaCommand::Other;
}
