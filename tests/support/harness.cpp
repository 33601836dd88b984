/*
 * Builds the harness: a fresh folder from mkdtemp, the game wired to the recording table and both
 * media players, and a clock pinned to one reading; the destructor removes the folder. driveWaits
 * answers waits one step at a time from the script's front.
 */
#include "support/harness.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace {

std::filesystem::path makeFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tarsolo-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so the string itself becomes the folder's
    // path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    return pattern;
}

}  // namespace

Harness::Harness(double clockReading)
    : folder(makeFolder()), game(table, music, wave, folder.string())
{
    // The table's pumps call back into the game, so this pointer must be set before any wait.
    table.game = &game;
    // Every clock read returns the same value, so one reading always gives one deck order.
    game.clock = [clockReading] { return clockReading; };
}

Harness::~Harness()
{
    std::error_code ignored;
    // The error-code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(folder, ignored);
}

void Harness::activateGeometry()
{
    game.Form_Resize(false, place::designOuterWidth, place::designOuterHeight, place::designClientWidth,
                     place::designClientHeight);
    game.computeTableGeometry();
}

void Harness::writeNamesFile(const std::string& bytes) const
{
    // trunc drops any earlier contents, so the file holds exactly the given bytes.
    std::ofstream out(folder / "Players", std::ios::binary | std::ios::trunc);
    out << bytes;
}

void driveWaits(Harness& h, std::function<bool(Game&, WaitKind)> onWait)
{
    // The step goes to the front, ahead of anything already scripted, and puts its successor there
    // only while keep is true; a delay always keeps going.
    h.table.script.push_front({std::nullopt, [&h, onWait](Game& g) {
                                   WaitKind kind = h.table.waits.back();
                                   bool keep = true;
                                   if (kind == WaitKind::Delay)
                                       g.Timer1_Timer();
                                   else
                                       keep = onWait(g, kind);
                                   if (keep)
                                       driveWaits(h, onWait);
                               }});
}
