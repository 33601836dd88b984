#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

// A card back of `size` in 24-bit colour, drawn by us rather than taken
// from the deck: a white margin, a thin frame line and, inside it, a
// lattice of small diamonds, all in `ink`, symmetric under a half turn. The
// card's outline and shading are the faces', so a back and a face read as
// the same card; `table` shows at the rounded corners.
QImage drawBack(QColor ink, QSize size, QColor table);
