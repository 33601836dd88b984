// The shuffle of the two packs into the deck, and the reshuffle of a full
// discard pile into a new stock.
#include <cmath>

#include "rules/cards.h"
#include "rules/table_cards.h"
#include "table/game.h"

namespace {

// Fixed seeds: the clock reading that follows alone decides the order.
constexpr int32_t seme_mescola = -1;
constexpr int32_t seme_rimescola = -5;

// Where the reshuffle's message is printed and the box that erases it.
constexpr float messaggio_dx = -50, messaggio_dy = 90;
constexpr float messaggio_larghezza = 150, messaggio_altezza = 10;

// Deals positions first..last of the deck out of the pool carte_libere(first..last),
// drawing a pool index at random and drawing again while it hits a code
// already placed.
void drawFromPool(Game& g, int first, int last)
{
    const int count = last - first + 1;
    for (int i = first; i <= last; ++i) {
        for (;;) {
            auto r = uint8_t(std::floor(g.rng.next() * count) + first);
            if (g.carte_libere(r) == 0)
                continue;
            g.mazzo(i) = g.carte_libere(r);
            g.carte_libere(r) = 0;
            break;
        }
    }
}

}  // namespace

void Game::Mescola()
{
    for (int k = 1; k <= 104; ++k)
        carte_libere(k) = int16_t(k);
    rng.seed(seme_mescola);
    rng.reseed(clock());
    drawFromPool(*this, 1, 104);
}

void Game::Rimescola()
{
    const float cx = centro_x, cy = centro_y, w = larg_carta, h = alt_carta;

    // The message takes whatever font, size and colour the names left.
    table_.setCurrentX(cx + messaggio_dx);
    table_.setCurrentY(cy + messaggio_dy);
    ritardo(0.1f);
    table_.print("Rimescolo le carte del Pozzo", true);

    // Both piles are gathered: a first-pack back to the right stands for them.
    table_.filledBox(cx - w, cy - h / 2, cx + w, cy + h / 2, colore::tavolo);
    paintCard(*this, dorso_primo_mazzo, {cx + 2 * w, cy - h / 2});
    ritardo(0.5f);

    for (int k = 27; k <= 104; ++k)
        carte_libere(k) = pozzo(k - 26);
    rng.seed(seme_rimescola);
    rng.reseed(clock());
    drawFromPool(*this, 27, 104);

    num_pozzo = 1;
    pozzo(1) = mazzo(27);
    pos_mazzo = 28;
    ritardo(1.0f);

    table_.filledBox(cx + 2 * w, cy - h / 2, cx + 3 * w, cy + h / 2, colore::tavolo);
    table_.filledBox(cx + messaggio_dx, cy + messaggio_dy, cx + messaggio_dx + messaggio_larghezza,
                     cy + messaggio_dy + messaggio_altezza, colore::tavolo);
    paintCard(*this, faccia(pozzo(1)), pilePlace(*this));
    paintCard(*this, dorso(mazzo(pos_mazzo)), stockPlace(*this));
    ritardo(0.5f);
}
