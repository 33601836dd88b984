/*
 * Checks that cards are conserved: forEachCard visits every code in both hands, both meld lists,
 * the pile and the stock from pos_mazzo on, and the two checks count those visits by face or by
 * code, each building a text of every mismatch that stays empty when all holds.
 */
#include "support/invariants.h"

#include <array>
#include <functional>
#include <sstream>

namespace {

// Calls `visit` with every card code held anywhere.
void forEachCard(const GameState& g, const std::function<void(int)>& visit)
{
    for (int seat = 1; seat <= 2; ++seat) {
        for (int k = 1; k <= g.num_carte(seat); ++k)
            visit(g.carte_mano(seat, k) % segno_selezione);
        for (int k = 1; k <= g.lung_calate(seat); ++k)
            if (g.calate(seat, k) != fine_calata)
                visit(g.calate(seat, k));
    }
    for (int k = 1; k <= g.num_pozzo; ++k)
        visit(g.pozzo(k));
    // Only stock positions pos_mazzo..104 count: 77 of them when pos_mazzo is 28.
    for (int k = g.pos_mazzo; k <= 104; ++k)
        visit(g.mazzo(k));
}

}  // namespace

std::string checkCards(const GameState& g)
{
    std::ostringstream out;
    for (int seat = 1; seat <= 2; ++seat)
        if (g.num_carte(seat) > 14)
            out << "seat " << seat << " holds " << int(g.num_carte(seat)) << " cards; ";
    // Index 0 stays unused; faces run 1..52.
    std::array<int, 53> faces{};
    bool outOfRange = false;
    forEachCard(g, [&](int code) {
        if (code < 1 || code > 104)
            outOfRange = true;
        else
            ++faces[std::size_t((code - 1) % 52 + 1)];
    });
    if (outOfRange)
        out << "a code outside 1..104; ";
    for (int face = 1; face <= 52; ++face)
        if (faces[std::size_t(face)] != 2)
            out << "face " << face << " stands " << faces[std::size_t(face)] << " times; ";
    return out.str();
}

std::string checkEveryCodeOnce(const GameState& g)
{
    // Index 0 stays unused, so each code indexes its own slot.
    std::array<int, 105> seen{};
    std::ostringstream out;
    forEachCard(g, [&](int code) {
        if (code < 1 || code > 104)
            out << "code " << code << " out of range; ";
        else
            ++seen[std::size_t(code)];
    });
    for (int code = 1; code <= 104; ++code)
        if (seen[std::size_t(code)] != 1)
            out << "code " << code << " stands " << seen[std::size_t(code)] << " times; ";
    return out.str();
}
