// The window itself: its size and caption, the menu bar, the mouse and the
// controls over the table.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTextBlock>
#include <QTextEdit>

#include "audio/songs.h"
#include "table/qt/table_menus.h"
#include "table/qt/window_controls.h"
#include "window_fixture.h"

namespace {

// The menu bar as text: captions in order, "*" for a check mark, "(off)" for
// a disabled entry, a submenu's entries in brackets.
QString dump(const QList<QAction*>& actions)
{
    // Each action becomes one entry and the entries are joined with "|"; a submenu's actions are
    // dumped by recursion inside brackets, so the whole bar becomes one string such as
    // "&Opzioni[Velocità gioco[Bassa*|Media|Alta]]".
    QStringList out;
    for (QAction* a : actions) {
        QString s = a->text();
        if (a->isChecked())
            s += u'*';
        if (!a->isEnabled())
            s += QStringLiteral("(off)");
        if (a->menu())
            s += u'[' + dump(a->menu()->actions()) + u']';
        out << s;
    }
    return out.join(u'|');
}

// `speeds` and `rustle` fill the two submenus, and `speedMenu` is appended to the "Velocità gioco"
// caption so a caller can mark that entry "(off)"; the music menu lists its two fixed entries,
// then every title in song_titles in order.
QString expectedMenuBar(const QString& speeds, const QString& rustle, const QString& speedMenu = {})
{
    QStringList songs;
    for (const char* title : song_titles)
        songs << QString::fromUtf8(title);
    return QStringLiteral(
               "&Partita[Nuova partita|Continua|&Nomi dei giocatori]|&Regole|"
               "&Opzioni[Velocità gioco%1[%2]]|&Suoni[Fruscio delle carte[%3]]|"
               "&Musica[Nessuna|MODO SEQUENZIALE|%4]|&Info|&Help|&Esci")
        .arg(speedMenu, speeds, rustle, songs.join(u'|'));
}

}  // namespace

// These checks need a 1280 x 1024 available screen area, which the maximised frame must fill
// exactly.
TEST_F(WindowTest, OpensMaximisedOnTheScreenWithItsCaptionAndReportsItsSizeInTwips)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Brenvaldo - TarsoloX2"));
    EXPECT_TRUE(window.isMaximized());
    EXPECT_EQ(window.frameGeometry(), QRect(0, 0, 1280, 1024));
    EXPECT_EQ(window.screen()->availableGeometry().size(), QSize(1280, 1024));
    // The table is the whole client area below the menu bar.
    EXPECT_EQ(tableWidget().width(), window.width());
    EXPECT_EQ(tableWidget().height(), window.height() - window.menuBar()->height());
    EXPECT_EQ(tableWidget().surface().clientSize(), tableWidget().size());

    // The fixture attaches the recorder before showing the window, so maximising must already have
    // produced at least one resize report; the last report describes the final size.
    ASSERT_FALSE(events.resizes.empty());
    const auto& r = events.resizes.back();
    EXPECT_FALSE(r.minimized);
    // Sizes are reported in twips at 15 per pixel, so the 1280 x 1024 frame arrives as 19200 x
    // 15360.
    EXPECT_EQ(r.outerWidth, 1280 * 15);
    EXPECT_EQ(r.outerHeight, 1024 * 15);
    EXPECT_EQ(r.clientWidth, tableWidget().width() * 15);
    EXPECT_EQ(r.clientHeight, tableWidget().height() * 15);
}

TEST_F(WindowTest, MinimisingIsReportedAsSuch)
{
    window.showMinimized();
    // Minimising does not report at once, so the test handles events until the latest report says
    // minimised, then restores the window and waits for a report that does not.
    ASSERT_TRUE(pumpUntil([&] { return !events.resizes.empty() && events.resizes.back().minimized; }));
    window.showMaximized();
    EXPECT_TRUE(pumpUntil([&] { return !events.resizes.back().minimized; }));
}

TEST_F(WindowTest, MenuBarInOrderWithCaptionsMarksAndEverythingEnabled)
{
    // On opening, the first speed "Bassa" and the rustle "Si" are checked, and every entry is
    // enabled.
    EXPECT_EQ(dump(window.menuBar()->actions()), expectedMenuBar("Bassa*|Media|Alta", "Si*|No"));
}

