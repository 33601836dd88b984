/*
 * Drives the dealer choice, Scelta_Cartaro, on a table fixture whose top deck cards are
 * overwritten with chosen codes and whose deck clicks are scripted. Each test then checks who
 * deals, who plays first, the tie prompts, the pictures and texts painted, the closing pause,
 * which menu items stay enabled during the waits, and the sounds a tie plays. Choice::run scripts
 * every click before calling Scelta_Cartaro, because that call runs the whole choice, its waits
 * included, before it returns.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/cards.h"
#include "table_fixture.h"

namespace {

// Codes by value: hearts and clubs of the first pack, hearts of the second.
int hearts(int value)
{
    // Codes 1 to 13 stand for values 1 to 13; in the rows below, value 1 ranks lowest.
    return value;
}
int clubs(int value)
{
    // A king of clubs is 26 + 13 = 39, but only its value, 13, decides the choice.
    return 26 + value;
}
int hearts2(int value)
{
    // hearts2(7) = 59 differs in code from hearts(7) = 7 yet ties with it, so the choice compares
    // values, not codes.
    return 52 + value;
}

// Runs the choice on a TableFixture and reads back what it painted.
struct Choice : TableFixture {
    // Puts these cards on top of a shuffled deck and scripts `draws` clicks on
    // it, then marks the closing pause.
    void run(const std::vector<int>& top, int draws)
    {
        // Mescola runs first so the codes written next are the ones left on top.
        game.Mescola();
        // Positions start at 1: top[0] goes to mazzo(1), the computer's first card, and top[1] to
        // mazzo(2), the human's.
        for (std::size_t k = 0; k < top.size(); ++k)
            game.mazzo(int(k) + 1) = int16_t(top[k]);
        // Each attempt takes two clicks, so callers pass twice the expected attempts.
        for (int k = 0; k < draws; ++k)
            drawDealerCard();
        // The closing pause is marked before the call, so delayMarks can later show where among
        // the ops it fell.
        markDelays(1);
        game.Scelta_Cartaro();
    }

    // The pictures painted at one place, in order.
    std::vector<Picture> paintedAt(float x, float y) const
    {
        std::vector<Picture> out;
        // Filtering keeps the painting order, which the tests compare whole, so an extra or
        // reordered picture fails.
        for (const DrawOp& op : table.pictures())
            if (op.x1 == x && op.y1 == y)
                out.push_back(op.picture);
        return out;
    }
};

}  // namespace

TEST(DealerChoice, HigherValueDealsAceLowestTiesDrawAgain)
{
    struct Row {
        const char* what;
        std::vector<int> top;
        int attempts;
        int dealer;
    };
    // After a tie the computer's next card is the human's last one. In the three-sevens row, 1 v 2
    // and 2 v 3 tie, then the seven at 3 loses to the nine at 4, so the human deals after 3
    // attempts.
    const Row rows[] = {
        {"king against queen: the computer deals", {hearts(13), clubs(12)}, 1, 2},
        {"queen against king: the human deals", {hearts(12), clubs(13)}, 1, 1},
        {"ace against two: the human deals", {hearts(1), clubs(2)}, 1, 1},
        {"two against ace: the computer deals", {clubs(2), hearts(1)}, 1, 2},
        {"seven against seven of the other pack ties", {hearts(7), hearts2(7), clubs(3)}, 2, 2},
        {"seven, seven, seven, nine: two ties, the human deals",
         {hearts(7), clubs(7), hearts2(7), clubs(9)},
         3,
         1},
        {"ace against ace ties, then ace against king", {hearts(1), clubs(1), hearts(13)}, 2, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Choice c;
        c.run(r.top, 2 * r.attempts);
        const Game& g = c.game;
        // cartaro 1 is the human and 2 the computer: the computer's king at position 1 gives 2.
        EXPECT_EQ(g.cartaro, r.dealer);
        EXPECT_EQ(g.giocatore_turno, 3 - r.dealer) << "the non-dealer plays first";
        EXPECT_EQ(g.fase, fase_nessuna);
        // One "Ripeti, prego" per tie, none when the first attempt decides.
        EXPECT_EQ(c.table.messages, std::vector<std::string>(std::size_t(r.attempts - 1), "Ripeti, prego"));

        // Attempt j: the computer takes deck position 1 + j, the human 2 + j,
        // each shown first face down on the deck.
        std::vector<Picture> deck, computer, human;
        for (int j = 0; j < r.attempts; ++j) {
            // Each card is shown face down on the deck before face up at its owner's place, so the
            // deck list alternates computer and human backs.
            deck.push_back(dorso(g.mazzo(1 + j)));
            deck.push_back(dorso(g.mazzo(2 + j)));
            computer.push_back(faccia(g.mazzo(1 + j)));
            human.push_back(faccia(g.mazzo(2 + j)));
        }
        // The deck is centred on 512,384, so its top-left corner sits half a card up and left of
        // that point.
        const float x = 512 - g.larg_carta / 2;
        EXPECT_EQ(c.paintedAt(x, 384 - g.alt_carta / 2), deck);
        EXPECT_EQ(c.paintedAt(x, 20), computer);
        EXPECT_EQ(c.paintedAt(x, 645), human);
    }
}

TEST(DealerChoice, TitlePromptNamesAndClosing)
{
    Choice c;
    // A vertical scale other than 1 checks that the name positions depend only on the card height.
    c.game.scala_y = 1.25f;
    // Only the first two lines count: ANNA is the human, BOB the computer.
    c.writeNamesFile("ANNA\r\nBOB\r\n");
    c.table.pointer = Pointer::Hourglass;
    c.run({hearts(12), clubs(13)}, 2);  // the human deals
    const Game& g = c.game;
    const float nameX = 512 - g.larg_carta / 2;
    // With the fixture's 103.751 card height these come to about 621.5 and 127.75.
    const float humanNameY = 768 - 1.2f * g.alt_carta - 22, computerNameY = g.alt_carta + 24;

    EXPECT_EQ(c.table.pointer, Pointer::Default);
    EXPECT_EQ(c.table.backColor, colore::tavolo);

    struct Text {
        const char* text;
        float x, y;
        const char* font;
        float size;
        Rgb colour;
    };
    const Text expected[] = {
        {"TarsoloX2", 880, 364, "Brush Script MT", 25, colore::bianco},
        {"by Brenvaldo", 880, 364 + FakeTable::lineHeight(25), "Arial", 8, colore::bianco},
        {"ANNA", nameX, humanNameY, "Arial", 8, colore::pannello},  // neither white while choosing
        {"BOB", nameX, computerNameY, "Arial", 8, colore::pannello},
        {"Scelta cartaro - Clicca sul mazzo", 5, 5, "Arial", 9, colore::bianco},
        {"ANNA", nameX, humanNameY, "Arial", 8, colore::bianco},  // the dealer in white
        {"BOB", nameX, computerNameY, "Arial", 8, colore::pannello},
    };
    const auto texts = c.table.texts();
    ASSERT_EQ(texts.size(), std::size(expected));
    EXPECT_TRUE(texts[0].endLine && texts[1].endLine) << "each title line ends its line";
    for (std::size_t k = 0; k < texts.size(); ++k) {
        SCOPED_TRACE(expected[k].text);
        EXPECT_EQ(texts[k].text, expected[k].text);
        EXPECT_FLOAT_EQ(texts[k].x1, expected[k].x);
        EXPECT_FLOAT_EQ(texts[k].y1, expected[k].y);
        EXPECT_EQ(texts[k].font, expected[k].font);
        EXPECT_FLOAT_EQ(texts[k].size, expected[k].size);
        EXPECT_EQ(texts[k].colour, expected[k].colour);
    }

    // Only the prompt is erased, then the closing pause.
    const auto& ops = c.table.ops;
    ASSERT_FALSE(ops.empty());
    // The box 0,0 to 470,35 covers the prompt written at 5,5, erased in the table colour.
    const DrawOp& erase = ops.back();
    EXPECT_EQ(erase.kind, DrawOp::Kind::FilledBox);
    EXPECT_EQ(erase.colour, colore::tavolo);
    EXPECT_EQ((std::vector<float>{erase.x1, erase.y1, erase.x2, erase.y2}),
              (std::vector<float>{0, 0, 470, 35}));
    // 2600 ms is what the delays test lists for a tempo of 0.2 at speed 0.5.
    EXPECT_EQ(c.table.delays, std::vector<int>{2600});
    // The single mark equals the final op count, so nothing is drawn after the pause begins.
    EXPECT_EQ(c.delayMarks, std::vector<std::size_t>{ops.size()});
}

TEST(DealerChoice, NamesMenuOnlyUntilTheFirstDraw)
{
    Choice c;
    std::vector<std::vector<bool>> seen;  // NewGame, continue, names, fase 7, at each draw
    for (int k = 0; k < 2; ++k)
        c.table.then(WaitKind::DealerCard, [&](Game& g) {
            seen.push_back(
                {c.table.menuEnabled(MenuItem::menu_NewGame), c.table.menuEnabled(MenuItem::menu_continue),
                 c.table.menuEnabled(MenuItem::personalize_players), g.fase == fase_scelta_cartaro});
            g.carta_scelta = uint8_t(g.mazzo(g.pos_scelta));
        });
    c.game.Mescola();
    // Values 3 and 4 differ, so one attempt and exactly two waits.
    c.game.mazzo(1) = int16_t(hearts(3));
    c.game.mazzo(2) = int16_t(clubs(4));
    c.game.Scelta_Cartaro();
    // The names item is enabled only at the first wait; new game and continue stay disabled at
    // both.
    EXPECT_EQ(seen,
              (std::vector<std::vector<bool>>{{false, false, true, true}, {false, false, false, true}}));
    EXPECT_FALSE(c.table.menuEnabled(MenuItem::personalize_players));
}

TEST(DealerChoice, ATieSoundsNotifyThenReopensTheCardSound)
{
    // With sound off the devices are still closed and reopened in the same order; only Play and
    // From 0 disappear.
    for (bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn);
        Choice c;
        if (!soundOn)
            c.game.menu_card_rustle_no_Click();
        // Two attempts: the sevens tie, then seven against nine.
        c.run({hearts(7), clubs(7), clubs(9)}, 4);
        const std::string open = "MMCw:Open " + c.folder.string() + "/sounds/";
        std::vector<std::string> expected = {"MMCw:Close", open + "carta.wav"};
        auto play = [&] {
            if (soundOn)
                expected.insert(expected.end(), {"MMCw:Play", "MMCw:From 0"});
        };
        // The first attempt's two cards sound carta.wav twice, the tie switches to Notify.wav
        // once, and carta.wav is reopened for the second attempt's two cards.
        play(), play();
        expected.insert(expected.end(), {"MMCw:Close", open + "Notify.wav"});
        play();
        expected.insert(expected.end(), {"MMCw:Close", open + "carta.wav"});
        play(), play();
        EXPECT_EQ(c.mediaLog, expected);
        EXPECT_TRUE(c.wave.wait);
    }
}
