#include "audio/songs.h"
#include "table/game.h"

namespace {

constexpr int songCount = int(song_titles.size());

// MMC1's notification that a "Play" ran to its end.
constexpr int16_t notify_successful = 1;

std::string songFile(const std::string& folder, int song)
{
    return folder + "/music/" + song_titles.at(std::size_t(song - 1)) + ".mid";
}

void uncheckSongs(TableServices& table)
{
    for (int i = 1; i <= songCount; ++i)
        table.setMenuChecked(canzoni(i), false);
}

}  // namespace

// Every run starts in sequential mode: the end-of-song handler, told that
// the last song has ended, wraps round to song 1 and plays it.
void Game::startMusic()
{
    uncheckSongs(table_);
    table_.setMenuChecked(MenuItem::nomusic, false);
    table_.setMenuChecked(MenuItem::all, true);
    canzone_corrente = int16_t(songCount);
    int16_t code = notify_successful;
    MMC1_Done(code);
}

void Game::MMC1_Done(int16_t& NotifyCode)
{
    if (NotifyCode != notify_successful)
        return;
    if (!table_.menuChecked(MenuItem::all)) {
        // One chosen song: it starts again. With no music the device is
        // closed and the "Play" finds nothing to play.
        MMC1.setFrom(0);
        MMC1.command("Play");
        return;
    }
    if (canzone_corrente == songCount)
        canzone_corrente = 0;
    ++canzone_corrente;
    int previous = canzone_corrente == 1 ? songCount : canzone_corrente - 1;
    table_.setMenuChecked(canzoni(previous), false);
    table_.setMenuChecked(canzoni(canzone_corrente), true);
    MMC1.command("close");
    MMC1.setFileName(songFile(programFolder_, canzone_corrente));
    MMC1.command("Open");
    MMC1.command("Play");
}

void Game::canzoni_Click(int16_t& Index)
{
    uncheckSongs(table_);
    table_.setMenuChecked(canzoni(Index), true);
    table_.setMenuChecked(MenuItem::nomusic, false);
    table_.setMenuChecked(MenuItem::all, false);
    canzone_corrente = 0;
    MMC1.command("Close");
    MMC1.setFileName(songFile(programFolder_, Index));
    MMC1.command("Open");
    MMC1.setWait(false);
    MMC1.command("Play");
}

void Game::nomusic_Click(int16_t& /*Index*/)
{
    uncheckSongs(table_);
    table_.setMenuChecked(MenuItem::nomusic, true);
    table_.setMenuChecked(MenuItem::all, false);
    canzone_corrente = 0;
    MMC1.command("close");
}
