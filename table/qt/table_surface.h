// The table's retained picture. Everything painted stays in an image in device
// pixels until it is painted over; the widget only shows it. Table units
// (1024 x 768 over the client area) become pixels here and nowhere else.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <string>

#include "table/qt/card_pictures.h"
#include "table/table_services.h"

class QFont;

class TableSurface {
public:
    explicit TableSurface(QString pictureFolder = QStringLiteral(":/cards"));

    // The client area changed: later painting maps onto the new size, and the
    // image grows to cover it, keeping what was painted where it was.
    void resize(QSize clientPixels, qreal devicePixelRatio);
    QSize clientSize() const { return client_; }
    qreal devicePixelRatio() const { return dpr_; }
    const QImage& image() const { return image_; }

    // The one mapping between table units and device pixels.
    QPointF toPixels(float x, float y) const;
    QPointF toTable(QPointF pixels) const;

    // Painting; each returns the device-pixel rectangle it changed.
    QRect paintPicture(Picture picture, float x, float y, float w, float h);
    QRect line(float x1, float y1, float x2, float y2, Rgb colour);
    QRect box(float x1, float y1, float x2, float y2, Rgb colour);
    QRect filledBox(float x1, float y1, float x2, float y2, Rgb colour);
    QRect clear();
    void setBackColor(Rgb colour) { back_ = colour; }

    // Text state: font name, size in points, colour, current position.
    void setFontName(const std::string& name) { fontName_ = name; }
    void setFontSize(float points) { fontSize_ = points; }
    void setForeColor(Rgb colour) { fore_ = colour; }
    void setCurrentX(float x) { curX_ = x; }
    void setCurrentY(float y) { curY_ = y; }
    float currentX() const { return curX_; }
    float currentY() const { return curY_; }
    QRect print(const std::string& utf8, bool endLine);
    // The font a print uses now, sized for this image.
    QFont textFont() const;

private:
    QPoint snap(float x, float y) const;                           // a table point to its nearest pixel
    QRect pixelBox(float x1, float y1, float x2, float y2) const;  // both corners included
    void setImageDensity();

    CardPictures pictures_;
    QImage image_;
    QSize client_;
    qreal dpr_ = 1;
    Rgb back_ = colore::tavolo;

    std::string fontName_ = "MS Sans Serif";
    float fontSize_ = 7.8f;
    Rgb fore_ = colore::nero;
    float curX_ = 0, curY_ = 0;
};
