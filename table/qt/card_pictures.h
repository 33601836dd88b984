// The card pictures the program carries: 52 faces and the two backs, each
// loaded once, on first use. A picture that is missing stays empty.
#pragma once

#include <QImage>
#include <QString>
#include <array>

#include "table/table_services.h"

class CardPictures {
public:
    // The folder holding face01.png .. face52.png, back0.png and back1.png.
    explicit CardPictures(QString folder = QStringLiteral(":/cards")) : folder_(std::move(folder)) {}

    // An empty image for a picture that does not exist.
    const QImage& picture(Picture picture);

private:
    QString folder_;
    std::array<QImage, 52 + 2> images_;
    std::array<bool, 52 + 2> tried_{};
    QImage none_;
};
