/*
 * Registers the three carried font files from the resources and maps the game's font names onto
 * their families. widgetFont turns a point size into a whole pixel size at the fixed table
 * density, so widgets do not follow the screen's own dpi.
 */
#include "table/qt/fonts.h"

#include <QFontDatabase>
#include <algorithm>
#include <cmath>

namespace {
const char* const carriedFonts[] = {
    ":/fonts/LiberationSans-Bold.ttf",
    ":/fonts/LiberationSans-Regular.ttf",
    ":/fonts/DancingScript-Regular.otf",
};
}  // namespace

int registerTableFonts()
{
    int loaded = 0;
    for (const char* path : carriedFonts)
        loaded += QFontDatabase::addApplicationFont(QString::fromLatin1(path)) >= 0;
    return loaded;
}

QString tableFontFamily(const std::string& name)
{
    // "Arial", "MS Sans Serif" and any name we do not carry take the sans.
    if (name == "Brush Script MT")
        return QStringLiteral("Dancing Script");
    return QStringLiteral("Liberation Sans");
}

QFont widgetFont(const std::string& name, double points, bool bold)
{
    QFont font(tableFontFamily(name));
    // At 96 dpi, 8 points become 8 * 96 / 72 = 10.67, rounded to 11 pixels; a size that rounds
    // below 1 is held at 1.
    font.setPixelSize(std::max(1, int(std::lround(points * tableDpi / 72.0))));
    font.setBold(bold);
    return font;
}
