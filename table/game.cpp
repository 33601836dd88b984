/*
 * Builds the game with the wall-clock reading as its default clock and routes the music device's
 * completion callback to MMC1_Done. It also holds the one wait loop that every delay and menu wait
 * passes through, where exit and restart requests turn into exceptions.
 */
#include "table/game.h"

#include <chrono>
#include <ctime>

namespace {

// Seconds since local midnight, with the fraction of a second.
double secondsSinceMidnight()
{
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    double whole = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
    auto fraction = duration_cast<microseconds>(now.time_since_epoch()).count() % 1000000;
    return whole + double(fraction) / 1e6;
}

}  // namespace

Game::Game(TableServices& table, MediaDevice& music, MediaDevice& wave, std::string programFolder)
    : clock(secondsSinceMidnight), table_(table), MMC1(music), MMCw(wave), programFolder_(std::move(programFolder))
{
    MMC1.done = [this](int16_t code) { MMC1_Done(code); };
}

void Game::waitUntil(WaitKind kind, const std::function<bool()>& done)
{
    for (;;) {
        // Exit is checked before restart, so exit wins when both were asked. The restart flag is
        // cleared before the throw, so the new match's first wait does not throw again.
        if (exit_requested_)
            throw ExitProgram{};
        if (restart_requested_) {
            restart_requested_ = false;
            throw RestartMatch{};
        }
        // The condition is tested before any events are pumped, so a wait that is already
        // satisfied returns without handling an event.
        if (done())
            return;
        table_.pumpEvents(kind);
    }
}
