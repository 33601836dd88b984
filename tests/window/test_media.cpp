// The media players fail silently: with no audio output, with a missing or a
// broken file they play nothing, report nothing and print nothing. With an
// output, the music reports the end of a song once, and never after "Close".
#include <unistd.h>

#include <QAudioDevice>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>

#include "audio/qt/midi_device.h"
#include "audio/qt/wave_device.h"
#include "window_fixture.h"

namespace {

// Everything written to stderr (by us, Qt, FluidSynth or alsa-lib) while it lives.
class StderrCapture {
public:
    StderrCapture() : file_(std::tmpfile())
    {
        std::fflush(stderr);
        saved_ = dup(2);
        dup2(fileno(file_), 2);
    }
    ~StderrCapture() { text(); }
    std::string text()
    {
        if (saved_ >= 0) {
            std::fflush(stderr);
            dup2(saved_, 2);
            close(saved_);
            saved_ = -1;
            std::rewind(file_);
            for (int c; (c = std::fgetc(file_)) != EOF;)
                text_ += char(c);
            std::fclose(file_);
        }
        return text_;
    }

private:
    std::FILE* file_;
    int saved_ = -1;
    std::string text_;
};

void write(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string le(uint32_t v, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += char((v >> (8 * i)) & 0xFF);
    return s;
}
std::string be(uint32_t v, int n)
{
    std::string s;
    for (int i = n - 1; i >= 0; --i)
        s += char((v >> (8 * i)) & 0xFF);
    return s;
}

// A tenth of a second of silence, 8 kHz mono.
std::string waveFile()
{
    const std::string data(1600, '\0');
    return "RIFF" + le(36 + uint32_t(data.size()), 4) + "WAVE" + "fmt " + le(16, 4) + le(1, 2) + le(1, 2) +
           le(8000, 4) + le(16000, 4) + le(2, 2) + le(16, 2) + "data" + le(uint32_t(data.size()), 4) + data;
}

// One note of `beats` beats at 120 a minute (480 ticks a beat).
std::string midiFile(int beats)
{
    std::string track = std::string("\x00\xC0\x00", 3) + std::string("\x00\x90\x3C\x60", 4);
    const uint32_t ticks = uint32_t(beats) * 480;
    track += char(0x80 | (ticks >> 14 & 0x7F)) + std::string(1, char(0x80 | (ticks >> 7 & 0x7F))) +
             char(ticks & 0x7F) + std::string("\x80\x3C\x00", 3) + std::string("\x00\xFF\x2F\x00", 4);
    return "MThd" + be(6, 4) + be(0, 2) + be(1, 2) + be(480, 2) + "MTrk" + be(uint32_t(track.size()), 4) +
           track;
}

class MediaTest : public testing::Test {
protected:
    MediaTest()
    {
        write(path("carta.wav"), waveFile());
        write(path("short.mid"), midiFile(1));
        write(path("long.mid"), midiFile(20));
        write(path("broken.mid"), "MThd" + be(6, 4) + be(0, 2) + be(1, 2) + be(480, 2) + "MTrk" + be(100, 4));
        write(path("text.wav"), "not a sound");
    }
    std::string path(const char* name) const { return dir.filePath(QString::fromLatin1(name)).toStdString(); }

    QTemporaryDir dir;
};

FluidOptions renderedToNowhere()
{
    // FluidSynth's file output renders in real time, like a sound card.
    FluidOptions options;
    options.drivers = {"file"};
    return options;
}

}  // namespace

TEST_F(MediaTest, TheCardSoundIsSilentAndQuietWithoutAnOutputOrAFile)
{
    struct Row {
        const char* file;
        bool playable;
    };
    const Row rows[] = {{"carta.wav", true}, {"missing.wav", false}, {"text.wav", false}};
    std::vector<bool> loaded;
    StderrCapture err;  // the device is the first in this program to look for an output
    for (const Row& row : rows) {
        WaveDevice wave;
        wave.setWait(true);
        wave.command("Close");
        wave.setFileName(path(row.file));
        wave.command("Open");
        wave.command("Play");
        wave.setFrom(0);
        wave.command("Play");
        pumpUntil([] { return false; }, 100);
        loaded.push_back(wave.loaded());
        wave.command("close");
        EXPECT_FALSE(wave.loaded());
    }
    EXPECT_EQ(err.text(), "");
    const bool haveOutput = !QMediaDevices::audioOutputs().isEmpty();
    for (std::size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(loaded[i], rows[i].playable && haveOutput) << rows[i].file;
}

TEST_F(MediaTest, TheMusicIsSilentAndQuietWithoutAnOutput)
{
    StderrCapture err;
    MidiDevice music;  // the program's own outputs
    int ends = 0;
    music.done = [&](int16_t) { ++ends; };
    ASSERT_TRUE(pumpUntil([&] { return music.ready(); }, 10000));
    if (music.canSound())
        GTEST_SKIP() << "this machine has an audio output";
    for (const char* file : {"long.mid", "missing.mid"}) {
        music.command("Close");
        music.setFileName(path(file));
        music.command("Open");
        music.setWait(false);
        music.command("Play");
        EXPECT_FALSE(music.playing());
    }
    pumpUntil([] { return false; }, 700);
    EXPECT_EQ(ends, 0);
    music.command("close");
    EXPECT_EQ(err.text(), "");
}

TEST_F(MediaTest, TheEndOfASongIsReportedOnceAndNeverAfterClose)
{
    StderrCapture err;
    MidiDevice music(renderedToNowhere());
    std::vector<int16_t> ends;
    music.done = [&](int16_t code) { ends.push_back(code); };
    // A "Play" before the soundfont is loaded starts once it is.
    music.setFileName(path("short.mid"));
    music.command("Open");
    music.command("Play");
    ASSERT_TRUE(pumpUntil([&] { return music.ready(); }, 10000));
    ASSERT_TRUE(music.canSound());
    EXPECT_TRUE(music.playing());
    ASSERT_TRUE(pumpUntil([&] { return !ends.empty(); }, 8000));
    EXPECT_EQ(ends, std::vector<int16_t>{1});
    EXPECT_FALSE(music.playing());

    // The song stays open: from the start again, then closed before its end.
    music.setFrom(0);
    music.command("Play");
    EXPECT_TRUE(music.playing());
    pumpUntil([] { return false; }, 100);
    music.command("Close");
    EXPECT_FALSE(music.playing());
    music.command("Play");  // nothing is open any more
    EXPECT_FALSE(music.playing());
    pumpUntil([] { return false; }, 3000);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(err.text(), "");
}

TEST_F(MediaTest, AMissingOrBrokenSongIsSilentWithoutAnEnd)
{
    StderrCapture err;
    MidiDevice music(renderedToNowhere());
    int ends = 0;
    music.done = [&](int16_t) { ++ends; };
    ASSERT_TRUE(pumpUntil([&] { return music.ready(); }, 10000));
    for (const char* file : {"missing.mid", "broken.mid"}) {
        SCOPED_TRACE(file);
        music.command("Close");
        music.setFileName(path(file));
        music.command("Open");
        music.command("Play");
        pumpUntil([] { return false; }, 1200);
        EXPECT_FALSE(music.playing());
    }
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(err.text(), "");
}
