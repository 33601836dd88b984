/*
 * Shows the table surface's retained image and turns mouse presses and moves into table units for
 * the game. The surface is kept at device-pixel size: a resize rebuilds it at the widget size
 * times the device pixel ratio. changed() maps a device-pixel rectangle back to logical
 * coordinates to schedule a repaint, and paintEvent copies the matching device-pixel region of the
 * image. The mouse handlers do nothing until events are set.
 */
#include "table/qt/table_widget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "table/qt/window_events.h"

TableWidget::TableWidget(QWidget* parent, QString pictureFolder)
    : QWidget(parent), surface_(std::move(pictureFolder))
{
    // Everything on the table comes from the surface; nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Mouse tracking makes Qt deliver moves with no button held, so Form_MouseMove also reports
    // hovering with button code 0.
    setMouseTracking(true);
}

void TableWidget::changed(QRect devicePixels)
{
    if (devicePixels.isEmpty())
        return;
    const qreal dpr = surface_.devicePixelRatio();
    const QRectF logical(devicePixels.x() / dpr, devicePixels.y() / dpr, devicePixels.width() / dpr,
                         devicePixels.height() / dpr);
    // toAlignedRect rounds outward, so no edge pixel is left unpainted: device x 3, width 3 at dpr
    // 2 is logical 1.5 to 3, repainted as x 1, width 2.
    update(logical.toAlignedRect());
}

void TableWidget::paintEvent(QPaintEvent* event)
{
    const qreal dpr = surface_.devicePixelRatio();
    const QRect r = event->rect();
    QPainter painter(this);
    painter.drawImage(QRectF(r), surface_.image(),
                      QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr));
}

void TableWidget::resizeEvent(QResizeEvent* event)
{
    const qreal dpr = devicePixelRatioF();
    // For example, a width of 801 at dpr 1.25 is 1001.25, which rounds to 1001 pixels.
    const QSize pixels(int(std::lround(event->size().width() * dpr)),
                       int(std::lround(event->size().height() * dpr)));
    surface_.resize(pixels, dpr);
    QWidget::resizeEvent(event);
}

int16_t TableWidget::buttonCode(Qt::MouseButtons buttons)
{
    int16_t code = 0;
    if (buttons & Qt::LeftButton)
        code |= 1;
    if (buttons & Qt::RightButton)
        code |= 2;
    if (buttons & Qt::MiddleButton)
        code |= 4;
    if (buttons & ~(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton))
        code |= 8;  // any other button
    return code;
}

int16_t TableWidget::shiftCode(Qt::KeyboardModifiers modifiers)
{
    int16_t code = 0;
    if (modifiers & Qt::ShiftModifier)
        code |= 1;
    if (modifiers & Qt::ControlModifier)
        code |= 2;
    if (modifiers & Qt::AltModifier)
        code |= 4;
    return code;
}

QPointF TableWidget::tablePosition(const QMouseEvent* event) const
{
    return surface_.toTable(event->position() * surface_.devicePixelRatio());
}

void TableWidget::mousePressEvent(QMouseEvent* event)
{
    if (!events_)
        return;
    const QPointF at = tablePosition(event);
    events_->Form_MouseDown(buttonCode(event->button()), shiftCode(event->modifiers()), float(at.x()),
                            float(at.y()));
}

void TableWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!events_)
        return;
    const QPointF at = tablePosition(event);
    events_->Form_MouseMove(buttonCode(event->buttons()), shiftCode(event->modifiers()), float(at.x()),
                            float(at.y()));
}
