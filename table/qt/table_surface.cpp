/*
 * Keeps the table's picture in one RGB32 image in device pixels. Each painting call maps table
 * units, 1024 x 768 across the client area, to pixels, draws into the image and returns the
 * rectangle it touched. The image starts at a design size and only grows on resize, keeping its
 * old contents at the top left, so the client area can be smaller than the image. Text keeps a
 * current position in table units, which print moves on after each string.
 */
#include "table/qt/table_surface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "table/places.h"
#include "table/qt/fonts.h"

namespace {
QColor toQColor(Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

// The client area of the design window, until the widget reports its own.
constexpr QSize designClient{1024, 779};

// Antialiased text and smooth scaling reach a pixel or two past the box.
QRect withMargin(QRect r)
{
    // Two pixels are added on each side: a 10 x 10 rectangle is reported as 14 x 14.
    return r.adjusted(-2, -2, 2, 2);
}
}  // namespace

TableSurface::TableSurface(QString pictureFolder)
    : pictures_(std::move(pictureFolder)), image_(designClient, QImage::Format_RGB32), client_(designClient)
{
    image_.fill(toQColor(back_));
    setImageDensity();
}

void TableSurface::setImageDensity()
{
    // Point sizes on the image follow 96 dpi, not the screen's density.
    const int dotsPerMeter = int(std::lround(tableDpi * dpr_ / 0.0254));
    image_.setDotsPerMeterX(dotsPerMeter);
    image_.setDotsPerMeterY(dotsPerMeter);
}

void TableSurface::resize(QSize clientPixels, qreal devicePixelRatio)
{
    // Held at one pixel or more each way, as toTable divides by the client's width and height.
    client_ = clientPixels.expandedTo(QSize(1, 1));
    dpr_ = devicePixelRatio;
    // The image never shrinks: after the client gets smaller, the part outside it stays in the
    // image but is no longer mapped.
    const QSize grown = image_.size().expandedTo(client_);
    if (grown != image_.size()) {
        QImage bigger(grown, QImage::Format_RGB32);
        bigger.fill(toQColor(back_));
        QPainter painter(&bigger);
        painter.drawImage(0, 0, image_);
        painter.end();
        image_ = std::move(bigger);
    }
    setImageDensity();
}

QPointF TableSurface::toPixels(float x, float y) const
{
    // Each axis scales on its own, so the table is stretched rather than letterboxed. On a 1536 x
    // 1152 client, the table point (512, 384) maps to pixel (768, 576).
    return {double(x) * client_.width() / place::tableWidth,
            double(y) * client_.height() / place::tableHeight};
}

QPointF TableSurface::toTable(QPointF pixels) const
{
    return {pixels.x() * place::tableWidth / client_.width(),
            pixels.y() * place::tableHeight / client_.height()};
}

QPoint TableSurface::snap(float x, float y) const
{
    const QPointF p = toPixels(x, y);
    return {int(std::lround(p.x())), int(std::lround(p.y()))};
}

QRect TableSurface::pixelBox(float x1, float y1, float x2, float y2) const
{
    // The corners are ordered first, so the box is the same whichever corners are given.
    const QPoint a = snap(std::min(x1, x2), std::min(y1, y2));
    const QPoint b = snap(std::max(x1, x2), std::max(y1, y2));
    // QRect(a, b) includes both corner pixels, so the box is one pixel wider and higher than b -
    // a.
    return QRect(a, b);
}

QRect TableSurface::paintPicture(Picture picture, float x, float y, float w, float h)
{
    const QImage& source = pictures_.picture(picture);
    if (source.isNull())
        return {};
    // Both corners snap the same way, so cards laid edge to edge neither
    // overlap nor leave a gap.
    const QPoint a = snap(x, y);
    const QPoint b = snap(x + w, y + h);
    // The width is b - a, not b - a + 1, so a card starting at x + w begins on the pixel right
    // after this one ends.
    const QRect target(a.x(), a.y(), b.x() - a.x(), b.y() - a.y());
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, source);
    return target;
}

QRect TableSurface::line(float x1, float y1, float x2, float y2, Rgb colour)
{
    const QPoint a = snap(x1, y1);
    const QPoint b = snap(x2, y2);
    QPainter painter(&image_);
    // A pen of width 0 is cosmetic: always one pixel wide, whatever the scale.
    painter.setPen(QPen(toQColor(colour), 0));
    painter.drawLine(a, b);
    // normalized orders the corners of a line drawn right to left or upwards.
    return withMargin(QRect(a, b).normalized());
}

QRect TableSurface::box(float x1, float y1, float x2, float y2, Rgb colour)
{
    const QRect r = pixelBox(x1, y1, x2, y2);
    QPainter painter(&image_);
    painter.setPen(QPen(toQColor(colour), 0));
    // A one-pixel outline through the first and the last pixel of each side.
    painter.drawRect(r.x(), r.y(), r.width() - 1, r.height() - 1);
    // The whole box is reported, its outline pixels included.
    return r;
}

QRect TableSurface::filledBox(float x1, float y1, float x2, float y2, Rgb colour)
{
    const QRect r = pixelBox(x1, y1, x2, y2);
    QPainter painter(&image_);
    painter.fillRect(r, toQColor(colour));
    return r;
}

QRect TableSurface::clear()
{
    // Fills with the current back colour and moves the text position back to the table's top left.
    image_.fill(toQColor(back_));
    curX_ = curY_ = 0;
    return image_.rect();
}

QFont TableSurface::textFont() const
{
    QFont font(tableFontFamily(fontName_));
    // Table text is always bold, and sizes below half a point are raised to half a point.
    font.setPointSizeF(std::max(0.5f, fontSize_));
    font.setBold(true);
    return font;
}

QRect TableSurface::print(const std::string& utf8, bool endLine)
{
    const QString text = QString::fromStdString(utf8);
    const QFont font = textFont();
    // Measured against the image, so sizes follow its 96 dpi density times the pixel ratio, not
    // the screen's.
    const QFontMetricsF metrics(font, &image_);
    const double width = metrics.horizontalAdvance(text);
    const QPoint at = snap(curX_, curY_);
    if (!text.isEmpty()) {
        QPainter painter(&image_);
        painter.setFont(font);
        painter.setPen(toQColor(fore_));
        // drawText takes the baseline, so adding the ascent puts the top of the text at the
        // current position.
        painter.drawText(QPointF(at.x(), at.y() + metrics.ascent()), text);
    }
    if (endLine) {
        curX_ = 0;
        // The line height is converted back to table units; on a client 768 pixels high, a line N
        // pixels high moves y down N units.
        curY_ += float(metrics.height() * place::tableHeight / client_.height());
    } else {
        // Without endLine, the next print starts right after this text, on the same line.
        curX_ += float(width * place::tableWidth / client_.width());
    }
    // An empty string paints nothing but still returns a margin-sized rectangle, and with endLine
    // it still moves to the next line.
    return withMargin(QRect(at.x(), at.y(), int(std::ceil(width)), int(std::ceil(metrics.height()))));
}
