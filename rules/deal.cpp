// The deal: thirteen cards to each seat in two blocks, the non-dealer's block
// first, then the first card of the discard pile; the stock shows the back of
// its next card throughout.
#include "rules/cards.h"
#include "rules/table_cards.h"
#include "table/game.h"

namespace {

constexpr int cardsPerHand = 13;

// The frame of the score panel and the meld bands, relative to the centre.
constexpr float panelHalfWidth = 200;
constexpr float frameTop = -130, frameBottom = 110;
constexpr float computerBandBottom = -134;
constexpr float humanBandTop = 114;

// Marks the card in the seat's hand map; a twin from the other pack marks the same place.
void markMap(std::string& map, int code)
{
    const auto c = uint8_t(code);
    map.at(std::size_t((Seme(c) - 1) * 13 + ValCarta(c) - 1)) = '*';
}

}  // namespace

void Game::daicarte()
{
    const float cx = centro_x, cy = centro_y, w = larg_carta, h = alt_carta;

    fase = fase_distribuzione;
    Posiziona_Players();
    table_.setMenuEnabled(MenuItem::play_rate, false);

    table_.box(cx - panelHalfWidth, cy + frameTop, cx + panelHalfWidth, cy + frameBottom, colore::pannello);
    table_.filledBox(cx - panelHalfWidth, cy + computerBandBottom - h, cx + panelHalfWidth,
                     cy + computerBandBottom, colore::banda);
    table_.filledBox(cx - panelHalfWidth, cy + humanBandTop, cx + panelHalfWidth, cy + humanBandTop + h,
                     colore::banda);
    paintTitle();

    Mescola();
    Apri_suono("carta");
    paintCard(*this, dorso_primo_mazzo, stockPlace(*this));

    // The non-dealer takes positions 1..13, the dealer 14..26. Only when the
    // human's block comes first is each block followed by a pause.
    const int firstSeat = cartaro == seat_human ? seat_computer : seat_human;
    const bool pauseAfterBlocks = firstSeat == seat_human;
    for (int block = 0; block < 2; ++block) {
        const int seat = block == 0 ? firstSeat : cartaro;
        const int start = block * cardsPerHand + 1;
        for (int k = 1; k <= cardsPerHand; ++k) {
            const int i = start + k - 1;
            ritardo(0.03f);
            const float x = float(k - 1) * w;
            if (seat == seat_human)
                paintCard(*this, faccia(mazzo(i)), {x, place::humanRowY});
            else
                paintCard(*this, dorso(mazzo(i)), {x, place::computerRowY});
            paintCard(*this, dorso(mazzo(i + 1)), stockPlace(*this));
            suona();
            carte_mano(seat, k) = mazzo(i);
            markMap(mappa_carte(seat), mazzo(i));
        }
        if (pauseAfterBlocks)
            ritardo(0.1f);
    }

    num_pozzo = 1;
    pozzo(1) = mazzo(27);
    pos_mazzo = 28;
    paintCard(*this, faccia(pozzo(1)), pilePlace(*this));
    paintCard(*this, dorso(mazzo(pos_mazzo)), stockPlace(*this));
    ritardo(0.01f);

    table_.setMenuEnabled(MenuItem::play_rate, true);
    fase = fase_nessuna;
}
