#include "card_faces.h"

#include <array>

namespace {

constexpr int kValuesPerSuit = 13;
const std::array<const char*, 4> kSuits = {"heart", "diamond", "club", "spade"};
const std::array<const char*, kValuesPerSuit> kValues = {"1", "2", "3",  "4",    "5",     "6",   "7",
                                                         "8", "9", "10", "jack", "queen", "king"};

constexpr int kAceOfSpades = 40;
// The large spade is this much wider than the deck's plain pip (about 14
// units, 31 then on a card 58 wide).
constexpr double kBigSpadeScale = 2.2;

}  // namespace

QString faceElement(int code)
{
    const int suit = (code - 1) / kValuesPerSuit;
    const int value = (code - 1) % kValuesPerSuit;
    return QStringLiteral("%1_%2").arg(QLatin1String(kValues[value]), QLatin1String(kSuits[suit]));
}

std::vector<Layer> faceLayers(const DeckRenderer& deck, int code)
{
    const QString id = faceElement(code);
    const QRectF card = deck.bounds(id);
    if (code != kAceOfSpades) {
        return {{id, card}};
    }
    // The deck's ace of spades is its outline with the corner symbols, one
    // plain pip, the indices and the shading; keep all but the pip.
    const QString pip = QStringLiteral("spade");
    const QSizeF big = deck.bounds(pip).size() * kBigSpadeScale;
    QRectF middle(QPointF(0, 0), big);
    middle.moveCenter(card.center());
    return {{QStringLiteral("card-outline-spades"), deck.bounds(QStringLiteral("card-outline-spades"))},
            {pip, middle},
            {QStringLiteral("ii-1"), deck.bounds(QStringLiteral("ii-1"))},
            {QStringLiteral("card-shadow"), deck.bounds(QStringLiteral("card-shadow"))}};
}
