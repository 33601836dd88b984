/*
 * Folds second-pack codes onto the first, so twin cards share value, suit and face; code 14 gives
 * the ace of diamonds.
 */
#include "rules/cards.h"

uint8_t ValCarta(uint8_t VC)
{
    int c = VC > 52 ? VC - 52 : VC;
    if (c == 0)
        return 0;
    int value = c % 13;
    return uint8_t(value == 0 ? 13 : value);
}

uint8_t Seme(uint8_t gg)
{
    int c = gg > 52 ? gg - 52 : gg;
    return uint8_t((c + 12) / 13);
}

Picture faccia(int code)
{
    return {Picture::Kind::Face, (code - 1) % 52 + 1};
}

Picture dorso(int code)
{
    return {Picture::Kind::Back, code > 52 ? 1 : 0};
}
