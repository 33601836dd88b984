/*
 * Loads a card deck's SVG text from a file, unpacking it with zlib when it starts with the gzip
 * signature, and rewrites that text without any `use` element that points at one of four mark
 * elements. readDeckFile and withoutMakerMarks do not depend on each other. Each returns an empty
 * array when it fails.
 */
#include "deck_source.h"

#include <zlib.h>

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <array>
#include <vector>

namespace {

// The elements that draw the maker's marks, as the deck's uses name them.
const std::array<QLatin1String, 4> kMarks = {QLatin1String("#k-logo"), QLatin1String("#k-logo-big"),
                                             QLatin1String("#big-logo"), QLatin1String("#cardmaker")};

bool isGzip(const QByteArray& data)
{
    // Only the first two bytes are compared with the gzip signature.
    return data.size() > 2 && static_cast<unsigned char>(data[0]) == 0x1f &&
           static_cast<unsigned char>(data[1]) == 0x8b;
}

QByteArray gunzip(const QByteArray& packed)
{
    z_stream stream{};
    // 16 + the largest window: a gzip header and trailer around the data.
    constexpr int kGzipWindow = 16 + MAX_WBITS;
    if (inflateInit2(&stream, kGzipWindow) != Z_OK) {
        return {};
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    QByteArray text;
    std::array<char, 65536> chunk{};
    int status = Z_OK;
    // inflate returns Z_OK while it makes progress; each pass writes up to 64 KiB and appends what
    // it wrote. The loop ends on Z_STREAM_END or on an error, and only a complete stream is
    // returned, so a truncated file gives an empty result.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        text.append(chunk.data(), static_cast<qsizetype>(chunk.size() - stream.avail_out));
    }
    // Frees zlib's state whether the stream ended or failed.
    inflateEnd(&stream);
    return status == Z_STREAM_END ? text : QByteArray();
}

bool isMark(const QDomElement& element)
{
    // The href is compared whole, so "#k-logo" does not match "#k-logo-big".
    const QString target = element.attribute(QStringLiteral("xlink:href"));
    for (const QLatin1String mark : kMarks) {
        if (target == mark) {
            return true;
        }
    }
    return false;
}

}  // namespace

QByteArray readDeckFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray data = file.readAll();
    return isGzip(data) ? gunzip(data) : data;
}

QByteArray withoutMakerMarks(const QByteArray& svg)
{
    QDomDocument document;
    // Text that does not parse gives an empty result instead of the input.
    if (!document.setContent(svg)) {
        return {};
    }
    // Collected first: removing a node while walking a live list skips nodes.
    std::vector<QDomElement> marks;
    const QDomNodeList uses = document.elementsByTagName(QStringLiteral("use"));
    for (int i = 0; i < uses.size(); ++i) {
        const QDomElement use = uses.at(i).toElement();
        if (isMark(use)) {
            marks.push_back(use);
        }
    }
    for (QDomElement& mark : marks) {
        mark.parentNode().removeChild(mark);
    }
    return document.toByteArray();
}
