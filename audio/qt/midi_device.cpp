#include "audio/qt/midi_device.h"

#include <fluidsynth.h>

#include <fstream>
#include <iterator>

namespace {
// Twice a second is soon enough for the next song and costs nothing.
constexpr int pollMs = 500;

// The whole file when it is a standard MIDI file, else nothing.
std::vector<char> readMidiFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() < 14 || std::string(bytes.data(), 4) != "MThd")
        bytes.clear();
    return bytes;
}
}  // namespace

MidiDevice::MidiDevice(FluidOptions options) : engine_(std::move(options))
{
    poll_.setInterval(pollMs);
    connect(&poll_, &QTimer::timeout, this, &MidiDevice::poll);
    loader_ = std::thread([this] {
        engine_.load();
        // Dropped unharmed if the device is gone by then.
        QMetaObject::invokeMethod(this, &MidiDevice::engineReady, Qt::QueuedConnection);
    });
}

MidiDevice::~MidiDevice()
{
    if (loader_.joinable())
        loader_.join();
    close();
}

void MidiDevice::engineReady()
{
    if (loader_.joinable())
        loader_.join();
    ready_ = true;
    if (pendingPlay_) {
        pendingPlay_ = false;
        startPlayer();
    }
    if (!player_)
        engine_.stopOutput();  // opened by the loader; reopened for the next song
}

void MidiDevice::open()
{
    close();
    song_ = readMidiFile(file_);
}

void MidiDevice::play()
{
    if (song_.empty())
        return;
    if (!ready_) {
        pendingPlay_ = true;
        return;
    }
    startPlayer();
}

void MidiDevice::startPlayer()
{
    poll_.stop();
    if (player_) {
        // Playing again from the start: nothing renders while the old player goes.
        engine_.stopOutput();
        deletePlayer();
    }
    if (song_.empty() || !engine_.canSound() || !engine_.startOutput())
        return;
    player_ = new_fluid_player(engine_.synth());
    if (!player_ || fluid_player_add_mem(player_, song_.data(), song_.size()) != FLUID_OK) {
        deletePlayer();
        engine_.stopOutput();
        return;
    }
    if (from_ > 0)
        fluid_player_seek(player_, int(from_));
    fluid_player_play(player_);
    poll_.start();
}

void MidiDevice::deletePlayer()
{
    if (!player_)
        return;
    fluid_player_stop(player_);
    delete_fluid_player(player_);
    player_ = nullptr;
}

void MidiDevice::close()
{
    pendingPlay_ = false;
    poll_.stop();
    song_.clear();
    if (!ready_)
        return;  // the loader still owns the engine
    // The output goes first, so that nothing renders while the player goes.
    engine_.stopOutput();
    deletePlayer();
    if (engine_.synth())
        fluid_synth_system_reset(engine_.synth());
}

void MidiDevice::poll()
{
    if (!player_ || fluid_player_get_status(player_) != FLUID_PLAYER_DONE)
        return;
    // A file FluidSynth could not read "ends" at once, at tick 0: that is a
    // silent device, not the end of a song.
    const bool unreadable = fluid_player_get_total_ticks(player_) <= 0;
    poll_.stop();
    engine_.stopOutput();
    deletePlayer();
    if (unreadable) {
        song_.clear();
        return;
    }
    // The song stays open: a "Play" starts it again.
    if (done)
        done(1);
}
