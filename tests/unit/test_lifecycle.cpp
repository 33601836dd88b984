/*
 * Exercises the window life cycle on a harness. Form_Load lays out the controls hidden,
 * Form_Resize scales their twip rectangles by the ratio of the new outer size to the previous one,
 * and computeTableGeometry fixes the card size in table units. The exit paths end a wait by
 * throwing ExitProgram and close the music and wave devices only once. startMaximised follows the
 * start-up order: load, resize, then geometry. Every rectangle the game holds is also expected in
 * the surface's rects.
 */
#include <gtest/gtest.h>

#include "support/harness.h"

namespace {

// A full-HD screen in twips (15 to a pixel), outer and client.
constexpr double hdOuterW = 1920 * 15, hdOuterH = 1080 * 15;
constexpr double hdClientW = 1920 * 15, hdClientH = 1040 * 15;

// Control(i) for each i below count covers the whole enum.
constexpr int controlCount = int(Control::count);

// A snapshot of the game's own rectangles in enum order, for before-and-after comparisons.
std::vector<ControlRect> rectsOf(const Game& g)
{
    std::vector<ControlRect> out;
    for (int i = 0; i < controlCount; ++i)
        out.push_back(g.controlRect(Control(i)));
    return out;
}

struct LifecycleTest : ::testing::Test {
    Harness h;
    Game& g = h.game;

    // Start-up on a full-HD screen: the load, then the maximising.
    void startMaximised()
    {
        g.Form_Load();
        g.Form_Resize(false, hdOuterW, hdOuterH, hdClientW, hdClientH);
        g.computeTableGeometry();
    }
};

}  // namespace

TEST_F(LifecycleTest, LoadPlacesTheControlsHiddenAndCopiesTheNameBox)
{
    // Showing two overlays first proves that Form_Load hides controls that were visible.
    for (Control c : {Control::TxtHelp, Control::Text4})
        h.table.setControlVisible(c, true);
    g.Form_Load();
    for (int i = 0; i < controlCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(h.table.controlVisible(Control(i)));
        // Each rectangle the game holds has also been pushed to the surface.
        EXPECT_EQ(h.table.rects.at(Control(i)), g.controlRect(Control(i)));
    }
    for (Control c : {Control::TxtItaliano, Control::TxtHelp, Control::Text4}) {
        EXPECT_EQ(g.controlRect(c).left, 0);
        EXPECT_EQ(g.controlRect(c).top, 0);
    }
    EXPECT_EQ(g.controlRect(Control::TxtHelp), (ControlRect{0, 0, 5472, 2652}));
    EXPECT_EQ(g.controlRect(Control::Shape1_1), (ControlRect{1680, 60, 1152, 192}));
    // All four name boxes get one and the same rectangle.
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(g.controlRect(TxtPlayer(k)), (ControlRect{1680, 540, 1152, 288}));
    // These are the divisors the next resize uses: 1920 x 15 / 15432 gives the maximised scala_x.
    EXPECT_FLOAT_EQ(g.larghezza_prec, 15432);
    EXPECT_FLOAT_EQ(g.altezza_prec, 12360);
}

TEST_F(LifecycleTest, TheCardKeepsItsSizeInTableUnitsOnAnyScreen)
{
    h.activateGeometry();
    EXPECT_FLOAT_EQ(g.centro_x, 512);
    EXPECT_FLOAT_EQ(g.centro_y, 384);
    // 66.048 x 103.751 table units out of 1024 x 768; the full-HD run below gets the same numbers.
    EXPECT_NEAR(g.larg_carta, 66.048, 1e-4);
    EXPECT_NEAR(g.alt_carta, 103.751, 1e-3);
    EXPECT_FLOAT_EQ(g.scala_x, 1);
    EXPECT_FLOAT_EQ(g.scala_y, 1);
    float w = g.larg_carta, hgt = g.alt_carta;

    Harness big;
    big.game.Form_Load();
    big.game.Form_Resize(false, hdOuterW, hdOuterH, hdClientW, hdClientH);
    big.game.computeTableGeometry();
    EXPECT_EQ(big.game.larg_carta, w);
    EXPECT_EQ(big.game.alt_carta, hgt);
    EXPECT_FLOAT_EQ(big.game.scala_x, float(hdOuterW / 15432));
    EXPECT_FLOAT_EQ(big.game.scala_y, float(hdOuterH / 12360));
    // 14 x 66.048 = 924.672.
    EXPECT_LT(14 * big.game.larg_carta, 1024);  // a full hand stays on the table
}

