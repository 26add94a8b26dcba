#pragma once

#include "Key.h"

#include <QHash>
#include <QJsonObject>
#include <QRectF>
#include <QString>

#include <mutex>

namespace oskelund::packager {

// A whole SVG document.
struct Artwork {
    QByteArray markup;
    QRectF frame; // its viewBox
    Key key;

    static Artwork fromMarkup(const QByteArray& markup);
};

QString svgDocument(const QRectF& frame, const QString& elements);

// Our own drawings and Noto's, each read once. Safe between threads. A missing drawing throws Error.
class ArtLibrary {
public:
    ArtLibrary(QString artFolder, QString notoFolder);

    Artwork art(const QString& name);
    Artwork noto(const QString& name);
    // Changes with any Noto drawing, without the cost of reading all 25 MB of them.
    Key notoEdition();

private:
    QString m_artFolder;
    QString m_notoFolder;

    std::mutex m_mutex;
    QHash<QString, Artwork> m_art;
    QHash<QString, Artwork> m_noto;
    QJsonObject m_notoSet;
    Key m_notoEdition;
};

} // namespace oskelund::packager
