/*
 * Tests the match loop on the scripted fake table. It covers when the end-of-hand menus offer a
 * new match or a continuation, which choices the hand-end wait accepts, and how speed entries move
 * their check mark. It also checks what a restart through Main and an exit from inside the loop
 * leave behind, and that each hand starts from cleared tables. Each test sets game state directly
 * and queues scripted answers for the waits. The game then runs until the script runs out, which
 * throws ScriptEnd carrying the wait it stopped at.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/harness.h"

namespace {

// Draws the dealer's cards on the deck and stops at the first turn.
bool untilTheFirstTurn(Game& g, WaitKind kind)
{
    // Returns true only when it has answered a dealer-card wait, using a left click (button 1, no
    // shift keys) at 511, 383 in table units.
    if (kind != WaitKind::DealerCard)
        return false;
    g.Form_MouseDown(1, 0, 511, 383);
    return true;
}

struct GameLoopTest : ::testing::Test {
    Harness h;
    Game& g = h.game;
    FakeTable& t = h.table;

    GameLoopTest() { h.activateGeometry(); }

    bool on(MenuItem item) const { return t.menuEnabled(item); }
    bool speedChecked(int entry) const { return t.menuChecked(velocita(entry)); }
    // Queues the action as the answer to the next hand-end wait.
    void answerAtHandEnd(std::function<void(Game&)> action) { t.then(WaitKind::HandEnd, std::move(action)); }
};

}  // namespace

TEST_F(GameLoopTest, TheMatchEndsWhenATotalReaches1500)
{
    struct Row {
        int16_t human, computer;
        bool continua;
    };
    // Each row gives the human total, the computer total and whether Continua stays enabled.
    // Continuing is offered only while both totals are below 1500: 1499/1499 and -300/1499
    // continue, while 1500/700 and 2100/1600 end the match. Nuova partita is enabled in every row.
    for (Row r : {Row{1500, 700, false}, Row{700, 1500, false}, Row{1499, 1499, true}, Row{-300, 1499, true},
                  Row{2100, 1600, false}}) {
        SCOPED_TRACE(testing::Message() << r.human << " / " << r.computer);
        // Both entries are disabled first, so each row shows only what endOfHandMenus itself
        // enables.
        t.setMenuEnabled(MenuItem::menu_NewGame, false);
        t.setMenuEnabled(MenuItem::menu_continue, false);
        g.totale(seat_human) = r.human;
        g.totale(seat_computer) = r.computer;
        g.endOfHandMenus();
        EXPECT_TRUE(on(MenuItem::menu_NewGame));
        EXPECT_EQ(on(MenuItem::menu_continue), r.continua);
    }
}

TEST_F(GameLoopTest, NuovaPartitaAfterTheLastHandStartsAFreshMatch)
{
    g.totale(seat_human) = 1520;
    g.totale(seat_computer) = 640;
    g.num_game = 6;
    g.punti_calate(seat_human, 6) = 300;
    g.punti_mano(seat_computer, 6) = 85;
    g.endOfHandMenus();
    t.setMenuEnabled(MenuItem::personalize_players, false);
    answerAtHandEnd([](Game& game) { game.menu_NewGame_Click(); });
    // A true result from awaitNextHand means a new match was chosen, and false means the match
    // continues.
    ASSERT_TRUE(g.awaitNextHand());

    // The dealer choice is answered, so startMatch and playHand deal and stop at the first turn.
    driveWaits(h, untilTheFirstTurn);
    try {
        g.startMatch();
        g.playHand();
    } catch (const ScriptEnd& end) {
        EXPECT_EQ(end.waiting, WaitKind::Turn);
    }
    EXPECT_EQ(g.num_game, 1);
    EXPECT_EQ(g.totale(seat_human), 0);
    EXPECT_EQ(g.totale(seat_computer), 0);
    EXPECT_EQ(g.punti_calate(seat_human, 6), 0);
    EXPECT_EQ(g.punti_mano(seat_computer, 6), 85);  // older columns stay until written again
    EXPECT_FALSE(on(MenuItem::menu_NewGame));
    EXPECT_FALSE(on(MenuItem::menu_continue));
    EXPECT_FALSE(g.flag_nuova_partita);
    EXPECT_EQ(g.num_carte(seat_human), 13);
    EXPECT_EQ(g.num_carte(seat_computer), 13);
}

TEST_F(GameLoopTest, ContinuaPassesTheDealAndKeepsTheTotals)
{
    struct Row {
        uint8_t dealer, newDealer, first;
    };
    // Each row gives the old dealer, the new dealer and the first player. The deal passes to the
    // other seat, and the seat that closed plays first.
    for (Row r : {Row{1, 2, 1}, Row{2, 1, 2}}) {
        SCOPED_TRACE(int(r.dealer));
        g.cartaro = r.dealer;
        g.giocatore_turno = r.dealer;  // the seat that closed
        g.num_game = 3;
        g.totale(seat_human) = 800;
        g.totale(seat_computer) = -40;
        g.endOfHandMenus();
        // The hourglass set here has to be back to the default pointer after continuing.
        t.setPointer(Pointer::Hourglass);
        // Earlier drawing is forgotten, so the single Clear checked below comes from the
        // continuation.
        t.forget();
        answerAtHandEnd([](Game& game) { game.menu_continue_Click(); });
        EXPECT_FALSE(g.awaitNextHand());
        EXPECT_EQ(g.cartaro, r.newDealer);
        EXPECT_EQ(g.giocatore_turno, r.first);
        EXPECT_EQ(g.num_game, 4);
        EXPECT_EQ(g.totale(seat_human), 800);
        EXPECT_EQ(g.totale(seat_computer), -40);
        EXPECT_FALSE(on(MenuItem::menu_NewGame));
        EXPECT_FALSE(on(MenuItem::menu_continue));
        EXPECT_EQ(t.pointer, Pointer::Default);
        EXPECT_EQ(t.opsOf(DrawOp::Kind::Clear).size(), 1u);
    }
}

TEST_F(GameLoopTest, TheHandEndWaitTakesOnlyANewChoice)
{
    // Choices made before the wait are forgotten; both in one pass: a new match.
    g.flag_continua = true;
    answerAtHandEnd([](Game& game) { game.menu_NewGame_Click(); });
    EXPECT_TRUE(g.awaitNextHand());

    g.flag_nuova_partita = true;
    answerAtHandEnd([](Game& game) { game.menu_continue_Click(); });
    EXPECT_FALSE(g.awaitNextHand());

    answerAtHandEnd([](Game& game) {
        game.menu_continue_Click();
        game.menu_NewGame_Click();
    });
    EXPECT_TRUE(g.awaitNextHand());
}

TEST_F(GameLoopTest, SpeedEntriesMoveTheCheckMark)
{
    for (int16_t entry : {3, 2, 1}) {
        g.velocita_Click(entry);
        // Entry n sets the speed to 0.5 times n, so entry 1 gives 0.5 and entry 3 gives 1.5.
        // Exactly one entry stays checked.
        EXPECT_FLOAT_EQ(g.velocita_gioco, 0.5f * float(entry));
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(speedChecked(i), i == entry);
    }
}

TEST_F(GameLoopTest, NuovaPartitaKeepsTheChosenSpeed)
{
    g.velocita_Click(3);
    answerAtHandEnd([](Game& game) { game.menu_NewGame_Click(); });
    ASSERT_TRUE(g.awaitNextHand());
    driveWaits(h, untilTheFirstTurn);
    EXPECT_THROW(
        {
            g.startMatch();
            g.playHand();
        },
        ScriptEnd);
    // The new match keeps the 1.5 chosen through entry 3 instead of going back to the starting
    // 0.5.
    EXPECT_FLOAT_EQ(g.velocita_gioco, 1.5f);
    EXPECT_TRUE(speedChecked(3));
    EXPECT_FALSE(speedChecked(1));
}

// The names dialog's confirmation calls `Main` while the loop waits in the
// choice of the dealer, the first wait of a match.
TEST_F(GameLoopTest, ARestartLeavesOneLoopAndAFreshMatch)
{
    int restarts = 0, waitsAfter = 0;
    float speedAtStart = 0;
    bool namesEnabledAgain = false;
    std::size_t pumpsBefore = 0, pumpsAfter = 0;
    driveWaits(h, [&](Game& game, WaitKind kind) {
        // The first answer changes the speed, the match number and a total, disables the names
        // entry, and then calls Main from inside the wait.
        if (restarts == 0) {
            ++restarts;
            speedAtStart = game.velocita_gioco;
            game.velocita_Click(3);
            game.num_game = 5;
            game.totale(seat_computer) = 900;
            t.setMenuEnabled(MenuItem::personalize_players, false);
            pumpsBefore = t.waits.size();
            game.Main();
            pumpsAfter = t.waits.size();
            return true;
        }
        // Only the first wait after the restart records whether the names entry was enabled again.
        if (waitsAfter++ == 0)
            namesEnabledAgain = on(MenuItem::personalize_players);
        return untilTheFirstTurn(game, kind);
    });
    try {
        g.Main();
        FAIL() << "the loop left its wait";
    } catch (const ScriptEnd& end) {
        EXPECT_EQ(end.waiting, WaitKind::Turn);
    }
    EXPECT_FLOAT_EQ(speedAtStart, 0.5f);
    EXPECT_EQ(pumpsAfter, pumpsBefore);  // the call returned at once: no second loop
    EXPECT_EQ(restarts, 1);
    EXPECT_GE(waitsAfter, 1);
    EXPECT_TRUE(namesEnabledAgain);
    EXPECT_EQ(g.num_game, 1);
    EXPECT_EQ(g.totale(seat_computer), 0);
    EXPECT_FLOAT_EQ(g.velocita_gioco, 1.5f);
    EXPECT_TRUE(speedChecked(3));

    // The loop ended with the script; started again, it keeps the speed.
    t.script.clear();
    driveWaits(h, untilTheFirstTurn);
    EXPECT_THROW(g.Main(), ScriptEnd);
    EXPECT_FLOAT_EQ(g.velocita_gioco, 1.5f);
}

TEST_F(GameLoopTest, ExitFromInsideTheLoopEndsIt)
{
    // The fake table's yes/no question gets a single scripted true reply.
    t.answers = {true};
    driveWaits(h, [](Game& game, WaitKind) {
        game.esci_Click();
        return true;
    });
    EXPECT_THROW(g.Main(), ExitProgram);
    ASSERT_GE(h.mediaLog.size(), 2u);
    // The two media devices logged as MMC1 and MMCw must be closed last, in that order.
    EXPECT_EQ(std::vector<std::string>(h.mediaLog.end() - 2, h.mediaLog.end()),
              (std::vector<std::string>{"MMC1:close", "MMCw:close"}));
}

TEST_F(GameLoopTest, EveryHandStartsFromAClearedTable)
{
    // These values sit in cells a fresh deal does not write, such as hand slot 14 and well slot
    // 78. They show that Gioco_Imposta clears whole tables, not just the dealt cells.
    g.calate(seat_human, 4) = 1000;
    g.lung_calate(seat_computer) = 9;
    g.carte_mano(seat_human, 14) = 1012;
    g.pozzo(78) = 5;
    g.volte_calato(2) = 3;
    g.mappa_carte(seat_computer) = std::string(52, '*');
    g.Gioco_Imposta();
    EXPECT_EQ(g.calate(seat_human, 4), 0);
    EXPECT_EQ(g.lung_calate(seat_computer), 0);
    EXPECT_EQ(g.carte_mano(seat_human, 14), 0);
    EXPECT_EQ(g.pozzo(78), 0);
    EXPECT_EQ(g.volte_calato(2), 0);
    EXPECT_EQ(g.num_carte(seat_human), 13);
    EXPECT_EQ(g.num_carte(seat_computer), 13);
    // Both seats' maps return to mappa_vuota, although only the computer's was filled with 52
    // asterisks.
    EXPECT_EQ(g.mappa_carte(seat_computer), mappa_vuota);
    EXPECT_EQ(g.mappa_carte(seat_human), mappa_vuota);
    EXPECT_FALSE(t.opsOf(DrawOp::Kind::Clear).empty());
}
