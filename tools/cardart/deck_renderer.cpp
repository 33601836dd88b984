/*
 * Paints each layer's SVG element in order onto one supersampled picture, each later layer over
 * the earlier ones.
 */
#include "deck_renderer.h"

#include <QPainter>

QImage DeckRenderer::renderLayers(const std::vector<Layer>& layers, const QRectF& frame, QSize size)
{
    return paintSupersampled(size, frame, [&](QPainter& painter) {
        for (const Layer& layer : layers) {
            svg_.render(&painter, layer.id, layer.place);
        }
    });
}
