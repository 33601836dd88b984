// The program's one window: the menu bar above the table, the controls laid
// over it, and the window events the game listens to.
#pragma once

#include <QMainWindow>

class TableMenus;
class TableWidget;
class WindowControls;
class WindowEvents;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QString pictureFolder = QStringLiteral(":/cards"));

    // Where the window's events go; none until the game is ready for them.
    void setEvents(WindowEvents* events);
    WindowEvents* events() const { return events_; }

    TableWidget& table() { return *table_; }
    TableMenus& menus() { return *menus_; }
    WindowControls& controls() { return *controls_; }

    // Maximises the window on its screen and returns once it is shown with
    // that size (or after a while, should the window system not say so).
    void showMaximisedAndWait();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void reportResize();

    TableWidget* table_;
    TableMenus* menus_;
    WindowControls* controls_;
    WindowEvents* events_ = nullptr;
};
