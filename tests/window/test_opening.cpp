// The program's opening on the real window, played as a user would: the
// speed set to "Alta" from the menu, two clicks on the deck, and the dealt
// table checked on the painted image.
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

#include "rules/cards.h"
#include "table/game.h"
#include "table/qt/game_events.h"
#include "table/qt/table_menus.h"
#include "window_fixture.h"

namespace {

class OpeningTest : public testing::Test {
protected:
    OpeningTest()
    {
        game.clock = [] { return 45000.75; };
        window.setEvents(&events);
        game.Form_Load();
        window.showMaximisedAndWait();
    }
    ~OpeningTest() override { window.setEvents(nullptr); }

    // A left click at a table point, as the mouse gives it to the table.
    void clickAt(float x, float y)
    {
        TableWidget& widget = window.table();
        const QPointF device = widget.surface().toPixels(x, y);
        const QPointF local = device / widget.surface().devicePixelRatio();
        QMouseEvent press(QEvent::MouseButtonPress, local, widget.mapToGlobal(local), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &press);
    }

    // How far the painted card at a table place is from `picture` drawn
    // there: the mean difference per channel between the two, averaged over
    // the cells of a 6 x 8 grid (cell means are steady under the sub-pixel
    // shifts of the stretching, where single pixels of a fine pattern are not).
    double distanceFrom(const QImage& shown, Picture picture, float x, float y)
    {
        const TableSurface& s = window.table().surface();
        const QPointF a = s.toPixels(x, y), b = s.toPixels(x + game.larg_carta, y + game.alt_carta);
        const QRect box = QRectF(a, b).toAlignedRect();
        const QString name = picture.kind == Picture::Kind::Face
                                 ? QStringLiteral(":/cards/face%1.png").arg(picture.index, 2, 10, QLatin1Char('0'))
                                 : QStringLiteral(":/cards/back%1.png").arg(picture.index);
        const QImage expected = QImage(name)
                                    .scaled(box.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_RGB32);
        constexpr int columns = 6, rows = 8;
        double total = 0;
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                const QRect cell(box.width() * column / columns, box.height() * row / rows, box.width() / columns,
                                 box.height() / rows);
                const QColor want = meanColour(expected, cell), got = meanColour(shown, cell.translated(box.topLeft()));
                total += std::abs(want.redF() - got.redF()) + std::abs(want.greenF() - got.greenF()) +
                         std::abs(want.blueF() - got.blueF());
            }
        return total * 255 / (columns * rows * 3);
    }

    static QColor meanColour(const QImage& image, QRect area)
    {
        double r = 0, g = 0, b = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                r += c.redF(), g += c.greenF(), b += c.blueF();
            }
        const double n = double(area.width()) * area.height();
        return QColor::fromRgbF(float(r / n), float(g / n), float(b / n));
    }

    QTemporaryDir folder;
    MainWindow window;
    QtTable table{window};
    RecordingMedia music, wave;
    Game game{table, music, wave, folder.path().toStdString()};
    GameEvents events{game};
};

}  // namespace

TEST_F(OpeningTest, TwoClicksOnTheDeckLeadToADealtTable)
{
    ASSERT_TRUE(folder.isValid());
    QImage dealt;
    int deckClicks = 0;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();  // "Ripeti, prego" after a tie
        if (game.fase == fase_scelta_cartaro && game.carta_scelta == 0) {
            if (!window.menus().action(velocita(3))->isChecked())
                window.menus().action(velocita(3))->trigger();
            clickAt(511, 383);
            ++deckClicks;
        } else if (game.fase == fase_nessuna && game.pos_mazzo == 28 && dealt.isNull()) {
            dealt = window.table().grab().toImage().convertToFormat(QImage::Format_RGB32);
            window.close();
        }
    });
    user.start(60);
    QTimer::singleShot(30000, &window, [&] { window.close(); });  // never hang
    EXPECT_THROW(game.Form_Activate(), ExitProgram);
    ASSERT_FALSE(dealt.isNull()) << "the deal did not finish";
    EXPECT_GE(deckClicks, 2);
    EXPECT_FLOAT_EQ(game.velocita_gioco, 1.5f);

    // The right pictures at the right places: the human's thirteen faces
    // along the bottom, the computer's thirteen backs along the top, the
    // pile card and the stock's next back.
    const float w = game.larg_carta, h = game.alt_carta, cx = game.centro_x, cy = game.centro_y;
    for (int k = 1; k <= 13; ++k) {
        SCOPED_TRACE(k);
        const float x = float(k - 1) * w;
        EXPECT_LT(distanceFrom(dealt, faccia(game.carte_mano(seat_human, k)), x, 645), 12);
        EXPECT_LT(distanceFrom(dealt, dorso(game.carte_mano(seat_computer, k)), x, 20), 12);
    }
    EXPECT_LT(distanceFrom(dealt, faccia(game.pozzo(1)), cx - w, cy - h / 2), 12);
    EXPECT_LT(distanceFrom(dealt, dorso(game.mazzo(28)), cx, cy - h / 2), 12);
    // A wrong card does not pass for the right one.
    const int other = game.carte_mano(seat_human, 1) % 52 + 1;
    EXPECT_GT(distanceFrom(dealt, faccia(other), 0, 645), 12);
}
