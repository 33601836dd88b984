#include <gtest/gtest.h>

#include <algorithm>

#include "support/harness.h"

// The length of every delay the game asks for, at the three speeds.
TEST(Delays, DurationsAtTheThreeSpeeds)
{
    struct Row {
        float tempo;
        int bassa, media, alta;
    };
    const Row rows[] = {
        {0.005f, 64, 32, 21},  {0.01f, 129, 64, 43},   {0.03f, 389, 194, 129}, {0.1f, 1300, 650, 433},
        {0.2f, 2600, 1300, 866}, {0.3f, 3900, 1950, 1300}, {0.5f, 6500, 3250, 2166}, {1.0f, 13000, 6500, 4333},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.tempo);
        EXPECT_EQ(Game::durata_ms(r.tempo, 0.5f), r.bassa);
        EXPECT_EQ(Game::durata_ms(r.tempo, 1.0f), r.media);
        EXPECT_EQ(Game::durata_ms(r.tempo, 1.5f), r.alta);
    }
}

TEST(Delays, ADelayClearsAnEarlierTickAndWaitsForTheNext)
{
    Harness h;
    h.game.velocita_gioco = 0.5f;
    h.game.flag_timer = true;  // a tick that came while no delay ran
    h.game.ritardo(0.1f);
    ASSERT_EQ(h.table.delays, std::vector<int>{1300});
    EXPECT_EQ(std::count(h.table.waits.begin(), h.table.waits.end(), WaitKind::Delay), 1);
}

TEST(Delays, ASpeedChosenDuringADelayAppliesFromTheNextOne)
{
    Harness h;
    h.game.velocita_gioco = 0.5f;
    h.table.then(WaitKind::Delay, [](Game& g) { g.velocita_gioco = 1.5f; });
    h.game.ritardo(0.1f);  // the step runs in the wait, then the tick ends it
    h.game.ritardo(0.1f);
    EXPECT_EQ(h.table.delays, (std::vector<int>{1300, 433}));
}
