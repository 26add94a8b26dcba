/*
 * Encodes sound through a temporary file and makes its bytes repeatable, and reads a clip's length
 * from the Ogg page headers without decoding. Both walk the same list of pages, which points into
 * the bytes, so these must outlive it unchanged in size.
 */
#include "sound/Ogg.h"

#include "Files.h"

#include <QTemporaryDir>
#include <QtEndian>

#include <ogg/ogg.h>

#include <numeric>

namespace oskelund::packager {
namespace {

constexpr int pageHeaderSize = 27; // before its table of segment sizes
constexpr int serialOffset = 14;   // in a page's header
constexpr int rateOffset = 12;     // in the first packet of a Vorbis stream

// Views into the bytes.
std::vector<ogg_page> pagesOf(QByteArray& bytes)
{
    std::vector<ogg_page> pages;
    auto* next = reinterpret_cast<uchar*>(bytes.data());
    const uchar* end = next + bytes.size();
    while (end - next >= pageHeaderSize && std::equal(next, next + 4, "OggS")) {
        const long headerSize = pageHeaderSize + next[pageHeaderSize - 1];
        if (end - next < headerSize)
            break;
        // The table holds one byte per segment: 255, 255 and 10 make a header of 30 bytes and a
        // body of 520.
        const long bodySize = std::accumulate(next + pageHeaderSize, next + headerSize, 0L);
        if (end - next < headerSize + bodySize)
            break;
        pages.push_back({next, headerSize, next + headerSize, bodySize});
        next += headerSize + bodySize;
    }
    return pages;
}

} // namespace

QByteArray encodeOgg(const Sound& sound)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("sound.ogg");
    writeSound(path, sound);

    // libsndfile gives the stream a random serial number.
    QByteArray bytes = readFile(path);
    for (ogg_page& page : pagesOf(bytes)) {
        qToLittleEndian<quint32>(1, page.header + serialOffset);
        // The checksum covers the serial number, so it has to be set after it.
        ogg_page_checksum_set(&page);
    }
    return bytes;
}

std::optional<Duration> oggLength(QByteArray bytes)
{
    const std::vector<ogg_page> pages = pagesOf(bytes);
    if (pages.empty() || pages.front().body_len < rateOffset + 4 ||
        !std::equal(pages.front().body, pages.front().body + 7, "\1vorbis"))
        return std::nullopt;
    const auto rate = qFromLittleEndian<quint32>(pages.front().body + rateOffset);
    // Without the end-of-stream mark the file was cut short, and its last position is not the
    // length.
    if (rate == 0 || !ogg_page_eos(&pages.back()))
        return std::nullopt;
    // The last page's position counts samples: 44100 at a rate of 22050 are 2000 ms.
    return Duration(ogg_page_granulepos(&pages.back()) * 1000 / rate);
}

} // namespace oskelund::packager
