/*
 * Checks the game's shuffle (Mescola) and its reshuffle of the pile into a new stock (Rimescola),
 * each run on a TableFixture built from a fixed clock reading. The helpers read stock positions as
 * a vector, sort it, and list the codes 1 to 104, so tests can compare whole permutations. The
 * first tests check that a shuffle places every code once, empties every pool slot, and records
 * neither drawing nor pauses. They also check that only the clock reading decides the order, which
 * stored orders pin down. The Reshuffle fixture builds an exhausted stock whose pile holds the 78
 * undealt cards, calls Rimescola, and its tests check the new stock, the pile, and the exact
 * drawing operations and pauses recorded by the table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "rules/cards.h"
#include "table_fixture.h"

namespace {

// Returns the stock codes at positions first to last inclusive, so deck(g, 1, 26) gives 26
// entries, in stock order.
std::vector<int> deck(const Game& g, int first, int last)
{
    std::vector<int> out;
    for (int i = first; i <= last; ++i)
        out.push_back(g.mazzo(i));
    return out;
}

std::vector<int> sorted(std::vector<int> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

// The sorted form of a full deck: each code from 1 to 104 once, with codes above 52 taken as
// second-pack cards further down.
std::vector<int> allCodes()
{
    std::vector<int> out;
    for (int c = 1; c <= 104; ++c)
        out.push_back(c);
    return out;
}

}  // namespace

TEST(Shuffle, EveryCodeOnceAndNothingPaintedOrAwaited)
{
    for (double reading : {0.0, 0.5, 31415.25, 43200.125, 86399.99}) {
        SCOPED_TRACE(reading);
        TableFixture f(reading);
        f.game.Mescola();
        // Sorting turns the check into a multiset comparison: any duplicated or missing code makes
        // the vectors differ.
        EXPECT_EQ(sorted(deck(f.game, 1, 104)), allCodes());
        for (int k = 1; k <= 104; ++k)
            ASSERT_EQ(f.game.carte_libere(k), 0) << "pool slot " << k << " left unplaced";
        // A shuffle on its own must neither draw on the table nor ask for a pause.
        EXPECT_TRUE(f.table.ops.empty());
        EXPECT_TRUE(f.table.waits.empty());
    }
}

TEST(Shuffle, TheClockReadingAloneDecidesTheOrder)
{
    TableFixture a(31415.25), b(31415.25), c(31415.5);
    // Seeding and advancing b's generator first means equal decks show that Mescola reseeds from
    // the clock alone, not from earlier generator state.
    b.game.rng.seed(12345);  // whatever the generator held before
    b.game.rng.next();
    a.game.Mescola();
    b.game.Mescola();
    c.game.Mescola();
    EXPECT_EQ(deck(a.game, 1, 104), deck(b.game, 1, 104));
    // A reading only a quarter second later must give another order.
    EXPECT_NE(deck(a.game, 1, 104), deck(c.game, 1, 104));
}

// Stored orders: a change to the generator or the shuffle that alters the
// deals shows here.
TEST(Shuffle, StoredOrdersForFixedClockReadings)
{
    struct Row {
        double reading;
        std::vector<int> order;
    };
    const Row rows[] = {
        {31415.25, {68, 26,  29, 39, 91, 8,  59, 75, 49,  88, 38, 11, 3,  102, 41, 31,  82, 48, 61,  37, 57,
                    46, 47,  40, 85, 90, 73, 96, 1,  62,  94, 63, 81, 2,  10,  9,  44,  14, 15, 69,  97, 4,
                    60, 87,  56, 84, 80, 52, 36, 70, 101, 27, 21, 58, 89, 43,  18, 6,   34, 30, 13,  99, 16,
                    65, 23,  22, 98, 50, 76, 72, 42, 74,  77, 92, 67, 83, 7,   24, 103, 64, 78, 19,  51, 66,
                    54, 104, 25, 5,  28, 71, 33, 86, 17,  12, 79, 93, 35, 55,  53, 45,  32, 95, 100, 20}},
        {0.0, {43, 22, 71,  21, 27, 1,   65,  41, 34, 25, 78,  85, 97, 72, 64, 9,  32, 101, 49, 69, 52,
               95, 44, 92,  61, 16, 54,  98,  40, 76, 84, 103, 42, 96, 47, 87, 20, 7,  14,  26, 23, 50,
               70, 80, 31,  39, 48, 100, 99,  86, 59, 29, 2,   13, 67, 94, 73, 3,  55, 58,  66, 60, 33,
               81, 6,  30,  90, 74, 56,  83,  18, 88, 91, 10,  12, 15, 46, 17, 45, 77, 68,  89, 51, 93,
               37, 79, 104, 57, 24, 35,  102, 8,  19, 75, 62,  11, 38, 53, 4,  28, 5,  82,  36, 63}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.reading);
        TableFixture f(r.reading);
        f.game.Mescola();
        EXPECT_EQ(deck(f.game, 1, 104), r.order);
    }
}

// A hand whose stock is exhausted: the pile holds the 78 undealt cards.
struct Reshuffle : ::testing::Test {
    TableFixture f{1.0};
    std::vector<int> dealt, pile;

    void SetUp() override
    {
        Game& g = f.game;
        g.Mescola();
        dealt = deck(g, 1, 26);
        for (int k = 1; k <= 78; ++k) {
            // Pile slot k takes stock position 105 - k, so k = 1 takes position 104 and k = 78
            // takes position 27: the undealt cards in reverse.
            g.pozzo(k) = g.mazzo(105 - k);
            pile.push_back(g.pozzo(k));
        }
        g.num_pozzo = 78;
        g.pos_mazzo = mazzo_esaurito;
        // The text state that the names left after the computer's discard.
        f.table.setFontSize(8);
        f.table.setForeColor(colore::bianco);
        // Dropping what setup drew leaves only Rimescola's operations in f.table.ops;
        // markDelays(4) prepares f.delayMarks, which the later test compares with four op counts.
        f.table.forget();
        f.markDelays(4);
        g.Rimescola();
    }
};

TEST_F(Reshuffle, ThePileBecomesANewStockAndTheDealtCardsStay)
{
    const Game& g = f.game;
    EXPECT_EQ(deck(g, 1, 26), dealt);
    EXPECT_EQ(sorted(deck(g, 27, 104)), sorted(pile));
    // The same cards but not the same order: the pile really was shuffled.
    EXPECT_NE(deck(g, 27, 104), pile);
    EXPECT_EQ(g.num_pozzo, 1);
    EXPECT_EQ(g.pozzo(1), g.mazzo(27));
    // The pile keeps one card, the new stock's first (position 27), so the next draw comes from
    // position 28.
    EXPECT_EQ(g.pos_mazzo, 28);
}

TEST_F(Reshuffle, MessageAnimationAndPauses)
{
    const Game& g = f.game;
    // cx and cy are the middle of the 1024 x 768 table units.
    const float cx = 512, cy = 384, w = g.larg_carta, h = g.alt_carta;
    ASSERT_GT(g.mazzo(28), 52) << "this reading should leave a second-pack card on the stock";

    EXPECT_EQ(f.table.delays, (std::vector<int>{1300, 6500, 13000, 6500}));
    const auto& ops = f.table.ops;
    ASSERT_EQ(ops.size(), 7u);
    // The message, after the first pause, in the text state the names left.
    EXPECT_EQ(f.delayMarks, (std::vector<std::size_t>{0, 3, 3, 7}));
    EXPECT_EQ(ops[0].kind, DrawOp::Kind::Text);
    EXPECT_EQ(ops[0].text, "Rimescolo le carte del Pozzo");
    EXPECT_FLOAT_EQ(ops[0].x1, cx - 50);
    EXPECT_FLOAT_EQ(ops[0].y1, cy + 90);
    EXPECT_EQ(ops[0].size, 8);
    EXPECT_EQ(ops[0].colour, colore::bianco);

    struct Box {
        std::size_t op;
        float x1, y1, x2, y2;
    };
    // Ops 1, 3 and 4 paint table colour; the first box spans from the pile's left edge at cx - w
    // to the stock's right edge at cx + w.
    for (const Box& b : {Box{1, cx - w, cy - h / 2, cx + w, cy + h / 2},          // both piles
                         Box{3, cx + 2 * w, cy - h / 2, cx + 3 * w, cy + h / 2},  // the gathered pile
                         Box{4, cx - 50, cy + 90, cx + 100, cy + 100}}) {         // the message
        SCOPED_TRACE(b.op);
        EXPECT_EQ(ops[b.op].kind, DrawOp::Kind::FilledBox);
        EXPECT_EQ(ops[b.op].colour, colore::tavolo);
        EXPECT_FLOAT_EQ(ops[b.op].x1, b.x1);
        EXPECT_FLOAT_EQ(ops[b.op].y1, b.y1);
        EXPECT_FLOAT_EQ(ops[b.op].x2, b.x2);
        EXPECT_FLOAT_EQ(ops[b.op].y2, b.y2);
    }

    struct Card {
        std::size_t op;
        Picture picture;
        float x;
    };
    // For pictures, x2 and y2 carry width and height rather than a second corner, as the checks
    // below expect.
    for (const Card& c : {Card{2, dorso_primo_mazzo, cx + 2 * w},  // first pack's back whatever the cards
                          Card{5, faccia(g.pozzo(1)), cx - w},     // the new pile top
                          Card{6, dorso(g.mazzo(28)), cx}}) {      // the new stock, by its own pack
        SCOPED_TRACE(c.op);
        EXPECT_EQ(ops[c.op].kind, DrawOp::Kind::Picture);
        EXPECT_EQ(ops[c.op].picture, c.picture);
        EXPECT_FLOAT_EQ(ops[c.op].x1, c.x);
        EXPECT_FLOAT_EQ(ops[c.op].y1, cy - h / 2);
        EXPECT_FLOAT_EQ(ops[c.op].x2, w);
        EXPECT_FLOAT_EQ(ops[c.op].y2, h);
    }
}
