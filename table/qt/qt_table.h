// The table services on the real window: painting on the retained surface,
// menus, pointer, controls, the event pump, the timer, message boxes, beep.
#pragma once

#include <QTimer>

#include "table/table_services.h"

class MainWindow;
class TableSurface;

// The game's painting, text, menu, control, timing and dialog calls land here, in table units.
// Painting reaches the screen only by way of the rectangle passed to show.
class QtTable : public TableServices {
public:
    // The window must outlive this object: every call reaches its widget, menus and controls
    // through the stored reference, and timer ticks read its events.
    explicit QtTable(MainWindow& window);

    void paintPicture(Picture picture, float x, float y, float w, float h) override;
    void line(float x1, float y1, float x2, float y2, Rgb colour) override;
    void box(float x1, float y1, float x2, float y2, Rgb colour) override;
    void filledBox(float x1, float y1, float x2, float y2, Rgb colour) override;
    void clear() override;
    // Stored on the surface only; later clears use it.
    void setBackColor(Rgb colour) override;

    void setFontName(const std::string& name) override;
    void setFontSize(float points) override;
    void setForeColor(Rgb colour) override;
    void setCurrentX(float x) override;
    void setCurrentY(float y) override;
    float currentX() const override;
    float currentY() const override;
    // Draws at the current position and moves it on: to the start of the next line when endLine is
    // set, otherwise past the printed text.
    void print(const std::string& utf8, bool endLine) override;

    // The shape's numeric value selects the cursor, so it must be 0, 1 or 2.
    void setPointer(Pointer shape) override;

    void setMenuEnabled(MenuItem item, bool enabled) override;
    bool menuEnabled(MenuItem item) const override;
    void setMenuChecked(MenuItem item, bool checked) override;
    bool menuChecked(MenuItem item) const override;

    // Controls are placed, shown, raised and given text through the window's WindowControls; text
    // goes in and out as UTF-8.
    void placeControl(Control control, const ControlRect& rect) override;
    void setControlVisible(Control control, bool visible) override;
    bool controlVisible(Control control) const override;
    void raiseControl(Control control) override;
    void setControlText(Control control, const std::string& utf8) override;
    std::string controlText(Control control) const override;

    // Stands in for a Qt event loop: it returns after at least one event has been handled, and
    // deletes objects whose deletion was deferred.
    void pumpEvents(WaitKind waiting) override;
    void startTimer(int milliseconds) override;
    // Not part of TableServices. True from startTimer until the single tick is delivered.
    bool timerRunning() const { return timer_.isActive(); }

    void messageBox(const std::string& utf8) override;
    bool askYesNo(const std::string& utf8) override;
    void beep() override;

private:
    // Fetched on every call rather than stored, as it is owned by the window's table widget.
    TableSurface& surface() const;
    // Hands a changed device-pixel rectangle to the table widget.
    void show(QRect changed);

    MainWindow& window_;
    // One single-shot timer, shared by every startTimer call.
    QTimer timer_;
};
