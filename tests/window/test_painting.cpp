// What the game paints lands on the table where the table units say, stays
// there through resizes, and text follows the surface's own state.
#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QTemporaryDir>

#include "window_fixture.h"

namespace {

const QColor green = colourOf(colore::tavolo);
const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);

// The smallest rectangle holding every pixel that is not table green.
QRect paintedArea(const QImage& image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != green)
                area |= QRect(x, y, 1, 1);
    return area;
}

// A folder with one card face and one back, each a solid colour.
class PictureFolder {
public:
    PictureFolder()
    {
        solid(QSize(96, 153), blue).save(dir.filePath("face07.png"));
        solid(QSize(96, 155), red).save(dir.filePath("back1.png"));
    }
    QString path() const { return dir.path(); }

private:
    static QImage solid(QSize size, QColor colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }
    QTemporaryDir dir;
};

class PaintingTest : public WindowTest {
protected:
    PaintingTest() : WindowTest(pictures().path()) {}
    static const PictureFolder& pictures()
    {
        static const PictureFolder folder;
        return folder;
    }

    // Resizes the (restored) window so that the table is `client` pixels.
    void resizeClient(QSize client)
    {
        if (window.isMaximized()) {
            window.showNormal();
            pumpUntil([&] { return !window.isMaximized(); });
        }
        window.resize(client.width(), client.height() + window.height() - tableWidget().height());
        ASSERT_TRUE(pumpUntil([&] { return tableWidget().size() == client; }));
    }
};

}  // namespace

TEST_F(PaintingTest, ClearPaintsTheWholeTableGreenAndHomesTheTextPosition)
{
    table.setBackColor(colore::tavolo);
    table.filledBox(0, 0, 1024, 768, colore::bianco);
    table.setCurrentX(300);
    table.setCurrentY(200);
    table.clear();
    EXPECT_TRUE(paintedArea(shown()).isNull());
    EXPECT_EQ(table.currentX(), 0);
    EXPECT_EQ(table.currentY(), 0);
}

TEST_F(PaintingTest, BoxesAndPicturesLandWhereTheTableUnitsSay)
{
    table.clear();
    table.filledBox(100, 200, 300, 250, colore::bianco);
    QImage image = shown();
    EXPECT_EQ(paintedArea(image), QRect(pixel(100, 200), pixel(300, 250)));  // both corners painted

    table.clear();
    table.box(400, 100, 600, 300, colore::blu);
    image = shown();
    EXPECT_EQ(paintedArea(image), QRect(pixel(400, 100), pixel(600, 300)));
    EXPECT_EQ(image.pixelColor(pixel(400, 200)), blue);
    EXPECT_EQ(image.pixelColor(pixel(500, 200)), green);  // an outline only

    // Pictures are stretched into their rectangle; cards edge to edge neither
    // overlap nor leave a gap.
    table.clear();
    const float w = 66.048f, h = 103.751f;
    table.paintPicture({Picture::Kind::Face, 7}, 10, 645, w, h);
    table.paintPicture({Picture::Kind::Back, 1}, 10 + w, 645, w, h);
    image = shown();
    const QPoint a = pixel(10, 645), b = pixel(10 + w, 645), c = pixel(10 + 2 * w, 645 + h);
    EXPECT_EQ(paintedArea(image), QRect(a, QPoint(c.x() - 1, c.y() - 1)));
    EXPECT_EQ(image.pixelColor(b.x() - 1, a.y() + 5), blue);
    EXPECT_EQ(image.pixelColor(b.x(), a.y() + 5), red);

    // A picture the program does not carry paints nothing.
    table.clear();
    table.paintPicture({Picture::Kind::Face, 8}, 10, 20, w, h);
    EXPECT_TRUE(paintedArea(shown()).isNull());
}

TEST_F(PaintingTest, PaintingStaysThroughResizesAndLaterPaintingUsesTheNewSize)
{
    resizeClient(QSize(800, 600));
    table.clear();
    table.filledBox(0, 0, 512, 384, colore::bianco);
    const QRect first(pixel(0, 0), pixel(512, 384));
    EXPECT_EQ(first, QRect(0, 0, 401, 301));

    resizeClient(QSize(400, 300));  // smaller: what is hidden is kept
    resizeClient(QSize(1000, 700));
    ASSERT_FALSE(events.resizes.empty());
    EXPECT_EQ(events.resizes.back().clientWidth, 1000 * 15);
    EXPECT_EQ(events.resizes.back().clientHeight, 700 * 15);
    QImage image = shown();
    EXPECT_EQ(paintedArea(image), first);  // neither rescaled nor moved; the new area green

    table.filledBox(512, 384, 1024, 768, colore::blu);
    image = shown();
    EXPECT_EQ(image.pixelColor(500, 350), blue);
    EXPECT_EQ(image.pixelColor(499, 349), green);
    EXPECT_EQ(image.pixelColor(999, 699), blue);
}

TEST_F(PaintingTest, TextIsBoldAtItsPositionAndSizedInPointsAt96Dpi)
{
    table.clear();
    table.setFontName("Arial");
    table.setFontSize(12);
    table.setForeColor(colore::bianco);
    table.setCurrentX(200);
    table.setCurrentY(300);
    table.print("MMMMM", false);
    const float afterFirst = table.currentX();
    table.print("WWWWW", true);

    // 12 points at 96 dpi are 16 pixels on a screen of any density.
    QFont expected(QStringLiteral("Liberation Sans"));
    expected.setPixelSize(16);
    expected.setBold(true);
    const QFontMetricsF metrics(expected);
    const QSize client = tableWidget().size();
    const double first = metrics.horizontalAdvance(QStringLiteral("MMMMM"));
    const double both = metrics.horizontalAdvance(QStringLiteral("MMMMMWWWWW"));
    EXPECT_NEAR(afterFirst, 200 + first * 1024 / client.width(), 0.1);
    EXPECT_EQ(table.currentX(), 0);
    EXPECT_NEAR(table.currentY(), 300 + metrics.height() * 768 / client.height(), 0.1);

    // The second print goes on where the first ended, on the same line.
    const QRect text = paintedArea(shown());
    const QPoint start = pixel(200, 300);
    EXPECT_NEAR(text.left(), start.x(), 2);
    EXPECT_GE(text.top(), start.y());
    EXPECT_LE(text.bottom(), start.y() + metrics.height());
    EXPECT_NEAR(text.width(), both, 3);
}

TEST_F(PaintingTest, FontNamesResolveToTheCarriedFonts)
{
    struct Row {
        const char* name;
        const char* family;
    };
    const Row rows[] = {{"Brush Script MT", "Dancing Script"},
                        {"Arial", "Liberation Sans"},
                        {"MS Sans Serif", "Liberation Sans"}};
    table.setFontSize(24);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QFont expected(QString::fromLatin1(row.family));
        expected.setPixelSize(32);
        expected.setBold(true);
        table.setFontName(row.name);
        table.setCurrentX(0);
        table.print("Tarsolo", false);
        const double advance = QFontMetricsF(expected).horizontalAdvance(QStringLiteral("Tarsolo"));
        EXPECT_NEAR(table.currentX(), advance * 1024 / tableWidget().width(), 0.1);
    }
}
