#include "audio/qt/fluid_engine.h"

#include <fluidsynth.h>

#include <mutex>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#ifdef TARSOLO_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

namespace {

void quietFluid(int, const char*, void*) {}

#ifdef TARSOLO_HAVE_ALSA
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif

// A machine without sound makes FluidSynth and alsa-lib report every failed
// attempt on stderr; the game goes on silently instead.
void silenceAudioLibraries()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, quietFluid, nullptr);
#ifdef TARSOLO_HAVE_ALSA
        snd_lib_error_set_handler(quietAlsa);
#endif
    });
}

// Background music asks for little: half the usual sample rate, no chorus,
// and a period of 2048 frames (about a tenth of a second), which wakes the
// output ten times a second instead of hundreds. Together they keep a
// playing song near 2 % of a core.
constexpr double sampleRate = 22050;
constexpr int periodFrames = 2048;
// A tune of a few voices at a time; fewer voices keep the synthesiser small.
constexpr int polyphony = 64;

}  // namespace

FluidEngine::~FluidEngine()
{
    stopOutput();
    if (synth_)
        delete_fluid_synth(synth_);
    if (settings_)
        delete_fluid_settings(settings_);
}

void FluidEngine::load()
{
    silenceAudioLibraries();
    settings_ = new_fluid_settings();
    if (!settings_)
        return;
    fluid_settings_setnum(settings_, "synth.gain", options_.gain);
    fluid_settings_setint(settings_, "synth.dynamic-sample-loading", options_.dynamicSamples ? 1 : 0);
    fluid_settings_setint(settings_, "synth.polyphony", polyphony);
    fluid_settings_setnum(settings_, "synth.sample-rate", sampleRate);
    fluid_settings_setint(settings_, "synth.chorus.active", 0);
    fluid_settings_setint(settings_, "audio.period-size", periodFrames);
    fluid_settings_setstr(settings_, "audio.file.name", options_.fileOutput.c_str());
    synth_ = new_fluid_synth(settings_);
    if (!synth_ || !startOutput())
        return;
    soundfont_ = fluid_synth_sfload(synth_, options_.soundfont.c_str(), 1);
    if (soundfont_ < 0)
        stopOutput();
#ifdef __GLIBC__
    // Parsing the soundfont leaves megabytes of freed buffers behind.
    malloc_trim(0);
#endif
}

bool FluidEngine::startOutput()
{
    if (driver_)
        return true;
    if (!synth_)
        return false;
    for (const std::string& name : options_.drivers) {
        fluid_settings_setstr(settings_, "audio.driver", name.c_str());
        driver_ = new_fluid_audio_driver(settings_, synth_);
        if (driver_)
            return true;
    }
    return false;
}

void FluidEngine::stopOutput()
{
    if (!driver_)
        return;
    delete_fluid_audio_driver(driver_);
    driver_ = nullptr;
}
