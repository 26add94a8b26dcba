/*
 * Loads SVG drawings from our folder or from Noto's icon set and keeps them in memory by name.
 * Both kinds pass through Artwork::fromMarkup, which finds the frame and makes the key. One mutex
 * guards all the caches and is held while a file is read, so threads that want the same drawing do
 * not read it twice. It is not recursive: the public methods must not call one another.
 */
#include "drawing/ArtLibrary.h"

#include "Files.h"
#include "support/Error.h"

#include <QJsonDocument>
#include <QXmlStreamReader>

namespace oskelund::packager {

Artwork Artwork::fromMarkup(const QByteArray& markup)
{
    QXmlStreamReader xml(markup);
    xml.readNextStartElement();
    // The numbers may be parted by commas, spaces or both: "0,0, 128 128" still gives four parts.
    const QStringList box =
        xml.attributes().value("viewBox").toString().replace(',', ' ').simplified().split(' ');
    // A missing or unreadable number counts as 0, so a drawing without a viewBox gets an empty
    // frame and is caught below.
    const QRectF frame(box.value(0).toDouble(), box.value(1).toDouble(), box.value(2).toDouble(),
                       box.value(3).toDouble());
    if (frame.isEmpty())
        throw Error("the drawing has no viewBox");
    return {markup, frame, keyOf(markup)};
}

QString svgDocument(const QRectF& frame, const QString& elements)
{
    // The elements are appended rather than passed through arg, which would take a "%1" in them
    // for a place to fill.
    return QStringLiteral(
               R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")"
               R"( viewBox="%1 %2 %3 %4">)")
               .arg(frame.x())
               .arg(frame.y())
               .arg(frame.width())
               .arg(frame.height()) +
           elements + "</svg>";
}

ArtLibrary::ArtLibrary(QString artFolder, QString notoFolder)
    : m_artFolder(std::move(artFolder)), m_notoFolder(std::move(notoFolder))
{
}

Artwork ArtLibrary::art(const QString& name)
{
    const std::lock_guard lock(m_mutex);
    // If reading or parsing throws, nothing is inserted, and a later call tries again.
    if (!m_art.contains(name))
        m_art.insert(name, Artwork::fromMarkup(readFile(m_artFolder + '/' + name + ".svg")));
    return m_art.value(name);
}

Artwork ArtLibrary::noto(const QString& name)
{
    const std::lock_guard lock(m_mutex);
    if (m_noto.contains(name))
        return m_noto.value(name);
    // The whole set is parsed once, when the first Noto drawing is asked for.
    if (m_notoSet.isEmpty())
        m_notoSet = QJsonDocument::fromJson(readFile(m_notoFolder + "/icons.json")).object();

    // A name that is no alias stands for itself. Only one step is followed, from alias to parent.
    const QString icon = m_notoSet.value("aliases")[name]["parent"].toString(name);
    const QString elements = m_notoSet.value("icons")[icon]["body"].toString();
    if (elements.isEmpty())
        throw Error(QStringLiteral("Noto Emoji has no \"%1\"").arg(name));
    // The set holds just the elements, so they need a document around them. It is kept under the
    // name asked for, so an alias and its parent have an entry each.
    return *m_noto.insert(name, Artwork::fromMarkup(svgDocument({0, 0, 128, 128}, elements).toUtf8()));
}

Key ArtLibrary::notoEdition()
{
    const std::lock_guard lock(m_mutex);
    if (m_notoEdition.isEmpty())
        m_notoEdition = keyOf(readFile(m_notoFolder + "/package.json"));
    return m_notoEdition;
}

} // namespace oskelund::packager
