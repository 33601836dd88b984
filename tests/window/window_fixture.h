// The real window with its table services, its events recorded instead of
// reaching a game.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QRect>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "audio/media_device.h"
#include "table/qt/main_window.h"
#include "table/qt/qt_table.h"
#include "table/qt/table_widget.h"
#include "table/qt/window_events.h"

// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}
inline void PrintTo(const QSize& s, std::ostream* os)
{
    *os << s.width() << " x " << s.height();
}
inline void PrintTo(const QColor& c, std::ostream* os)
{
    *os << "RGB(" << c.red() << ", " << c.green() << ", " << c.blue() << ")";
}

// Keeps every call the window makes, in arrival order: each override appends its arguments to a
// vector or bumps a counter, so a test compares what arrived with what it expects.
struct RecordedEvents : WindowEvents {
    struct Mouse {
        int16_t button, shift;
        float x, y;
    };
    struct Resize {
        bool minimized;
        // The window tests expect these sizes in twips, 15 per pixel.
        double outerWidth, outerHeight, clientWidth, clientHeight;
    };
    std::vector<Mouse> downs, moves;
    std::vector<Resize> resizes;
    std::vector<MenuItem> menus;
    std::vector<int> nameChanges;
    // `closes` counts calls to Form_QueryUnload, and `ticks` counts calls to Timer1_Timer.
    int ticks = 0;
    int closes = 0;

    void Form_MouseDown(int16_t b, int16_t s, float x, float y) override { downs.push_back({b, s, x, y}); }
    void Form_MouseMove(int16_t b, int16_t s, float x, float y) override { moves.push_back({b, s, x, y}); }
    void Form_Resize(bool m, double ow, double oh, double cw, double ch) override
    {
        resizes.push_back({m, ow, oh, cw, ch});
    }
    void Timer1_Timer() override { ++ticks; }
    void Form_QueryUnload() override { ++closes; }
    void menuClick(MenuItem item) override { menus.push_back(item); }
    void TxtPlayer_Change(int index) override { nameChanges.push_back(index); }
};

// A media player that only records the commands it is given.
struct RecordingMedia : MediaDevice {
    // Only command() leaves a trace; the other settings are accepted and dropped.
    void setFileName(const std::string&) override {}
    void setWait(bool) override {}
    void setFrom(long) override {}
    void command(const std::string& name) override { commands.push_back(name); }
    std::vector<std::string> commands;
};

// Handles events until `done` holds or the time is up; returns `done`'s answer.
inline bool pumpUntil(const std::function<bool()>& done, int milliseconds = 3000)
{
    // `done` is checked before each round of event handling and once more at the end, so a
    // condition met in the last round still counts; with the default of 3000 a waiting test gives
    // up after about three seconds instead of hanging.
    QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

class WindowTest : public testing::Test {
protected:
    // The recorder is attached before the window is shown, so the resize caused by maximising is
    // recorded.
    explicit WindowTest(QString pictureFolder = QStringLiteral(":/cards")) : window(std::move(pictureFolder))
    {
        window.setEvents(&events);
        window.showMaximisedAndWait();
    }
    // Detaching first means nothing the window sends while it is being destroyed is recorded.
    ~WindowTest() override { window.setEvents(nullptr); }

    TableWidget& tableWidget() { return window.table(); }
    // What the table shows now, as the widget paints it.
    QImage shown() { return tableWidget().grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // A table point's pixel under the current mapping.
    QPoint pixel(float x, float y)
    {
        // The surface's current mapping from table units to pixels, rounded to the nearest pixel.
        const QPointF p = tableWidget().surface().toPixels(x, y);
        return {int(std::lround(p.x())), int(std::lround(p.y()))};
    }

    // `events` is declared before `window`, so it is built first and destroyed last, outliving the
    // window that points to it.
    RecordedEvents events;
    MainWindow window;
    QtTable table{window};
};

inline QColor colourOf(Rgb c)
{
    // The colour is fully opaque.
    return QColor(c.r, c.g, c.b);
}
