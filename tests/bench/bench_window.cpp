// The real window and media players with a game that only waits for a click,
// as it does during the human's turn: for measuring start-up, idle CPU and
// memory from outside (tests/bench/window_bench.py drives it under Xvfb).
//
// Environment:
//   TARSOLO_BENCH_SONG       a MIDI file to play from the start (else no music)
//   TARSOLO_BENCH_SOUNDFONT  the soundfont (else the program's own)
//   TARSOLO_BENCH_DYNAMIC    0: load every sample of the soundfont at start
//   TARSOLO_BENCH_DRIVERS    audio drivers to try, comma separated ("file"
//                            renders in real time to /dev/null)
#include <QApplication>
#include <QString>
#include <cstdio>

#include "audio/qt/midi_device.h"
#include "audio/qt/wave_device.h"
#include "table/game.h"
#include "table/qt/fonts.h"
#include "table/qt/game_events.h"
#include "table/qt/main_window.h"
#include "table/qt/qt_table.h"

namespace {
FluidOptions optionsFromEnvironment()
{
    FluidOptions options;
    if (qEnvironmentVariableIsSet("TARSOLO_BENCH_SOUNDFONT"))
        options.soundfont = qEnvironmentVariable("TARSOLO_BENCH_SOUNDFONT").toStdString();
    if (qEnvironmentVariableIsSet("TARSOLO_BENCH_DYNAMIC"))
        options.dynamicSamples = qEnvironmentVariableIntValue("TARSOLO_BENCH_DYNAMIC") == 1;
    if (qEnvironmentVariableIsSet("TARSOLO_BENCH_DRIVERS")) {
        options.drivers.clear();
        for (const QString& name : qEnvironmentVariable("TARSOLO_BENCH_DRIVERS").split(u','))
            options.drivers.push_back(name.toStdString());
    }
    return options;
}
}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    registerTableFonts();
    MainWindow window;
    QtTable table(window);
    MidiDevice music(optionsFromEnvironment());
    WaveDevice wave;
    Game game(table, music, wave, QCoreApplication::applicationDirPath().toStdString());
    GameEvents events(game);
    window.setEvents(&events);

    const QString song = qEnvironmentVariable("TARSOLO_BENCH_SONG");
    if (!song.isEmpty()) {
        music.setFileName(song.toStdString());
        music.command("Open");
        music.command("Play");
    }
    window.showMaximisedAndWait();
    table.clear();
    table.setFontName("Arial");
    table.setFontSize(12);
    table.setForeColor(colore::bianco);
    table.print("In attesa di un clic", true);
    try {
        game.waitUntil(WaitKind::Turn, [] { return false; });
    } catch (const ExitProgram&) {
    }
    window.setEvents(nullptr);
    return 0;
}
