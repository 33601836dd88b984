#include "card_backs.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "supersample.h"

namespace {

// The card as the deck draws every face, in its units (58 x 88): a white
// rounded rectangle with a hairline black edge, shaded by a horizontal
// gradient that darkens both long sides.
const QRectF kCard(0.2, 0.2, 57.6, 87.6);
constexpr double kCornerRadius = 3.0;
constexpr double kEdgeWidth = 0.1;
const QColor kEdgeColour(0, 0, 0);
// The shading's stops: darker at both sides, lightest at 70 % of the width.
constexpr double kShadeSide = 0.2;
constexpr double kShadeLightAt = 0.7;
constexpr double kShadeLight = 0.1;
const QColor kShadeLightColour(0xee, 0xee, 0xee);

// The frame line runs this far inside the card's edge, as the court cards'
// frame does; the lattice fills the field a white gap inside the line.
constexpr double kFrameInset = 3.0;
constexpr double kFrameWidth = 0.6;
constexpr double kFrameRadius = 1.6;
constexpr double kFieldInset = 4.3;
constexpr double kFieldRadius = 0.8;

// The field holds this many diamonds across and down; the field's edges cut
// the outermost ones in half, all the way round.
constexpr int kDiamondsAcross = 9;
constexpr int kDiamondsDown = 10;
// Each diamond is this fraction of its lattice cell, leaving white lines
// about 0.7 units wide between them, one pixel on the painted card.
constexpr double kDiamondScale = 0.845;

QPolygonF diamond(QPointF centre, double halfWidth, double halfHeight)
{
    return QPolygonF({centre + QPointF(0, -halfHeight), centre + QPointF(halfWidth, 0),
                      centre + QPointF(0, halfHeight), centre + QPointF(-halfWidth, 0)});
}

// The lattice's points are the field's centre plus (i * w, j * h), w and h
// being half a diamond's width and height, for i + j even: rows of
// diamonds, each row shifted by half a diamond.
void paintLattice(QPainter& painter, const QRectF& field, QColor ink)
{
    const double halfWidth = field.width() / kDiamondsAcross / 2;
    const double halfHeight = field.height() / kDiamondsDown / 2;
    const int reachX = kDiamondsAcross + 1;
    const int reachY = kDiamondsDown + 1;
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    for (int j = -reachY; j <= reachY; ++j) {
        for (int i = -reachX; i <= reachX; ++i) {
            if ((i + j) % 2 != 0) {
                continue;
            }
            const QPointF centre = field.center() + QPointF(i * halfWidth, j * halfHeight);
            painter.drawPolygon(diamond(centre, halfWidth * kDiamondScale, halfHeight * kDiamondScale));
        }
    }
}

void paintBack(QPainter& painter, QColor ink)
{
    painter.setPen(QPen(kEdgeColour, kEdgeWidth));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(kCard, kCornerRadius, kCornerRadius);

    const QRectF line = kCard.adjusted(kFrameInset, kFrameInset, -kFrameInset, -kFrameInset);
    painter.setPen(QPen(ink, kFrameWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(line, kFrameRadius, kFrameRadius);

    const QRectF field = kCard.adjusted(kFieldInset, kFieldInset, -kFieldInset, -kFieldInset);
    QPainterPath clip;
    clip.addRoundedRect(field, kFieldRadius, kFieldRadius);
    painter.save();
    painter.setClipPath(clip);
    paintLattice(painter, field, ink);
    painter.restore();

    QLinearGradient shade(kCard.left(), 0, kCard.right(), 0);
    // Colour and opacity blended each on its own between the stops, as an
    // SVG gradient is (and so the faces' shading).
    shade.setInterpolationMode(QGradient::ComponentInterpolation);
    QColor side(Qt::black);
    side.setAlphaF(kShadeSide);
    QColor light(kShadeLightColour);
    light.setAlphaF(kShadeLight);
    shade.setColorAt(0, side);
    shade.setColorAt(kShadeLightAt, light);
    shade.setColorAt(1, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRoundedRect(kCard, kCornerRadius, kCornerRadius);
}

// What the picture covers: the card and the outer half of its edge line, as
// on the faces.
QRectF cardFrame()
{
    const double half = kEdgeWidth / 2;
    return kCard.adjusted(-half, -half, half, half);
}

}  // namespace

QImage drawBack(QColor ink, QSize size, QColor table)
{
    return flattenOnto(
        paintSupersampled(size, cardFrame(), [ink](QPainter& painter) { paintBack(painter, ink); }), table);
}
