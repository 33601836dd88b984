// The FluidSynth side of the music: the synthesiser with its soundfont and an
// audio output. Loading is slow (a soundfont of several megabytes), so it runs
// on a worker thread; the output is open only while a song plays, so that the
// program costs nothing when the music is off.
#pragma once

#include <fluidsynth/types.h>

#include <string>
#include <vector>

struct FluidOptions {
    std::string soundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    // Tried in order; the first that opens plays the music.
    std::vector<std::string> drivers{"pulseaudio", "alsa"};
    // Where the "file" driver writes (benchmarks and tests render to /dev/null).
    std::string fileOutput = "/dev/null";
    double gain = 0.7;  // FluidSynth's 0.2 is too quiet for a background tune
    // Load an instrument's samples only when a song uses it.
    bool dynamicSamples = true;
};

class FluidEngine {
public:
    explicit FluidEngine(FluidOptions options) : options_(std::move(options)) {}
    ~FluidEngine();
    FluidEngine(const FluidEngine&) = delete;
    FluidEngine& operator=(const FluidEngine&) = delete;

    // The slow part, safe on a worker thread: the synthesiser, then a first
    // output (without one there is no point in the soundfont), then the
    // soundfont. The output stays open for the first song.
    void load();
    // Whether the music can sound: an output opened and the soundfont loaded.
    bool canSound() const { return soundfont_ >= 0 && synth_ != nullptr; }

    // Opens an audio output if none is open; false when none opens.
    bool startOutput();
    void stopOutput();
    bool outputOpen() const { return driver_ != nullptr; }

    fluid_synth_t* synth() const { return synth_; }

private:
    FluidOptions options_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_audio_driver_t* driver_ = nullptr;
    int soundfont_ = -1;
};
