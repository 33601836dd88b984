// cardart: renders TarsoloX2's card faces and window icon from the free
// "Tigullio International" SVG deck that Debian ships in kdegames-card-data-kf5,
// without the deck maker's KDE marks, and draws the two card backs itself.
//
//   cardart [--deck FILE] [--out ASSETS_DIR]
//
// writes ASSETS_DIR/cards/face01.png .. face52.png, back0.png, back1.png and
// ASSETS_DIR/icon/tarsolox2.png. The output depends only on the deck file.

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>
#include <array>

#include "card_backs.h"
#include "card_faces.h"
#include "deck_renderer.h"
#include "deck_source.h"
#include "icon_maker.h"

namespace {

const QString kDefaultDeck =
    QStringLiteral("/usr/share/carddecks/svg-tigullio-international/tigullio-international.svgz");

// The deck's cards are 58 x 88 (1 : 1.52); the game's faces are 96 x 153
// (1 : 1.594). We stretch the card 5 % vertically rather than fit it: the
// game paints every picture stretched into its card rectangle and lays cards
// edge to edge or overlapping, so the green bands of a fitted card would cut
// notches into its neighbours, while pips and figures 5 % taller go unseen.
constexpr QSize kFaceSize(96, 153);
// The two packs' backs have their own heights; they are stretched the same way,
// so that painted in the same card rectangle they match the faces.
constexpr QSize kFirstBackSize(96, 154);
constexpr QSize kSecondBackSize(96, 155);

// What shows through the rounded corners: the table's green on the faces,
// a slightly lighter green on the backs.
const QColor kTableGreen(0, 112, 0);
const QColor kBackGreen(0, 128, 0);

struct Back {
    QColor ink;
    const char* file;
    QSize size;
};
// The first pack is blue, the second red: deep enough to tell the two packs
// apart at a glance on the green table.
const std::array<Back, 2> kBacks = {{{QColor(0x1d, 0x4f, 0xb0), "back0.png", kFirstBackSize},
                                     {QColor(0xc8, 0x1e, 0x28), "back1.png", kSecondBackSize}}};

bool save(const QImage& image, const QString& path, QTextStream& err)
{
    if (!image.save(path, "PNG")) {
        err << "cardart: cannot write " << path << "\n";
        return false;
    }
    return true;
}

bool sameRect(const QRectF& a, const QRectF& b)
{
    constexpr double kTolerance = 0.01;
    return qAbs(a.left() - b.left()) < kTolerance && qAbs(a.top() - b.top()) < kTolerance &&
           qAbs(a.width() - b.width()) < kTolerance && qAbs(a.height() - b.height()) < kTolerance;
}

// Every element the pictures need must be there, and every card must cover
// the same rectangle: one that did not would come out at another scale.
bool checkDeck(const DeckRenderer& deck, QTextStream& err)
{
    QStringList ids;
    for (int code = 1; code <= kFaceCount; ++code) {
        ids << faceElement(code);
        for (const Layer& layer : faceLayers(deck, code)) {
            ids << layer.id;
        }
    }
    for (const Layer& layer : iconLayers(deck)) {
        ids << layer.id;
    }
    for (const QString& id : ids) {
        if (!deck.hasElement(id)) {
            err << "cardart: the deck has no element " << id << "\n";
            return false;
        }
    }
    const QRectF reference = deck.bounds(faceElement(1));
    for (int code = 1; code <= kFaceCount; ++code) {
        if (!sameRect(deck.bounds(faceElement(code)), reference)) {
            err << "cardart: " << faceElement(code) << " is not the size of the other cards\n";
            return false;
        }
    }
    return true;
}

bool renderAll(DeckRenderer& deck, const QDir& out, QTextStream& err)
{
    const QRectF card = deck.bounds(faceElement(1));
    for (int code = 1; code <= kFaceCount; ++code) {
        const QString file = QStringLiteral("cards/face%1.png").arg(code, 2, 10, QLatin1Char('0'));
        const QImage face = deck.renderCard(faceLayers(deck, code), card, kFaceSize, kTableGreen);
        if (!save(face, out.filePath(file), err)) {
            return false;
        }
    }
    for (const Back& back : kBacks) {
        const QImage picture = drawBack(back.ink, back.size, kBackGreen);
        if (!save(picture, out.filePath(QStringLiteral("cards/") + QLatin1String(back.file)), err)) {
            return false;
        }
    }
    return save(makeIcon(deck), out.filePath(QStringLiteral("icon/tarsolox2.png")), err);
}

}  // namespace

int main(int argc, char** argv)
{
    // No display is needed: everything is painted into images.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders the card pictures and the window icon."));
    parser.addHelpOption();
    const QCommandLineOption deckOption(QStringLiteral("deck"), QStringLiteral("The SVG deck."),
                                        QStringLiteral("file"), kDefaultDeck);
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("The assets folder."),
                                       QStringLiteral("dir"), QStringLiteral("assets"));
    parser.addOption(deckOption);
    parser.addOption(outOption);
    parser.process(app);

    DeckRenderer deck(withoutMakerMarks(readDeckFile(parser.value(deckOption))));
    if (!deck.isValid()) {
        err << "cardart: cannot read the deck " << parser.value(deckOption) << "\n";
        return 1;
    }
    if (!checkDeck(deck, err)) {
        return 1;
    }
    const QDir out(parser.value(outOption));
    if (!out.mkpath(QStringLiteral("cards")) || !out.mkpath(QStringLiteral("icon"))) {
        err << "cardart: cannot create the folders in " << out.path() << "\n";
        return 1;
    }
    return renderAll(deck, out, err) ? 0 : 1;
}
