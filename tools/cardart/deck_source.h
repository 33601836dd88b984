#pragma once

#include <QByteArray>
#include <QString>

// The deck's SVG text, unpacked when the file is gzip-compressed (.svgz);
// empty when the file cannot be read or unpacked.
QByteArray readDeckFile(const QString& path);

// `svg` without the deck maker's marks, everything else untouched: every
// use of the KDE gear logo (small on the ace of hearts, large on the backs)
// and of the "KDE" wordmark (the maker's name on the court cards). Empty
// when `svg` is not well-formed XML.
QByteArray withoutMakerMarks(const QByteArray& svg);
