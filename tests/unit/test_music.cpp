/*
 * Checks music playback through the log of the music device. Form_Load opens song 1 in sequential
 * mode, and each completed song (notify code 1) moves on through song_titles, wrapping to 1. A
 * chosen song replays from its start, and no music keeps the device closed until a song is chosen.
 * The check marks on the songs, on all and on nomusic are read back with canzone_corrente to show
 * the mode.
 */
#include <gtest/gtest.h>

#include "audio/songs.h"
#include "support/harness.h"

namespace {

constexpr int songs = int(song_titles.size());

struct MusicTest : ::testing::Test {
    Harness h;
    Game& g = h.game;

    MusicTest() { g.Form_Load(); }

    std::string file(int song) const
    {
        // Songs count from 1; the title list is indexed from 0.
        return (h.folder / "music").string() + "/" + song_titles[std::size_t(song - 1)] + ".mid";
    }
    std::vector<std::string> opened(int song, const char* close) const
    {
        // The close command's letter case differs between automatic and chosen changes, so callers
        // pass it.
        return {std::string("MMC1:") + close, "MMC1:Open " + file(song), "MMC1:Play"};
    }
    // The songs carrying a check mark.
    std::vector<int> checkedSongs() const
    {
        std::vector<int> out;
        for (int i = 1; i <= songs; ++i)
            if (h.table.menuChecked(canzoni(i)))
                out.push_back(i);
        return out;
    }
    bool sequential() const { return h.table.menuChecked(MenuItem::all); }
    bool silent() const { return h.table.menuChecked(MenuItem::nomusic); }
    // The log is cleared first so each check sees only what the completion caused.
    void songEnds(int16_t code = 1)
    {
        h.mediaLog.clear();
        h.music.done(code);  // as the device delivers it
    }
};

}  // namespace

TEST_F(MusicTest, StartUpPlaysTheFirstSongInSequentialMode)
{
    // Start-up also closes the device before opening the song.
    EXPECT_EQ(h.mediaLog, opened(1, "close"));
    EXPECT_TRUE(h.music.open);
    EXPECT_EQ(checkedSongs(), std::vector<int>{1});
    EXPECT_TRUE(sequential());
    EXPECT_FALSE(silent());
    EXPECT_EQ(g.canzone_corrente, 1);
}

TEST_F(MusicTest, SequentialModePlaysTheSongsInOrderAndWrapsRound)
{
    for (int song = 2; song <= songs; ++song) {
        songEnds();
        ASSERT_EQ(h.mediaLog, opened(song, "close"));
        ASSERT_EQ(checkedSongs(), std::vector<int>{song});
    }
    songEnds();
    EXPECT_EQ(h.mediaLog, opened(1, "close"));
    EXPECT_EQ(checkedSongs(), std::vector<int>{1});
    EXPECT_EQ(g.canzone_corrente, 1);
    EXPECT_TRUE(sequential());
}

TEST_F(MusicTest, OnlyACompletedSongMovesTheMusicOn)
{
    songEnds();  // song 2
    // Codes other than 1 change nothing, not even the log.
    for (int16_t code : {0, 2, 4, 8, -1}) {
        SCOPED_TRACE(code);
        songEnds(code);
        EXPECT_TRUE(h.mediaLog.empty());
        EXPECT_EQ(checkedSongs(), std::vector<int>{2});
        EXPECT_EQ(g.canzone_corrente, 2);
        EXPECT_TRUE(sequential());
    }
}

TEST_F(MusicTest, AChosenSongRepeats)
{
    songEnds();  // song 2 playing in sequence
    h.mediaLog.clear();
    int16_t five = 5;
    g.canzoni_Click(five);
    EXPECT_EQ(h.mediaLog, opened(5, "Close"));
    EXPECT_FALSE(h.music.wait);
    EXPECT_EQ(checkedSongs(), std::vector<int>{5});
    EXPECT_FALSE(sequential());
    EXPECT_FALSE(silent());
    // canzone_corrente is 0 while a chosen song repeats; in sequence it holds the song number.
    EXPECT_EQ(g.canzone_corrente, 0);

    songEnds();
    // The repeat rewinds the open song instead of reopening it.
    EXPECT_EQ(h.mediaLog, (std::vector<std::string>{"MMC1:From 0", "MMC1:Play"}));
    EXPECT_EQ(checkedSongs(), std::vector<int>{5});

    // Choosing the song that plays starts it again from the beginning.
    h.mediaLog.clear();
    g.canzoni_Click(five);
    EXPECT_EQ(h.mediaLog, opened(5, "Close"));
}

TEST_F(MusicTest, NoMusicStaysSilentUntilASongIsChosen)
{
    h.mediaLog.clear();
    int16_t zero = 0;
    g.nomusic_Click(zero);
    // Lower-case close, as on automatic changes.
    EXPECT_EQ(h.mediaLog, std::vector<std::string>{"MMC1:close"});
    EXPECT_TRUE(silent());
    EXPECT_FALSE(sequential());
    EXPECT_TRUE(checkedSongs().empty());
    EXPECT_EQ(g.canzone_corrente, 0);

    songEnds();
    EXPECT_FALSE(h.music.open);
    EXPECT_TRUE(checkedSongs().empty());

    h.mediaLog.clear();
    int16_t three = 3;
    g.canzoni_Click(three);
    EXPECT_TRUE(h.music.open);
    EXPECT_EQ(h.mediaLog, opened(3, "Close"));
    EXPECT_FALSE(silent());
    EXPECT_EQ(checkedSongs(), std::vector<int>{3});
}
