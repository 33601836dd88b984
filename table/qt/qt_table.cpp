/*
 * Implements the table services on the main window. Drawing calls paint the table widget's
 * retained surface and hand the changed pixel rectangle to the widget through show. Text and
 * colour settings go straight to the surface, and menu, pointer and control calls go to the
 * window's menus, table widget and controls. The timer is single-shot and delivers Timer1_Timer
 * through whatever events the window holds. pumpEvents lets Qt deliver input, painting and timer
 * ticks while the game runs its loop outside any Qt event loop.
 */
#include "table/qt/qt_table.h"

#include <QApplication>
#include <QMessageBox>

#include "table/qt/main_window.h"
#include "table/qt/table_menus.h"
#include "table/qt/table_widget.h"
#include "table/qt/window_controls.h"
#include "table/qt/window_events.h"

namespace {
const QString boxTitle = QStringLiteral("Tarsolox2");
}

QtTable::QtTable(MainWindow& window) : window_(window)
{
    // One tick per delay: no tick comes while the game waits for the user.
    timer_.setSingleShot(true);
    // Precise timing asks Qt for millisecond accuracy rather than the coarse default, so game
    // delays keep their length.
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // A tick that arrives while the window has no events, before the game is attached or after
        // main clears them, is dropped.
        if (WindowEvents* events = window_.events())
            events->Timer1_Timer();
    });
}

TableSurface& QtTable::surface() const
{
    // The surface belongs to the window's table widget and is looked up on every call.
    return window_.table().surface();
}

void QtTable::show(QRect changed)
{
    // Every painting call passes through here, so the widget learns only the rectangle the surface
    // reports as changed.
    window_.table().changed(changed);
}

void QtTable::paintPicture(Picture picture, float x, float y, float w, float h)
{
    show(surface().paintPicture(picture, x, y, w, h));
}

void QtTable::line(float x1, float y1, float x2, float y2, Rgb colour)
{
    show(surface().line(x1, y1, x2, y2, colour));
}

void QtTable::box(float x1, float y1, float x2, float y2, Rgb colour)
{
    show(surface().box(x1, y1, x2, y2, colour));
}

void QtTable::filledBox(float x1, float y1, float x2, float y2, Rgb colour)
{
    show(surface().filledBox(x1, y1, x2, y2, colour));
}

void QtTable::clear()
{
    // clear reports the whole image, so the whole table is passed on.
    show(surface().clear());
}

void QtTable::setBackColor(Rgb colour)
{
    // Only stored: it shows at the next clear, or where the image grows on a resize.
    surface().setBackColor(colour);
}

void QtTable::setFontName(const std::string& name)
{
    surface().setFontName(name);
}

void QtTable::setFontSize(float points)
{
    surface().setFontSize(points);
}

void QtTable::setForeColor(Rgb colour)
{
    surface().setForeColor(colour);
}

void QtTable::setCurrentX(float x)
{
    surface().setCurrentX(x);
}

void QtTable::setCurrentY(float y)
{
    surface().setCurrentY(y);
}

float QtTable::currentX() const
{
    return surface().currentX();
}

float QtTable::currentY() const
{
    return surface().currentY();
}

void QtTable::print(const std::string& utf8, bool endLine)
{
    show(surface().print(utf8, endLine));
}

void QtTable::setPointer(Pointer shape)
{
    // Indexed by the numeric value of shape, so the Pointer values must run 0, 1, 2 in the order
    // arrow, up arrow, wait, and none may be 3 or more.
    static constexpr Qt::CursorShape shapes[] = {Qt::ArrowCursor, Qt::UpArrowCursor, Qt::WaitCursor};
    window_.table().setCursor(shapes[std::size_t(shape)]);
}

void QtTable::setMenuEnabled(MenuItem item, bool enabled)
{
    // The menus look items up with map::at, so an item that was never added throws
    // std::out_of_range.
    window_.menus().setEnabled(item, enabled);
}

bool QtTable::menuEnabled(MenuItem item) const
{
    return window_.menus().enabled(item);
}

void QtTable::setMenuChecked(MenuItem item, bool checked)
{
    window_.menus().setChecked(item, checked);
}

bool QtTable::menuChecked(MenuItem item) const
{
    return window_.menus().checked(item);
}

void QtTable::placeControl(Control control, const ControlRect& rect)
{
    window_.controls().place(control, rect);
}

void QtTable::setControlVisible(Control control, bool visible)
{
    window_.controls().setVisible(control, visible);
}

bool QtTable::controlVisible(Control control) const
{
    return window_.controls().visible(control);
}

void QtTable::raiseControl(Control control)
{
    window_.controls().raise(control);
}

void QtTable::setControlText(Control control, const std::string& utf8)
{
    window_.controls().setText(control, utf8);
}

std::string QtTable::controlText(Control control) const
{
    return window_.controls().text(control);
}

// The waiting kind is ignored: every kind of wait blocks the same way, for at least one event.
void QtTable::pumpEvents(WaitKind)
{
    // Blocks until something happens, so a game waiting for the user costs
    // nothing; objects deleted later are deleted here, as no event loop runs.
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void QtTable::startTimer(int milliseconds)
{
    // A negative delay is clamped to zero, which fires at the next pass of events; starting a
    // running timer replaces its delay.
    timer_.start(std::max(milliseconds, 0));
}

void QtTable::messageBox(const std::string& utf8)
{
    // Modal over the window: Qt runs a nested event loop until OK is pressed, then the game's code
    // carries on.
    QMessageBox::information(&window_, boxTitle, QString::fromStdString(utf8), QMessageBox::Ok);
}

bool QtTable::askYesNo(const std::string& utf8)
{
    // Only an explicit Yes returns true; any other way of closing the box counts as no.
    return QMessageBox::question(&window_, boxTitle, QString::fromStdString(utf8),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void QtTable::beep()
{
    QApplication::beep();
}
