// A game on the fake table with recording media players, its program folder
// a fresh temporary directory, and the clock fixed so that every deck order
// is reproducible.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/fake_table.h"
#include "table/game.h"

struct Harness {
    explicit Harness(double clockReading = 31415.25);
    ~Harness();

    // Geometry as the window gives it at the design size, without running `Main`.
    void activateGeometry();
    // Writes the names file with exactly these bytes.
    void writeNamesFile(const std::string& bytes) const;

    std::filesystem::path folder;
    FakeTable table;
    std::vector<std::string> mediaLog;
    FakeMedia music{"MMC1", mediaLog};
    FakeMedia wave{"MMCw", mediaLog};
    Game game;
};

// Answers every delay with its tick and hands every other wait to `onWait`,
// which says whether to keep driving; once it says no, the next wait that is
// not a delay ends the script (ScriptEnd).
void driveWaits(Harness& h, std::function<bool(Game&, WaitKind)> onWait);
