/*
 * Builds the menu bar once, in a fixed order, and records each entry's QAction under its MenuItem,
 * so the game can later enable, disable, check and uncheck entries by item. A triggered entry
 * undoes Qt's own toggling. If it has a game command, it then forwards its item to the window
 * events, and the game sets the marks through setChecked. Entries added as unhandled are shown but
 * send nothing.
 */
#include "table/qt/table_menus.h"

#include <QMenu>
#include <QMenuBar>

#include "audio/songs.h"
#include "table/qt/window_events.h"

namespace {
constexpr bool checkable = true;
constexpr bool plain = false;
constexpr bool handled = true;
constexpr bool unhandled = false;  // no command in the game (yet)
}  // namespace

TableMenus::TableMenus(QMenuBar* bar) : QObject(bar)
{
    QMenu* partita = bar->addMenu(QStringLiteral("&Partita"));
    add(partita, MenuItem::menu_NewGame, QStringLiteral("Nuova partita"), plain, handled);
    add(partita, MenuItem::menu_continue, QStringLiteral("Continua"), plain, handled);
    add(partita, MenuItem::personalize_players, QStringLiteral("&Nomi dei giocatori"), plain, unhandled);

    add(bar, MenuItem::istruzioni, QStringLiteral("&Regole"), plain, unhandled);

    QMenu* opzioni = bar->addMenu(QStringLiteral("&Opzioni"));
    QMenu* speed = opzioni->addMenu(QStringLiteral("Velocità gioco"));
    // The speed submenu itself is registered as play_rate, so the game can enable or disable it as
    // a whole; it has no triggered handler of its own.
    actions_[MenuItem::play_rate] = speed->menuAction();
    // Bassa, and Si below, start checked; these are only the initial marks until the game sets its
    // own.
    add(speed, velocita(1), QStringLiteral("Bassa"), checkable, handled)->setChecked(true);
    add(speed, velocita(2), QStringLiteral("Media"), checkable, handled);
    add(speed, velocita(3), QStringLiteral("Alta"), checkable, handled);

    QMenu* suoni = bar->addMenu(QStringLiteral("&Suoni"));
    QMenu* rustle = suoni->addMenu(QStringLiteral("Fruscio delle carte"));
    add(rustle, MenuItem::menu_card_rustle_yes, QStringLiteral("Si"), checkable, handled)->setChecked(true);
    add(rustle, MenuItem::menu_card_rustle_no, QStringLiteral("No"), checkable, handled);

    QMenu* musica = bar->addMenu(QStringLiteral("&Musica"));
    add(musica, MenuItem::nomusic, QStringLiteral("Nessuna"), checkable, handled);
    add(musica, MenuItem::all, QStringLiteral("MODO SEQUENZIALE"), checkable, unhandled);
    // Song entries follow the order of song_titles: the i-th title becomes canzoni(i), counted
    // from 1, which GameEvents turns back into song number i.
    for (int i = 1; i <= int(song_titles.size()); ++i)
        add(musica, canzoni(i), QString::fromUtf8(song_titles[std::size_t(i - 1)]), checkable, handled);

    add(bar, MenuItem::menu_about, QStringLiteral("&Info"), plain, unhandled);
    add(bar, MenuItem::menu_help, QStringLiteral("&Help"), plain, unhandled);
    add(bar, MenuItem::esci, QStringLiteral("&Esci"), plain, handled);
}

QAction* TableMenus::add(QWidget* menu, MenuItem item, const QString& caption, bool isCheckable,
                         bool isHandled)
{
    // Owned by the menu, or by the bar, it is added to; the map keeps plain pointers that live as
    // long as the menus do.
    auto* action = new QAction(caption, menu);
    action->setCheckable(isCheckable);
    menu->addAction(action);
    // An item added twice keeps only its last action in the map.
    actions_[item] = action;
    connect(action, &QAction::triggered, this, [this, action, item, isHandled] {
        // Qt has already toggled the mark; the game's handler sets the marks.
        if (action->isCheckable())
            action->setChecked(!action->isChecked());
        // Unhandled items, and any click before events are set, stop here.
        if (isHandled && events_)
            events_->menuClick(item);
    });
    return action;
}

void TableMenus::setEnabled(MenuItem item, bool enabled)
{
    // action uses map::at, so an item that was never added throws std::out_of_range.
    action(item)->setEnabled(enabled);
}

bool TableMenus::enabled(MenuItem item) const
{
    return action(item)->isEnabled();
}

void TableMenus::setChecked(MenuItem item, bool checked)
{
    QAction* a = action(item);
    // A plain entry is made checkable before it is checked, since Qt ignores setChecked on an
    // action that is not checkable; unchecking leaves checkability as it was.
    if (checked)
        a->setCheckable(true);
    a->setChecked(checked);
}

bool TableMenus::checked(MenuItem item) const
{
    return action(item)->isChecked();
}
