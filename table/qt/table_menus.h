// The menu bar, built once: every item the game knows as a MenuItem, its
// caption, and the game's say over its check mark and enabled state.
#pragma once

#include <QObject>
#include <map>

#include "table/table_services.h"

class QAction;
class QMenuBar;
class WindowEvents;

class TableMenus : public QObject {
    Q_OBJECT
public:
    explicit TableMenus(QMenuBar* bar);

    void setEvents(WindowEvents* events) { events_ = events; }
    QAction* action(MenuItem item) const { return actions_.at(item); }

    void setEnabled(MenuItem item, bool enabled);
    bool enabled(MenuItem item) const;
    void setChecked(MenuItem item, bool checked);
    bool checked(MenuItem item) const;

private:
    // An entry of a menu (or of the bar itself): its command reaches the game
    // when `handled`; a checkable entry only shows the marks the game sets.
    QAction* add(QWidget* menu, MenuItem item, const QString& caption, bool checkable, bool handled);

    std::map<MenuItem, QAction*> actions_;
    WindowEvents* events_ = nullptr;
};
