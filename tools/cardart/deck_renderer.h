#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QSvgRenderer>
#include <vector>

#include "supersample.h"

// One element of the deck drawn onto a rectangle given in the deck's own
// units (a card of the deck spans about 58 x 88 of them).
struct Layer {
    QString id;
    QRectF place;
};

// Turns elements of an SVG card deck, given as its text, into small raster
// pictures, each supersampled (see paintSupersampled).
class DeckRenderer {
public:
    explicit DeckRenderer(const QByteArray& svg) : svg_(svg) {}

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
