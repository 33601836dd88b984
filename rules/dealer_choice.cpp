// The choice of the dealer at the start of a match: each seat draws a card
// from the top of the deck, the computer first; the higher value deals and
// the ace is the lowest. Equal values draw again.
#include "rules/cards.h"
#include "rules/table_cards.h"
#include "table/game.h"

namespace {

// The prompt in the top left corner and the box that erases it at the end.
constexpr const char* prompt = "Scelta cartaro - Clicca sul mazzo";
constexpr float promptSize = 9;
constexpr float promptEraseRight = 470, promptEraseBottom = 35;

constexpr float titleSize = 20;  // points at the design size; follows scala_y
constexpr float makerSize = 8;

}  // namespace

void Game::paintTitle()
{
    table_.setCurrentX(place::titleX);
    table_.setCurrentY(centro_y - 20);
    table_.setFontName("Brush Script MT");
    table_.setFontSize(titleSize * scala_y);
    table_.setForeColor(colore::bianco);
    table_.print("TarsoloX2", true);
    table_.setFontName("Arial");
    table_.setFontSize(makerSize);
    table_.setCurrentX(place::titleX);
    table_.print("by Brenvaldo", true);
}

void Game::Scelta_Cartaro()
{
    const float cx = centro_x, cy = centro_y, w = larg_carta, h = alt_carta;

    pos_x_giocatore(seat_human) = pos_x_giocatore(seat_computer) = cx - w / 2;
    pos_y_giocatore(seat_human) = place::humanRowY;
    pos_y_giocatore(seat_computer) = place::computerRowY;
    fase = fase_scelta_cartaro;
    Lettura_Players();
    table_.setPointer(Pointer::Default);
    table_.setBackColor(colore::tavolo);
    paintTitle();
    Posiziona_Players();

    table_.setMenuEnabled(MenuItem::menu_NewGame, false);
    table_.setMenuEnabled(MenuItem::menu_continue, false);
    table_.setMenuEnabled(MenuItem::personalize_players, true);

    table_.setFontSize(promptSize);
    table_.setForeColor(colore::bianco);
    table_.setCurrentX(place::promptX);
    table_.setCurrentY(place::promptY);
    table_.print(prompt, true);

    pos_scelta = 1;
    Apri_suono("carta");

    const TablePoint deck{cx - w / 2, cy - h / 2};
    for (;;) {
        // One attempt: the computer's card, then the human's from the next position.
        giocatore_turno = seat_computer;
        for (;;) {
            paintCard(*this, dorso(mazzo(pos_scelta)), deck);
            carta_scelta = 0;
            waitUntil(WaitKind::DealerCard, [this] { return carta_scelta != 0; });
            // The names can no longer be changed once a card is drawn.
            table_.setMenuEnabled(MenuItem::personalize_players, false);
            suona();
            const uint8_t s = giocatore_turno;
            paintCard(*this, faccia(carta_scelta), {pos_x_giocatore(s), pos_y_giocatore(s)});
            valore_scelta(s) = ValCarta(carta_scelta);
            if (s == seat_human)
                break;
            giocatore_turno = otherSeat(s);
            ++pos_scelta;
        }

        cartaro = valore_scelta(seat_computer) > valore_scelta(seat_human) ? seat_computer : seat_human;
        if (valore_scelta(seat_human) != valore_scelta(seat_computer))
            break;

        // A tie: the next attempt starts again from the human's card.
        Apri_suono("Notify");
        suona();
        Apri_suono("carta");
        table_.messageBox("Ripeti, prego");
    }

    fase = fase_nessuna;
    giocatore_turno = cartaro;
    Posiziona_Players();  // the dealer's name in white
    giocatore_turno = otherSeat(cartaro);
    table_.filledBox(0, 0, promptEraseRight, promptEraseBottom, colore::tavolo);
    ritardo(0.2f);
}
