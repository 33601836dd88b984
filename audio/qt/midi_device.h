// The music's player: MIDI files played by FluidSynth. The soundfont loads on
// a worker thread from construction on, so the table shows at once; a "Play"
// that comes earlier starts when it is ready. The end of a song is noticed by
// polling the player, slowly and only while a song plays, and reported on the
// window's thread with code 1. With no audio output the device stays silent
// and reports no end of song (without an output the player does not advance).
#pragma once

#include <QObject>
#include <QTimer>
#include <string>
#include <thread>
#include <vector>

#include "audio/qt/commanded_device.h"
#include "audio/qt/fluid_engine.h"

class MidiDevice final : public QObject, public CommandedDevice {
    Q_OBJECT
public:
    explicit MidiDevice(FluidOptions options = {});
    ~MidiDevice() override;

    void setFileName(const std::string& path) override { file_ = path; }
    void setWait(bool) override {}
    void setFrom(long position) override { from_ = position; }  // in MIDI ticks; the game uses 0

    // The worker has finished: the device knows whether it can sound.
    bool ready() const { return ready_; }
    bool canSound() const { return ready_ && engine_.canSound(); }
    bool playing() const { return player_ != nullptr; }

private:
    void open() override;
    void play() override;
    void close() override;
    void engineReady();
    void startPlayer();
    void deletePlayer();
    void poll();

    FluidEngine engine_;
    std::thread loader_;
    bool ready_ = false;

    std::string file_;
    std::vector<char> song_;  // the opened file; empty when nothing playable is open
    long from_ = 0;
    bool pendingPlay_ = false;
    fluid_player_t* player_ = nullptr;
    QTimer poll_;
};
