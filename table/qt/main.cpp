// The program: the window, the two media players and the game, started as
// the game expects: loaded, maximised, then activated.
#include <QApplication>

#include "audio/qt/midi_device.h"
#include "audio/qt/wave_device.h"
#include "table/game.h"
#include "table/qt/fonts.h"
#include "table/qt/game_events.h"
#include "table/qt/main_window.h"
#include "table/qt/qt_table.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    registerTableFonts();

    MainWindow window;
    QtTable table(window);
    MidiDevice music;
    WaveDevice wave;
    Game game(table, music, wave, QCoreApplication::applicationDirPath().toStdString());
    GameEvents events(game);
    window.setEvents(&events);

    game.Form_Load();
    window.showMaximisedAndWait();
    // The game loop runs here, outside every Qt event handler, so that the
    // exception that ends it never crosses Qt's frames.
    try {
        game.Form_Activate();
    } catch (const ExitProgram&) {
    }
    window.setEvents(nullptr);
    return 0;
}
