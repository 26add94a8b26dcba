#include "package/Png.h"

#include "support/Error.h"

#include <QBuffer>

namespace oskelund::packager {

QByteArray encodePng(const QImage& image)
{
    constexpr int zlibLevel4 = 55; // on Qt's scale of quality
    QBuffer buffer;
    if (!image.save(&buffer, "PNG", zlibLevel4))
        throw Error("cannot encode a picture");
    return buffer.data();
}

} // namespace oskelund::packager
