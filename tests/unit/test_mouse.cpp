/*
 * Drives Form_MouseDown and Form_MouseMove on an activated harness where the human holds 13 cards.
 * Each test checks what a click stores: the phase it sets, the X it keeps, the card taken while
 * the dealer is chosen, and the text or pointer it paints. Every click first hides the three
 * overlay controls, whatever else it does. Turn, phase and the drawn flag are set directly before
 * the clicks, since the handlers read them.
 */
#include <gtest/gtest.h>

#include "support/harness.h"

namespace {

// The controls every click must hide.
const Control overlays[] = {Control::TxtItaliano, Control::TxtHelp, Control::Text4};

struct MouseTest : ::testing::Test {
    Harness h;
    Game& g = h.game;

    MouseTest()
    {
        h.activateGeometry();
        // 13 cards make the hand zone 13 card widths long.
        g.num_carte(seat_human) = 13;
    }
    void humanTurn(bool drawn)
    {
        g.fase = fase_nessuna;
        g.giocatore_turno = seat_human;
        g.pescato = drawn;
    }
    void showOverlays()
    {
        for (Control c : overlays)
            h.table.setControlVisible(c, true);
    }
};

}  // namespace

TEST_F(MouseTest, EveryClickClosesTheOverlaysAndTheDealTakesNothingElse)
{
    struct Row {
        uint8_t fase;
        int16_t button;
    };
    for (Row r : {Row{fase_distribuzione, 1}, Row{fase_distribuzione, 2}, Row{fase_scelta_cartaro, 2},
                  Row{fase_nessuna, 1}, Row{fase_nessuna, 4}}) {
        SCOPED_TRACE(testing::Message() << int(r.fase) << " button " << r.button);
        g.fase = r.fase;
        g.giocatore_turno = seat_human;
        g.pescato = true;
        g.carta_scelta = 0;
        showOverlays();
        // Buttons 1, 2 and 4, across the deal, the dealer choice and a free turn.
        g.Form_MouseDown(r.button, 0, 900, 100);  // outside every zone
        for (Control c : overlays)
            EXPECT_FALSE(h.table.controlVisible(c));
        EXPECT_EQ(g.fase, r.fase);
    }
    // During the deal a click on the stock or the hand stores nothing.
    g.fase = fase_distribuzione;
    // Stock and hand clicks during the deal leave the phase as it was and paint no text.
    g.Form_MouseDown(1, 0, 540, 384);
    g.Form_MouseDown(2, 0, 100, 700);
    EXPECT_EQ(g.fase, fase_distribuzione);
    EXPECT_TRUE(h.table.texts().empty());
}

TEST_F(MouseTest, TheDeckClickTakesTheCardNowOnTheDeck)
{
    g.fase = fase_scelta_cartaro;
    g.giocatore_turno = seat_computer;
    // pos_scelta points at the card now on the deck: the click takes 77 from position 2, not 40
    // from position 1.
    g.mazzo(1) = 40;
    g.mazzo(2) = 77;
    g.pos_scelta = 2;
    g.Form_MouseDown(1, 0, 470, 384);  // beside the deck
    g.Form_MouseDown(2, 0, 511, 383);  // right button on it
    // A left click beside the deck and a right click on it take nothing.
    EXPECT_EQ(g.carta_scelta, 0);
    g.Form_MouseDown(1, 0, 511, 383);
    EXPECT_EQ(g.carta_scelta, 77);
    EXPECT_EQ(g.fase, fase_scelta_cartaro);
}

TEST_F(MouseTest, TheLastClickBeforeTheTurnLooksWins)
{
    humanTurn(true);
    g.Form_MouseDown(1, 0, 100, 700);
    // Each click replaces the phase stored by the one before, so only the last one counts.
    EXPECT_EQ(g.fase, fase_scarto);
    EXPECT_FLOAT_EQ(g.x_click, 100);
    g.Form_MouseDown(1, 0, 400, 560);
    EXPECT_EQ(g.fase, fase_calata);
    EXPECT_FLOAT_EQ(g.x_click, 400);
    g.Form_MouseDown(2, 0, 150, 700);
    EXPECT_EQ(g.fase, fase_seleziona);
    EXPECT_FLOAT_EQ(g.x_click, 150);
    g.Form_MouseDown(1, 0, 480, 384);  // the pile keeps the last X
    EXPECT_EQ(g.fase, fase_pozzo);
    EXPECT_FLOAT_EQ(g.x_click, 150);
}

TEST_F(MouseTest, PrimaPescareTakesTheSurfacesCurrentTextState)
{
    // Before the draw, a right click on the hand paints the refusal and stores no phase.
    humanTurn(false);
    h.table.setFontName("Arial");
    h.table.setFontSize(10);
    // The text takes font, size and colour from the surface as set here; it sets none of its own.
    h.table.setForeColor(colore::pannello);
    g.Form_MouseDown(2, 0, 100, 700);
    auto texts = h.table.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "PRIMA PESCARE");
    EXPECT_FLOAT_EQ(texts[0].x1, 40);
    EXPECT_FLOAT_EQ(texts[0].y1, 620);
    EXPECT_EQ(texts[0].font, "Arial");
    EXPECT_FLOAT_EQ(texts[0].size, 10);
    EXPECT_EQ(texts[0].colour, colore::pannello);
    EXPECT_EQ(g.fase, fase_nessuna);

    // With one card left, once drawn, a right click does nothing at all.
    g.pescato = true;
    g.num_carte(seat_human) = 1;
    // forget drops the recorded ops, so the check sees only this click.
    h.table.forget();
    g.Form_MouseDown(2, 0, 30, 700);
    EXPECT_EQ(g.fase, fase_nessuna);
    EXPECT_TRUE(h.table.ops.empty());
}

TEST_F(MouseTest, ThePointerShowsTheMeldBandOnlyDuringTheHumansTurn)
{
    humanTurn(true);
    g.Form_MouseMove(0, 0, 400, 560);
    EXPECT_EQ(h.table.pointer, Pointer::UpArrow);
    g.Form_MouseMove(0, 0, 700, 560);  // the painted band right of the zone
    EXPECT_EQ(h.table.pointer, Pointer::Default);
    // Back into the band first, so the next Default comes from the top strip and not from the
    // earlier move.
    g.Form_MouseMove(0, 0, 400, 560);
    g.Form_MouseMove(0, 0, 400, 502);  // the band's top 6 units
    EXPECT_EQ(h.table.pointer, Pointer::Default);

    g.giocatore_turno = seat_computer;
    // During the computer's turn, moves must leave the pointer alone, so Hourglass stays.
    h.table.setPointer(Pointer::Hourglass);
    g.Form_MouseMove(0, 0, 400, 560);
    g.Form_MouseMove(0, 0, 900, 100);
    EXPECT_EQ(h.table.pointer, Pointer::Hourglass);
}
