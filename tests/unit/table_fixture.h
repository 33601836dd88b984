// A game on the fake table with the design-size geometry, the slow speed and
// the card sound on: the starting point of the rules' tests.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "support/harness.h"

struct TableFixture : Harness {
    explicit TableFixture(double clockReading = 31415.25) : Harness(clockReading)
    {
        activateGeometry();
        game.velocita_gioco = 0.5f;
        game.menu_card_rustle_yes_Click();
    }

    // Scripts the next n delays; each notes how many drawing operations had
    // been recorded when it began, so tests can place the pauses among them.
    void markDelays(int n)
    {
        for (int k = 0; k < n; ++k)
            table.then(WaitKind::Delay, [this](Game& g) {
                delayMarks.push_back(table.ops.size());
                g.Timer1_Timer();
            });
    }
    std::vector<std::size_t> delayMarks;

    // Scripts one draw in the choice of the dealer: the card now on the deck.
    void drawDealerCard()
    {
        table.then(WaitKind::DealerCard, [](Game& g) { g.carta_scelta = uint8_t(g.mazzo(g.pos_scelta)); });
    }

    long mediaCount(const std::string& entry) const
    {
        return std::count(mediaLog.begin(), mediaLog.end(), entry);
    }
};
