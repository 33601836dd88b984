/*
 * Builds the window around the table widget, the menus and the overlaid controls, and hands one
 * WindowEvents pointer to all three, so that clicks, menu commands and control changes reach the
 * same receiver. Resizes and window-state changes are measured in pixels, converted to twips and
 * reported as Form_Resize. A close request becomes Form_QueryUnload. Until setEvents gives a
 * receiver, and after it is cleared with null, this window drops its own events.
 */
#include "table/qt/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "table/qt/table_menus.h"
#include "table/qt/table_widget.h"
#include "table/qt/window_controls.h"
#include "table/qt/window_events.h"

namespace {
// The unit the game's resize handler expects: a 1024-pixel-wide client is reported as 15360 twips,
// the design client width.
constexpr double twipsPerPixel = 15.0;
constexpr int maximiseTimeoutMs = 2000;
const QString iconPath = QStringLiteral(":/icon/tarsolox2.png");
}  // namespace

MainWindow::MainWindow(QString pictureFolder)
{
    setWindowTitle(QStringLiteral("Brenvaldo - TarsoloX2"));
    if (QFile::exists(iconPath))
        setWindowIcon(QIcon(iconPath));
    table_ = new TableWidget(this, std::move(pictureFolder));
    setCentralWidget(table_);
    menus_ = new TableMenus(menuBar());
    controls_ = new WindowControls(table_);
}

void MainWindow::setEvents(WindowEvents* events)
{
    events_ = events;
    table_->setEvents(events);
    menus_->setEvents(events);
    controls_->setEvents(events);
}

void MainWindow::showMaximisedAndWait()
{
    const QRect available = screen()->availableGeometry();
    // Without a window manager a maximised window keeps its size, so it is
    // given the screen's size first.
    setGeometry(available);
    showMaximized();
    // Only bounds the wait: its timeout is connected to nothing, and the loop stops once isActive
    // turns false after two seconds.
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(maximiseTimeoutMs);
    auto ready = [&] {
        const QWindow* window = windowHandle();
        // Ready means the native window exists, is exposed, and its frame, title bar included,
        // exactly fills the available area taken above.
        return window && window->isExposed() && frameGeometry().size() == available.size();
    };
    while (!ready() && patience.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void MainWindow::reportResize()
{
    if (!events_)
        return;
    const QRect outer = frameGeometry();
    // The outer size is the frame and the client size is the table widget, both in twips, in the
    // same units as the design sizes in places.h.
    events_->Form_Resize(isMinimized(), outer.width() * twipsPerPixel, outer.height() * twipsPerPixel,
                         table_->width() * twipsPerPixel, table_->height() * twipsPerPixel);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    reportResize();
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Minimising or restoring need not change the size, so a state change is reported too, with
    // isMinimized telling the game which state it is.
    if (event->type() == QEvent::WindowStateChange)
        reportResize();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The game closes its media players and ends its wait.
    if (events_)
        events_->Form_QueryUnload();
    // The close is always accepted, whether or not a receiver was set.
    event->accept();
}
