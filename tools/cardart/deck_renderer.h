#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QSvgRenderer>
#include <vector>

// A premultiplied picture laid on a solid ground, in 24-bit colour: a pixel
// the art leaves untouched, or covers by less than one sample in 64, comes
// out as exactly `ground`.
QImage flattenOnto(const QImage& art, QColor ground);

// One element of the deck drawn onto a rectangle given in the deck's own
// units (a card of the deck spans about 58 x 88 of them).
struct Layer {
    QString id;
    QRectF place;
};

// Turns elements of an SVG card deck into small raster pictures. Each picture
// is drawn antialiased at several times the wanted size and then averaged
// down, which keeps the thin strokes of the small cards crisp and even.
class DeckRenderer {
public:
    explicit DeckRenderer(const QString& deckPath);

    bool isValid() const { return svg_.isValid(); }
    bool hasElement(const QString& id) const { return svg_.elementExists(id); }
    QRectF bounds(const QString& id) const { return svg_.boundsOnElement(id); }

    // The layers, in order, with the deck's rectangle `frame` stretched to
    // exactly `size`, on a transparent ground.
    QImage renderLayers(const std::vector<Layer>& layers, const QRectF& frame, QSize size);

    // A card picture of `size` in 24-bit colour: the layers with the card's
    // rectangle `frame` stretched to the whole picture, and `table` showing
    // where the card's rounded outline leaves the corners uncovered.
    QImage renderCard(const std::vector<Layer>& layers, const QRectF& frame, QSize size, QColor table)
    {
        return flattenOnto(renderLayers(layers, frame, size), table);
    }

private:
    QSvgRenderer svg_;
};
