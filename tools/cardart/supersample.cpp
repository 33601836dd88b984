#include "supersample.h"

#include <QPainter>

namespace {

// 8 x 8 samples a pixel are plenty: at 16 x 16 the cards differ by under one
// unit of 255 on average, and by 9 at most on the court figures' finest lines.
constexpr int kOversample = 8;

// Each small pixel is the plain mean of its `factor` x `factor` block: a
// box filter, exact on premultiplied colour, so a pixel that the art leaves
// untouched stays fully transparent (a general smooth scaler bleeds a little
// of the neighbouring pixels into it).
QImage boxDownscale(const QImage& big, int factor)
{
    const QImage source = big.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage small(source.width() / factor, source.height() / factor, QImage::Format_ARGB32_Premultiplied);
    const int samples = factor * factor;
    for (int y = 0; y < small.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(small.scanLine(y));
        for (int x = 0; x < small.width(); ++x) {
            int a = 0;
            int r = 0;
            int g = 0;
            int b = 0;
            for (int dy = 0; dy < factor; ++dy) {
                const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y * factor + dy));
                for (int dx = 0; dx < factor; ++dx) {
                    const QRgb p = in[x * factor + dx];
                    a += qAlpha(p);
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                }
            }
            const int half = samples / 2;
            out[x] =
                qRgba((r + half) / samples, (g + half) / samples, (b + half) / samples, (a + half) / samples);
        }
    }
    return small;
}

}  // namespace

QImage paintSupersampled(QSize size, const QRectF& frame, const std::function<void(QPainter&)>& paint)
{
    QImage big(size * kOversample, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        QPainter painter(&big);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // The frame goes onto the whole picture whatever its proportions:
        // the two scales differ when the picture is taller than the card.
        painter.scale(big.width() / frame.width(), big.height() / frame.height());
        painter.translate(-frame.topLeft());
        paint(painter);
    }
    return boxDownscale(big, kOversample);
}

QImage flattenOnto(const QImage& art, QColor ground)
{
    // The arc of a rounded corner grazes the pixels next to the corner one;
    // coverage under one sample in 64 would only tint them a unit off the
    // ground colour, so those pixels show the ground exactly.
    constexpr int kFaintestCover = 255 / (kOversample * kOversample);
    QImage cut = art.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < cut.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(cut.scanLine(y));
        for (int x = 0; x < cut.width(); ++x) {
            if (qAlpha(line[x]) < kFaintestCover) {
                line[x] = 0;
            }
        }
    }
    QImage out(cut.size(), QImage::Format_RGB32);
    out.fill(ground);
    {
        QPainter painter(&out);
        painter.drawImage(0, 0, cut);
    }
    return out.convertToFormat(QImage::Format_RGB888);
}
