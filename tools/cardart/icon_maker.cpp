/*
 * Builds a 32 x 32 window icon with 16 colours from the deck. iconLayers places the four suit
 * shapes on a card-shaped tile, DeckRenderer paints them, and toPalette turns the picture into
 * indexed colour. Index 0 is kept fully transparent for pixels under half opacity. Up to 15 more
 * colours come from a median cut over the opaque pixels, and each opaque pixel is mapped to its
 * nearest palette colour.
 */
#include "icon_maker.h"

#include <algorithm>
#include <array>
#include <vector>

#include "deck_renderer.h"

namespace {

constexpr int kIconSide = 32;
constexpr int kIconColours = 16;

using Rgb = std::array<int, 3>;

// One box of the median cut: a run of pixels in `pixels`.
struct Box {
    // `begin` and `end` bound a half-open run in the vector that medianCut reorders.
    std::size_t begin;
    std::size_t end;
    int channel = 0;  // the channel with the widest spread
    int spread = 0;
};

void measure(Box& box, const std::vector<Rgb>& pixels)
{
    // Starting at -1 lets the first channel always win, and ties go to the lower channel, red
    // first; a box of one pixel or of one colour gets a spread of 0, which medianCut never splits.
    box.spread = -1;
    for (int c = 0; c < 3; ++c) {
        int lo = 255;
        int hi = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            lo = std::min(lo, pixels[i][c]);
            hi = std::max(hi, pixels[i][c]);
        }
        if (hi - lo > box.spread) {
            box.spread = hi - lo;
            box.channel = c;
        }
    }
}

Rgb average(const Box& box, const std::vector<Rgb>& pixels)
{
    Rgb sum = {0, 0, 0};
    for (std::size_t i = box.begin; i < box.end; ++i) {
        for (int c = 0; c < 3; ++c) {
            sum[c] += pixels[i][c];
        }
    }
    const int n = static_cast<int>(box.end - box.begin);
    // Adding n / 2 rounds to the nearest value, e.g. a sum of 5 over 2 pixels gives 3. Only boxes
    // with a positive spread are split, so each half holds at least one pixel and n is never 0.
    return {(sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n};
}

// Median cut: split the box with the widest spread at its median until there
// are `count` boxes; each box's mean is a palette colour.
std::vector<Rgb> medianCut(std::vector<Rgb> pixels, int count)
{
    std::vector<Box> boxes;
    if (pixels.empty()) {
        return {};
    }
    boxes.push_back({0, pixels.size()});
    measure(boxes.back(), pixels);
    // Stops early when no box has any spread left, so the palette can have fewer than `count`
    // colours.
    while (static_cast<int>(boxes.size()) < count) {
        auto widest = std::max_element(boxes.begin(), boxes.end(),
                                       [](const Box& a, const Box& b) { return a.spread < b.spread; });
        if (widest->spread <= 0) {
            break;
        }
        Box box = *widest;
        // Only the widest box's run is sorted, by its widest channel, then split at the halfway
        // index, so a box of 5 pixels becomes runs of 2 and 3.
        std::stable_sort(pixels.begin() + box.begin, pixels.begin() + box.end,
                         [c = box.channel](const Rgb& a, const Rgb& b) { return a[c] < b[c]; });
        const std::size_t middle = box.begin + (box.end - box.begin) / 2;
        *widest = {box.begin, middle};
        measure(*widest, pixels);
        boxes.push_back({middle, box.end});
        measure(boxes.back(), pixels);
    }
    std::vector<Rgb> palette;
    for (const Box& box : boxes) {
        palette.push_back(average(box, pixels));
    }
    return palette;
}

int nearest(const std::vector<Rgb>& palette, const Rgb& colour)
{
    int best = 0;
    // Larger than any possible distance, which is at most 3 x 255 x 255 = 195075.
    int bestDistance = 1 << 30;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        int distance = 0;
        for (int c = 0; c < 3; ++c) {
            const int d = palette[i][c] - colour[c];
            distance += d * d;
        }
        // The strict comparison sends ties to the earlier palette entry.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

}  // namespace

QImage toPalette(const QImage& image, int colours)
{
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    std::vector<Rgb> opaque;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb p = source.pixel(x, y);
            // Pixels at least half opaque take part in the palette; the rest become transparent.
            if (qAlpha(p) >= 128) {
                opaque.push_back({qRed(p), qGreen(p), qBlue(p)});
            }
        }
    }
    // One colour fewer than requested, because index 0 is reserved for transparency.
    const std::vector<Rgb> palette = medianCut(opaque, colours - 1);

    QImage out(source.size(), QImage::Format_Indexed8);
    // Entries the median cut does not fill stay black.
    QList<QRgb> table(colours, qRgb(0, 0, 0));
    table[0] = qRgba(0, 0, 0, 0);
    for (std::size_t i = 0; i < palette.size(); ++i) {
        table[static_cast<int>(i) + 1] = qRgb(palette[i][0], palette[i][1], palette[i][2]);
    }
    out.setColorTable(table);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb p = source.pixel(x, y);
            // Palette entries start at index 1, after the transparent entry.
            const int index = qAlpha(p) >= 128 ? 1 + nearest(palette, {qRed(p), qGreen(p), qBlue(p)}) : 0;
            out.setPixel(x, y, static_cast<uint>(index));
        }
    }
    return out;
}

std::vector<Layer> iconLayers(const DeckRenderer& deck)
{
    // The four suits of the deck, two by two, on a white tile cut like the
    // deck's cards: large plain shapes in red and black read at 32 pixels
    // where a whole card would be a blur, and the tile keeps the black suits
    // visible on a dark title bar. Places are in icon pixels.
    const QRectF tile(0, 0, kIconSide, kIconSide);
    std::vector<Layer> layers = {{QStringLiteral("card-outline"), tile}};
    const std::array<const char*, 4> suits = {"spade", "heart", "diamond", "club"};
    // At 32 pixels the inset is 3.2, each cell 12.8 and the gap 0.64, so each suit is scaled until
    // its longer side is 12.8 - 1.28 = 11.52 pixels, then centred in its cell.
    const double inset = kIconSide * 0.1;
    const double cell = (kIconSide - 2 * inset) / 2;
    const double gap = kIconSide * 0.02;
    for (std::size_t k = 0; k < suits.size(); ++k) {
        const QString id = QLatin1String(suits[k]);
        const QSizeF natural = deck.bounds(id).size();
        const double scale = (cell - 2 * gap) / std::max(natural.width(), natural.height());
        QRectF place(QPointF(0, 0), natural * scale);
        // k % 2 picks the column and k / 2 the row, so the spade goes top left, the heart top
        // right, the diamond bottom left and the club bottom right.
        place.moveCenter(QPointF(inset + cell * static_cast<double>(k % 2) + cell / 2,
                                 inset + cell * static_cast<double>(k / 2) + cell / 2));
        layers.push_back({id, place});
    }
    // The shading is added last, so it lies over the suits as it does over a card's face.
    layers.push_back({QStringLiteral("card-shadow"), tile});
    return layers;
}

QImage makeIcon(DeckRenderer& deck)
{
    const QRectF tile(0, 0, kIconSide, kIconSide);
    // The frame is the tile itself, so the layers' places, given in icon pixels, map one to one
    // onto the 32 x 32 picture.
    return toPalette(deck.renderLayers(iconLayers(deck), tile, tile.size().toSize()), kIconColours);
}
