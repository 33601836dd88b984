// The card sound's player: a short wave file played with QSoundEffect. With
// no audio output, or with a missing or broken file, it stays silent.
#pragma once

#include <memory>

#include "audio/qt/commanded_device.h"

class QSoundEffect;

class WaveDevice final : public CommandedDevice {
public:
    WaveDevice();
    ~WaveDevice() override;

    void setFileName(const std::string& path) override { file_ = path; }
    void setWait(bool) override {}
    // Every "Play" starts at the beginning, so there is nothing to rewind.
    void setFrom(long) override {}

    bool loaded() const { return effect_ != nullptr; }  // an "Open" found a sound and an output

private:
    void open() override;
    void play() override;
    void close() override;

    std::string file_;
    std::unique_ptr<QSoundEffect> effect_;
};