TEST_F(LifecycleTest, ResizesScaleTheControlsButNotTheCards)
{
    startMaximised();
    const float w = g.larg_carta, hgt = g.alt_carta;
    const ControlRect help = g.controlRect(Control::TxtHelp);
    const ControlRect name = g.controlRect(TxtPlayer(1));
    // 288 twips times 16200 / 12360, about 1.31.
    EXPECT_DOUBLE_EQ(name.height, 288 * hdOuterH / 12360);
    EXPECT_DOUBLE_EQ(name.left, 1680 * hdOuterW / 15432);

    // Minimised and restored: everything stays.
    auto before = rectsOf(g);
    auto pushed = h.table.rects;
    float sx = g.scala_x, sy = g.scala_y;
    // A minimised resize passes a tiny outer size and zero client area; it must change no
    // rectangle, scale or surface rect, so the restore scales from the maximised size.
    g.Form_Resize(true, 160 * 15, 28 * 15, 0, 0);
    g.Form_Resize(false, hdOuterW, hdOuterH, hdClientW, hdClientH);
    EXPECT_EQ(rectsOf(g), before);
    EXPECT_EQ(h.table.rects, pushed);
    EXPECT_EQ(g.scala_x, sx);
    EXPECT_EQ(g.scala_y, sy);

    // A smaller window: controls shrink by the ratios, the card does not.
    g.Form_Resize(false, hdOuterW / 2, hdOuterH / 4, hdClientW / 2, hdClientH / 4);
    EXPECT_DOUBLE_EQ(g.controlRect(TxtPlayer(1)).width, name.width / 2);
    EXPECT_DOUBLE_EQ(g.controlRect(TxtPlayer(1)).left, name.left / 2);
    EXPECT_DOUBLE_EQ(g.controlRect(TxtPlayer(1)).height, name.height / 4);
    EXPECT_DOUBLE_EQ(g.controlRect(TxtPlayer(1)).top, name.top / 4);
    EXPECT_DOUBLE_EQ(g.controlRect(Control::TxtHelp).width, help.width / 2);
    EXPECT_EQ(h.table.rects.at(TxtPlayer(1)), g.controlRect(TxtPlayer(1)));
    EXPECT_FLOAT_EQ(g.scala_y, sy / 4);
    EXPECT_FLOAT_EQ(g.scala_x, sx / 2);
    EXPECT_EQ(g.larg_carta, w);
    EXPECT_EQ(g.alt_carta, hgt);

    // The same size again moves nothing.
    before = rectsOf(g);
    // Clearing the surface's rects shows that an unchanged size pushes none.
    h.table.rects.clear();
    g.Form_Resize(false, hdOuterW / 2, hdOuterH / 4, hdClientW / 2, hdClientH / 4);
    EXPECT_EQ(rectsOf(g), before);
    EXPECT_TRUE(h.table.rects.empty());

    // Only the height changes: widths and lefts stay.
    g.Form_Resize(false, hdOuterW / 2, hdOuterH / 2, hdClientW / 2, hdClientH / 2);
    EXPECT_DOUBLE_EQ(g.controlRect(TxtPlayer(1)).width, before[std::size_t(TxtPlayer(1))].width);
    EXPECT_DOUBLE_EQ(g.controlRect(TxtPlayer(1)).height, 2 * before[std::size_t(TxtPlayer(1))].height);
}

TEST_F(LifecycleTest, ControlsAreMovedAndMeasuredInTableUnits)
{
    startMaximised();
    // Table point 512,384, the centre of 1024 x 768, lands at half the client size in twips.
    g.placeControlAt(Control::Text4, 512, 384);
    EXPECT_DOUBLE_EQ(g.controlRect(Control::Text4).left, hdClientW / 2);
    EXPECT_DOUBLE_EQ(g.controlRect(Control::Text4).top, hdClientH / 2);
    EXPECT_EQ(h.table.rects.at(Control::Text4), g.controlRect(Control::Text4));
    UnitSize box = g.controlSize(TxtPlayer(1));
    // The scaled twip width, mapped back through 1024 units across the client width.
    EXPECT_FLOAT_EQ(box.width, float(1152 * hdOuterW / 15432 * 1024 / hdClientW));
    EXPECT_FLOAT_EQ(box.height, float(288 * hdOuterH / 12360 * 768 / hdClientH));
}

TEST_F(LifecycleTest, ExitAnsweredNoLetsTheDelayRunOn)
{
    g.velocita_gioco = 0.5f;
    h.table.answers = {false};
    // The scripted step clicks exit while the delay waits.
    h.table.then(WaitKind::Delay, [](Game& game) { game.esci_Click(); });
    g.ritardo(0.1f);
    EXPECT_EQ(h.table.messages, std::vector<std::string>{"Uscire da Tarsolo?"});
    // A No answer closes no device and lets ritardo return normally.
    EXPECT_TRUE(h.mediaLog.empty());
    EXPECT_FALSE(g.exitRequested());
}

TEST_F(LifecycleTest, ExitAnsweredYesEndsFromInsideADelay)
{
    g.velocita_gioco = 0.5f;
    h.table.answers = {true};
    h.table.then(WaitKind::Delay, [](Game& game) { game.esci_Click(); });
    // Yes throws out of the delay after clearing the table and closing the music and wave devices.
    EXPECT_THROW(g.ritardo(0.1f), ExitProgram);
    ASSERT_FALSE(h.table.opsOf(DrawOp::Kind::Clear).empty());
    EXPECT_EQ(h.mediaLog, (std::vector<std::string>{"MMC1:close", "MMCw:close"}));
    // The window then closes: the devices are not closed a second time.
    g.Form_QueryUnload();
    g.Form_Unload();
    EXPECT_EQ(h.mediaLog.size(), 2u);
}

TEST_F(LifecycleTest, ClosingTheWindowEndsTheWaitAtOnce)
{
    // Closing the window during a turn wait throws at once, without the exit question, and closes
    // both devices.
    h.table.then(WaitKind::Turn, [](Game& game) { game.Form_QueryUnload(); });
    EXPECT_THROW(g.waitUntil(WaitKind::Turn, [] { return false; }), ExitProgram);
    EXPECT_TRUE(h.table.messages.empty());
    EXPECT_EQ(h.mediaLog, (std::vector<std::string>{"MMC1:close", "MMCw:close"}));
}