TEST_F(WindowTest, MenuCommandsReachTheGameWhichOwnsTheMarks)
{
    struct Row {
        MenuItem item;
        bool reported;
    };
    // Each row is an entry and whether triggering it must reach the game through menuClick; rows
    // marked false must not appear in events.menus.
    const Row rows[] = {
        {MenuItem::menu_NewGame, true},
        {MenuItem::menu_continue, true},
        {MenuItem::personalize_players, false},
        {MenuItem::istruzioni, false},
        {velocita(1), true},
        {velocita(2), true},
        {velocita(3), true},
        {MenuItem::menu_card_rustle_yes, true},
        {MenuItem::menu_card_rustle_no, true},
        {MenuItem::nomusic, true},
        {MenuItem::all, false},
        {canzoni(1), true},
        {canzoni(17), true},
        {MenuItem::menu_about, false},
        {MenuItem::menu_help, false},
        {MenuItem::esci, true},
    };
    // "MODO SEQUENZIALE" is checked beforehand, so the final comparison shows that triggering it
    // leaves its mark as it was.
    table.setMenuChecked(MenuItem::all, true);
    const QString before = dump(window.menuBar()->actions());
    std::vector<MenuItem> expected;
    for (const Row& row : rows) {
        // The entries are triggered in row order, so `expected` holds the reported items in the
        // order they must be recorded.
        window.menus().action(row.item)->trigger();
        if (row.reported)
            expected.push_back(row.item);
    }
    EXPECT_EQ(events.menus, expected);
    // Choosing an entry changes no mark by itself, "MODO SEQUENZIALE" included.
    EXPECT_EQ(dump(window.menuBar()->actions()), before);
}

TEST_F(WindowTest, TheGameSetsMarksAndEnablesEntries)
{
    // Marks are set one entry at a time, so moving the speed mark needs both an uncheck and a
    // check, and so does moving the rustle mark.
    table.setMenuChecked(velocita(1), false);
    table.setMenuChecked(velocita(3), true);
    table.setMenuChecked(MenuItem::menu_card_rustle_yes, false);
    table.setMenuChecked(MenuItem::menu_card_rustle_no, true);
    // Disabling play_rate greys out the "Velocità gioco" entry itself, which the expected bar
    // shows by passing "(off)" as `speedMenu`.
    table.setMenuEnabled(MenuItem::play_rate, false);
    table.setMenuEnabled(MenuItem::menu_continue, false);
    EXPECT_TRUE(table.menuChecked(velocita(3)));
    EXPECT_FALSE(table.menuChecked(velocita(1)));
    EXPECT_FALSE(table.menuEnabled(MenuItem::play_rate));
    EXPECT_FALSE(table.menuEnabled(MenuItem::menu_continue));
    EXPECT_TRUE(table.menuEnabled(MenuItem::menu_NewGame));
    QString bar = expectedMenuBar("Bassa|Media|Alta*", "Si|No*", "(off)");
    // "Continua" is followed by "|" in the expected string, so only that entry gets the "(off)".
    bar.replace(QStringLiteral("Continua|"), QStringLiteral("Continua(off)|"));
    EXPECT_EQ(dump(window.menuBar()->actions()), bar);

    // A disabled entry cannot be chosen.
    window.menus().action(MenuItem::menu_continue)->trigger();
    // Nothing was reported earlier in this test, so an empty list means the disabled entry sent
    // nothing.
    EXPECT_TRUE(events.menus.empty());
}

TEST_F(WindowTest, ButtonsAndPointerMovesReachTheGameInTableUnits)
{
    const QSize client = tableWidget().size();
    struct Row {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        int16_t code, shift;
    };
    // Buttons arrive as 1, 2, 4 and 8 for left, right, middle and back, and modifiers as a bit set
    // with Shift 1, Control 2 and Alt 4, so Control with Alt gives 6.
    const Row rows[] = {
        {Qt::LeftButton, Qt::NoModifier, 1, 0},
        {Qt::RightButton, Qt::ShiftModifier, 2, 1},
        {Qt::MiddleButton, Qt::ControlModifier | Qt::AltModifier, 4, 6},
        {Qt::BackButton, Qt::NoModifier, 8, 0},
    };
    // Three quarters across and a quarter down must come out as 768, 192 whatever the client's
    // pixel size, so the table spans 1024 x 768 units; the later move to the centre checks 512,
    // 384 the same way.
    const QPointF at(client.width() * 0.75, client.height() * 0.25);
    for (const Row& row : rows) {
        // A release follows each press so that no button is still held for the next row;
        // RecordedEvents keeps no releases, so `downs` gets one entry per row.
        QMouseEvent press(QEvent::MouseButtonPress, at, window.mapToGlobal(at), row.button, row.button,
                          row.modifiers);
        QCoreApplication::sendEvent(&tableWidget(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, window.mapToGlobal(at), row.button, Qt::NoButton,
                            row.modifiers);
        QCoreApplication::sendEvent(&tableWidget(), &release);
    }
    ASSERT_EQ(events.downs.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events.downs[i].button, rows[i].code);
        EXPECT_EQ(events.downs[i].shift, rows[i].shift);
        EXPECT_FLOAT_EQ(events.downs[i].x, 768);
        EXPECT_FLOAT_EQ(events.downs[i].y, 192);
    }

    // A move reports the buttons held; moves come without a button too.
    const QPointF to(client.width() / 2.0, client.height() / 2.0);
    // Left and right held together are reported as 1 + 2 = 3.
    QMouseEvent move(QEvent::MouseMove, to, window.mapToGlobal(to), Qt::NoButton,
                     Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&tableWidget(), &move);
    // Mouse tracking is what lets moves arrive when no button is held.
    EXPECT_TRUE(tableWidget().hasMouseTracking());
    ASSERT_EQ(events.moves.size(), 1u);
    EXPECT_EQ(events.moves[0].button, 3);
    EXPECT_FLOAT_EQ(events.moves[0].x, 512);
    EXPECT_FLOAT_EQ(events.moves[0].y, 384);
}

