// The game's waits on the real window: the pump blocks instead of spinning,
// the timer's tick ends a delay, and closing the window ends a wait.
#include <QTimer>
#include <chrono>
#include <ctime>

#include "table/game.h"
#include "table/qt/game_events.h"
#include "window_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

double cpuSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

// The real game behind the window.
class GameWindowTest : public testing::Test {
protected:
    GameWindowTest()
    {
        game.velocita_gioco = 0.5f;
        window.setEvents(&events);
        window.showMaximisedAndWait();
    }
    ~GameWindowTest() override { window.setEvents(nullptr); }

    MainWindow window;
    QtTable table{window};
    RecordingMedia music, wave;
    Game game{table, music, wave, "."};
    GameEvents events{game};
};

}  // namespace

TEST_F(WindowTest, PumpingBlocksUntilSomethingHappens)
{
    bool happened = false;
    QTimer::singleShot(200, [&] { happened = true; });
    int pumps = 0;
    const auto start = Clock::now();
    const double cpuStart = cpuSeconds();
    while (!happened) {
        table.pumpEvents(WaitKind::Turn);
        ++pumps;
    }
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(190));
    EXPECT_LT(cpuSeconds() - cpuStart, 0.05);  // asleep, not spinning
    EXPECT_LE(pumps, 10);
}

TEST_F(WindowTest, TheTimerTicksOncePerDelay)
{
    table.startTimer(30);
    ASSERT_TRUE(pumpUntil([&] { return events.ticks == 1; }));
    EXPECT_FALSE(table.timerRunning());
    // Setting the interval again starts a fresh countdown.
    table.startTimer(1000);
    table.startTimer(20);
    pumpUntil([] { return false; }, 300);
    EXPECT_EQ(events.ticks, 2);
}

TEST_F(GameWindowTest, ADelayEndsWithTheTimersTick)
{
    const auto start = Clock::now();
    game.ritardo(0.01f);  // 129 ms at "Bassa"
    const auto took = Clock::now() - start;
    EXPECT_TRUE(game.flag_timer);
    EXPECT_GE(took, std::chrono::milliseconds(120));
    EXPECT_LT(took, std::chrono::milliseconds(1000));
}

TEST_F(GameWindowTest, ClosingTheWindowDuringAWaitEndsTheProgram)
{
    bool gaveUp = false;
    QTimer::singleShot(50, &window, [&] { window.close(); });
    QTimer::singleShot(3000, [&] { gaveUp = true; });
    EXPECT_THROW(game.waitUntil(WaitKind::Turn, [&] { return gaveUp; }), ExitProgram);
    EXPECT_FALSE(gaveUp);
    EXPECT_FALSE(window.isVisible());
}
