// Plays seeded match openings headless on the scripted fake table (choice of
// the dealer by clicks on the deck, then the deal, up to the first turn) and
// prints how many per second, with one checksum of the dealt states. A change
// that should not alter behaviour keeps the checksum.
//
//   bench_headless [OPENINGS]     (default 2000)
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "support/fake_table.h"
#include "table/game.h"

namespace {

// FNV-1a over the values that a deal decides.
struct Checksum {
    uint64_t value = 1469598103934665603ull;
    void add(int64_t v)
    {
        for (int i = 0; i < 8; ++i) {
            value ^= uint64_t(v >> (8 * i)) & 0xFF;
            value *= 1099511628211ull;
        }
    }
};

void playOpening(double clockReading, const std::string& folder, Checksum& sum)
{
    FakeTable table;
    std::vector<std::string> log;
    FakeMedia music("MMC1", log), wave("MMCw", log);
    Game game(table, music, wave, folder);
    table.game = &game;
    game.clock = [clockReading] { return clockReading; };
    game.Form_Load();
    game.Form_Resize(false, place::designOuterWidth, place::designOuterHeight, place::designClientWidth,
                     place::designClientHeight);

    std::function<void(Game&)> step = [&](Game& g) {
        switch (table.waits.back()) {
            case WaitKind::Delay:
                g.Timer1_Timer();
                break;
            case WaitKind::DealerCard:
                g.Form_MouseDown(1, 0, 511, 383);
                break;
            default:
                return;  // the first turn: stop
        }
        table.script.push_front({std::nullopt, step});
    };
    table.script.push_front({std::nullopt, step});
    try {
        game.Form_Activate();
    } catch (const ScriptEnd&) {
    }
    sum.add(game.cartaro);
    for (int seat = 1; seat <= 2; ++seat)
        for (int k = 1; k <= 13; ++k)
            sum.add(game.carte_mano(seat, k));
    sum.add(game.pozzo(1));
    for (int i = 28; i <= 104; ++i)
        sum.add(game.mazzo(i));
}

}  // namespace

int main(int argc, char** argv)
{
    const int openings = argc > 1 ? std::atoi(argv[1]) : 2000;
    const std::string folder = std::filesystem::temp_directory_path().string();
    Checksum sum;
    const auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < openings; ++n)
        playOpening(1000.0 + n * 13.37, folder, sum);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d openings (dealer choice + deal) in %.3f s: %.0f per second; checksum %016llx\n", openings,
                seconds, openings / seconds, static_cast<unsigned long long>(sum.value));
    return 0;
}
