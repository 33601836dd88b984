// The card sound's player: a short wave file held in memory and played
// through a fresh audio sink at every "Play" (Qt's PulseAudio back end stops
// sounding after a few restarts of one sink or one QSoundEffect). With no
// audio output, or with a missing or broken file, it stays silent.
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <string>

#include "audio/qt/commanded_device.h"

class WavePlayback;

class WaveDevice final : public CommandedDevice {
public:
    WaveDevice();
    ~WaveDevice() override;

    void setFileName(const std::string& path) override { file_ = path; }
    void setWait(bool) override {}
    // Every "Play" starts at the beginning, so there is nothing to rewind.
    void setFrom(long) override {}

    bool loaded() const { return !samples_.isEmpty(); }  // an "Open" found a sound and an output
    bool sounding() const;                               // a play is under way

private:
    void open() override;
    void play() override;
    void close() override;

    std::string file_;
    QAudioFormat format_;
    QByteArray samples_;
    QObject playbacks_;  // owns every playback, also those left to finish after a close
    QPointer<WavePlayback> current_;
};
