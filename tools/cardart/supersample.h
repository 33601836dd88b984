#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <functional>

class QPainter;

// A picture of `size` on a transparent ground: `paint` draws, antialiased,
// in units where the rectangle `frame` covers the whole picture (stretched
// when the proportions differ). It is drawn at several times the wanted size
// and averaged down, which keeps thin strokes on small pictures crisp and
// even. The result is premultiplied.
QImage paintSupersampled(QSize size, const QRectF& frame, const std::function<void(QPainter&)>& paint);

// A premultiplied picture laid on a solid ground, in 24-bit colour: a pixel
// the art leaves untouched, or covers by less than one sample in 64, comes
// out as exactly `ground`.
QImage flattenOnto(const QImage& art, QColor ground);
