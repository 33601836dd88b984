// The fonts the program carries, and how the font names the game uses map
// onto them, so that the table looks the same on every machine.
#pragma once

#include <QFont>
#include <string>

// Registers the carried fonts with the application; returns how many loaded.
int registerTableFonts();

// The carried family that stands for a font name of the game.
QString tableFontFamily(const std::string& name);

// Points are points on a 96 dpi screen, whatever the screen's own density:
// a font for widgets, sized in pixels.
QFont widgetFont(const std::string& name, double points, bool bold = false);

// Font sizes on the table follow this density (times the device pixel ratio).
inline constexpr double tableDpi = 96.0;
