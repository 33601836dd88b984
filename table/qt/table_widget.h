// The client area of the window: shows the retained table picture and reports
// the mouse in table units.
#pragma once

#include <QWidget>

#include "table/qt/table_surface.h"

class WindowEvents;

class TableWidget : public QWidget {
    Q_OBJECT
public:
    explicit TableWidget(QWidget* parent = nullptr, QString pictureFolder = QStringLiteral(":/cards"));

    void setEvents(WindowEvents* events) { events_ = events; }
    TableSurface& surface() { return surface_; }
    // Schedules a changed device-pixel rectangle of the surface for showing.
    void changed(QRect devicePixels);

    // The codes the game uses: buttons 1 left, 2 right, 4 middle; shift keys
    // 1 shift, 2 control, 4 alt.
    static int16_t buttonCode(Qt::MouseButtons buttons);
    static int16_t shiftCode(Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPointF tablePosition(const QMouseEvent* event) const;

    TableSurface surface_;
    WindowEvents* events_ = nullptr;
};
