/*
 * Maps a requested picture to one of 54 slots and loads its file the first time that slot is asked
 * for. The result is cached whether or not the load succeeded.
 */
#include "table/qt/card_pictures.h"

const QImage& CardPictures::picture(Picture picture)
{
    const bool face = picture.kind == Picture::Kind::Face;
    // Faces are numbered 1 to 52 and backs 0 and 1; any other index gets the shared empty image.
    if (face ? picture.index < 1 || picture.index > 52 : picture.index < 0 || picture.index > 1)
        return none_;
    // Face 1 takes slot 0 and face 52 slot 51; back 0 takes slot 52 and back 1 slot 53.
    const std::size_t slot = face ? std::size_t(picture.index - 1) : std::size_t(52 + picture.index);
    if (!tried_[slot]) {
        // Marked before loading, so a missing or unreadable file is tried once and its slot stays
        // empty.
        tried_[slot] = true;
        const QString name = face ? QStringLiteral("face%1.png").arg(picture.index, 2, 10, QLatin1Char('0'))
                                  : QStringLiteral("back%1.png").arg(picture.index);
        QImage image(folder_ + QLatin1Char('/') + name);
        if (!image.isNull())
            images_[slot] = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return images_[slot];
}