TEST_F(WindowTest, ThePointerShapes)
{
    table.setPointer(Pointer::UpArrow);
    EXPECT_EQ(tableWidget().cursor().shape(), Qt::UpArrowCursor);
    table.setPointer(Pointer::Hourglass);
    EXPECT_EQ(tableWidget().cursor().shape(), Qt::WaitCursor);
    table.setPointer(Pointer::Default);
    EXPECT_EQ(tableWidget().cursor().shape(), Qt::ArrowCursor);
}

TEST_F(WindowTest, ControlsStartHiddenAndArePlacedInTwips)
{
    // Every control index from 0 to Control::count - 1 must start hidden.
    for (int c = 0; c < int(Control::count); ++c)
        EXPECT_FALSE(table.controlVisible(Control(c))) << c;

    // Twips become pixels at 15 per pixel, rounded: 5472 / 15 = 364.8 gives 365 and 2652 / 15 =
    // 176.8 gives 177; for the name box, 1152 / 15 = 76.8 gives 77 and 288 / 15 = 19.2 gives 19.
    table.placeControl(Control::TxtHelp, {0, 0, 5472, 2652});
    table.placeControl(TxtPlayer(2), {1125, 480, 1152, 288});
    EXPECT_EQ(window.controls().widget(Control::TxtHelp)->geometry(), QRect(0, 0, 365, 177));
    EXPECT_EQ(window.controls().widget(TxtPlayer(2))->geometry(), QRect(75, 32, 77, 19));

    table.setControlVisible(Control::Shape1_1, true);
    table.setControlVisible(Control::Shape1_0, true);
    // Raising moves Shape1_1 in front of Shape1_0, which stays visible.
    table.raiseControl(Control::Shape1_1);
    EXPECT_TRUE(table.controlVisible(Control::Shape1_0));
    // The last child is the front one.
    EXPECT_EQ(tableWidget().children().last(), window.controls().widget(Control::Shape1_1));
    table.setControlVisible(Control::Shape1_1, false);
    EXPECT_FALSE(table.controlVisible(Control::Shape1_1));
}

TEST_F(WindowTest, NameBoxesHoldSevenCharactersAndReportEveryChange)
{
    // A name box keeps at most seven characters, so "mariolino" becomes "marioli"; text set by the
    // game reports a change for box 1 just as typing into box 3 does, which gives {1, 3}.
    table.setControlText(TxtPlayer(1), "mariolino");
    EXPECT_EQ(table.controlText(TxtPlayer(1)), "marioli");
    auto* box = static_cast<QLineEdit*>(window.controls().widget(TxtPlayer(3)));
    box->insert(QStringLiteral("x"));  // as if typed
    EXPECT_EQ(events.nameChanges, (std::vector<int>{1, 3}));
}

TEST_F(WindowTest, TheTextsLook)
{
    auto edit = [&](Control c) { return static_cast<QTextEdit*>(window.controls().widget(c)); };
    // The text must come back unchanged, newlines included, and every line must be centred.
    table.setControlText(Control::Text4, "TarsoloX2\n--------------------\nBuon divertimento");
    EXPECT_EQ(table.controlText(Control::Text4), "TarsoloX2\n--------------------\nBuon divertimento");
    for (QTextBlock b = edit(Control::Text4)->document()->begin(); b.isValid(); b = b.next())
        EXPECT_EQ(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // TxtItaliano is read-only, while the help text stays editable.
    EXPECT_TRUE(edit(Control::TxtItaliano)->isReadOnly());
    EXPECT_FALSE(edit(Control::TxtHelp)->isReadOnly());
    // 12 points at 96 dpi, whatever the screen's density.
    EXPECT_EQ(edit(Control::TxtHelp)->font().pixelSize(), 16);
}
