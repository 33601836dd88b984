#pragma once

#include <QImage>
#include <vector>

#include "deck_renderer.h"

// What the icon is drawn from, in icon pixels.
std::vector<Layer> iconLayers(const DeckRenderer& deck);

// The window icon: 32 x 32 pixels, 16 colours (one of them transparent).
QImage makeIcon(DeckRenderer& deck);

// Reduces `image` to a palette of at most `colours` entries, entry 0 being
// fully transparent for every pixel that is less than half opaque.
QImage toPalette(const QImage& image, int colours);
