// The controls laid over the table: the help, rules and information texts,
// the four name boxes and the two rectangles of the names dialog. All start
// hidden; the game places them in twips on the client area.
#pragma once

#include <QObject>
#include <array>
#include <string>

#include "table/table_services.h"

class QWidget;
class WindowEvents;

class WindowControls : public QObject {
    Q_OBJECT
public:
    explicit WindowControls(QWidget* table);

    void setEvents(WindowEvents* events) { events_ = events; }
    QWidget* widget(Control control) const { return widgets_[std::size_t(control)]; }

    void place(Control control, const ControlRect& twips);
    void setVisible(Control control, bool visible);
    bool visible(Control control) const;
    void raise(Control control);
    void setText(Control control, const std::string& utf8);
    std::string text(Control control) const;

private:
    std::array<QWidget*, std::size_t(Control::count)> widgets_{};
    WindowEvents* events_ = nullptr;
};
