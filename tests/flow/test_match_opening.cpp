// From start-up to the first turn, driven by clicks as a user would: the
// choice of the dealer by two clicks on the deck, then the deal.
#include <gtest/gtest.h>

#include <random>

#include "rules/cards.h"
#include "support/harness.h"
#include "support/invariants.h"

namespace {

constexpr float deckX = 511, deckY = 383;  // inside the deck's click box

struct Opening {
    explicit Opening(double clockReading) : h(clockReading)
    {
        h.game.Form_Load();
        h.game.Form_Resize(false, place::designOuterWidth, place::designOuterHeight, place::designClientWidth,
                           place::designClientHeight);
    }

    // Runs the program until it waits for the first turn: every delay gets
    // its tick, every wait for a dealer card a click on the deck.
    // `atEveryPump` runs first at every pump of every wait, delays included.
    void runToTheFirstTurn(std::function<void(Game&)> atEveryPump = nullptr)
    {
        step_ = [this, atEveryPump](Game& g) {
            const WaitKind kind = h.table.waits.back();
            if (atEveryPump)
                atEveryPump(g);
            if (kind == WaitKind::Delay) {
                g.Timer1_Timer();
            } else if (kind == WaitKind::DealerCard) {
                g.Form_MouseDown(1, 0, deckX, deckY);
                drawn.push_back(g.carta_scelta);
            } else {
                return;  // the turn: the script ends here
            }
            h.table.script.push_front({std::nullopt, step_});
        };
        h.table.script.push_front({std::nullopt, step_});
        try {
            h.game.Form_Activate();
            FAIL() << "the game loop returned";
        } catch (const ScriptEnd& end) {
            EXPECT_EQ(end.waiting, WaitKind::Turn);
        }
    }

    // The pictures painted since the table was last cleared.
    std::vector<DrawOp> picturesOnTheTable() const
    {
        std::vector<DrawOp> out;
        for (const DrawOp& op : h.table.ops) {
            if (op.kind == DrawOp::Kind::Clear)
                out.clear();
            else if (op.kind == DrawOp::Kind::Picture)
                out.push_back(op);
        }
        return out;
    }

    Harness h;
    std::vector<uint8_t> drawn;  // the cards drawn on the deck, computer's first

private:
    std::function<void(Game&)> step_;
};

bool paintedAt(const std::vector<DrawOp>& ops, Picture picture, float x, float y)
{
    return std::any_of(ops.begin(), ops.end(), [&](const DrawOp& op) {
        return op.picture == picture && std::abs(op.x1 - x) < 0.01f && std::abs(op.y1 - y) < 0.01f;
    });
}

}  // namespace

TEST(MatchOpening, TwoClicksOnTheDeckLeadToADealtTable)
{
    Opening o(40000.5);
    o.runToTheFirstTurn();
    const Game& g = o.h.game;

    // Without a tie the computer drew the first card and the human the second;
    // the higher value deals (the ace is the lowest) and the other plays first.
    ASSERT_GE(o.drawn.size(), 2u);
    if (o.drawn.size() == 2) {
        const bool computerHigher = ValCarta(o.drawn[0]) > ValCarta(o.drawn[1]);
        EXPECT_EQ(g.cartaro, computerHigher ? seat_computer : seat_human);
    }
    EXPECT_EQ(g.giocatore_turno, otherSeat(g.cartaro));
    EXPECT_EQ(g.fase, fase_nessuna);
    EXPECT_EQ(checkEveryCodeOnce(g), "");
    EXPECT_EQ(g.pos_mazzo, 28);
    EXPECT_EQ(g.num_pozzo, 1);

    // What the table shows: the human's thirteen faces, the computer's
    // thirteen backs, the pile card and the stock's next back.
    const auto pictures = o.picturesOnTheTable();
    const float w = g.larg_carta, h = g.alt_carta;
    for (int k = 1; k <= 13; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(paintedAt(pictures, faccia(g.carte_mano(seat_human, k)), float(k - 1) * w, 645));
        EXPECT_TRUE(paintedAt(pictures, dorso(g.carte_mano(seat_computer, k)), float(k - 1) * w, 20));
    }
    EXPECT_TRUE(paintedAt(pictures, faccia(g.pozzo(1)), g.centro_x - w, g.centro_y - h / 2));
    ASSERT_FALSE(pictures.empty());
    EXPECT_EQ(pictures.back().picture, dorso(g.mazzo(28)));

    // The menus as the first turn finds them.
    const FakeTable& t = o.h.table;
    EXPECT_TRUE(t.menuEnabled(MenuItem::play_rate));
    EXPECT_FALSE(t.menuEnabled(MenuItem::personalize_players));
    EXPECT_FALSE(t.menuEnabled(MenuItem::menu_NewGame));
    EXPECT_FALSE(t.menuEnabled(MenuItem::menu_continue));
    EXPECT_TRUE(t.menuChecked(velocita(1)));
}

// Clicks of any button anywhere, at every wait and in every delay, never
// disturb the opening: the game still reaches its first turn with every card
// in one place and the hands dealt as painted.
TEST(MatchOpening, StrayClicksAtEveryMomentChangeNothingThatMatters)
{
    std::mt19937 noise(7);
    std::uniform_real_distribution<float> x(0, 1024), y(0, 768);
    const int16_t buttons[] = {1, 2, 4};
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(round);
        Opening o(1000.0 + round * 977.25);
        int clicks = 0;
        o.runToTheFirstTurn([&](Game& g) {
            g.Form_MouseDown(buttons[noise() % 3], 0, x(noise), y(noise));
            ++clicks;
        });
        EXPECT_GT(clicks, 30) << "every delay of the deal had its stray click";

        const Game& g = o.h.game;
        EXPECT_EQ(checkEveryCodeOnce(g), "");
        EXPECT_EQ(g.num_carte(seat_human), 13);
        EXPECT_EQ(g.num_carte(seat_computer), 13);
        const bool humanFirst = g.cartaro == seat_computer;
        for (int k = 1; k <= 13; ++k) {
            EXPECT_EQ(g.carte_mano(humanFirst ? seat_human : seat_computer, k), g.mazzo(k));
            EXPECT_EQ(g.carte_mano(humanFirst ? seat_computer : seat_human, k), g.mazzo(13 + k));
        }
    }
}
