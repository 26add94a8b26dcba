/*
 * Turns XML text into StoredScenes and back. The forEachAttribute() overloads tie attribute names
 * to fields, and reading and writing both run through them, so a new attribute is added in one
 * place. Reader pulls tokens in document order and nests its calls as the elements nest; a bad
 * value raises an error in the stream, which ends the loops, and readCollection() throws it at the
 * end. Writing goes scene by scene, each sprite either in full or compactly, without what a
 * default sprite already says.
 */
#include "storage/Files.h"
#include "storage/StoredScenes.h"
#include "support/Error.h"

#include <QLocale>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <array>
#include <cmath>

namespace oskelund {
namespace {

// In the order of StoredSprite::Type.
constexpr std::array<QStringView, 4> typeNames = {u"", u"background", u"static", u"dynamic"};

// Each record's attributes are listed once, for the reader and the writer alike.

void forEachAttribute(QPointF& globalScale, auto visit)
{
    // rx() and ry() give references into the point, so the reader's visitor can assign through
    // them.
    visit(u"scxglobal", globalScale.rx());
    visit(u"scyglobal", globalScale.ry());
}

void forEachAttribute(StoredScene& scene, auto visit)
{
    visit(u"puzzle_ID", scene.name);
    visit(u"difficulty", scene.difficulty);
    visit(u"bundle_id", scene.bundle);
    visit(u"inside_bundle_num", scene.insideBundleNum);
    visit(u"smx", scene.mascot.rx());
    visit(u"smy", scene.mascot.ry());
}

// The order of the visits is also the order in which the attributes are written.
void forEachAttribute(StoredSprite& sprite, auto visit)
{
    visit(u"name", sprite.name);
    visit(u"type", sprite.type);
    visit(u"file", sprite.file);
    visit(u"x", sprite.position.rx());
    visit(u"y", sprite.position.ry());
    visit(u"xf", sprite.restingPosition.rx());
    visit(u"yf", sprite.restingPosition.ry());
    visit(u"xt", sprite.target.rx());
    visit(u"yt", sprite.target.ry());
    visit(u"scx", sprite.scale.rx());
    visit(u"scy", sprite.scale.ry());
    visit(u"targetscale", sprite.targetScale);
}

class Reader {
public:
    explicit Reader(const QByteArray& xml) : m_xml(xml) {}

    StoredScenes readCollection()
    {
        // A text with no element at all fails the first test, and the parser has then set an error
        // of its own.
        if (m_xml.readNextStartElement() && m_xml.name() != u"VCSceneCollection")
            m_xml.raiseError("The root element is not VCSceneCollection.");

        QPointF globalScale{1, 1};
        std::vector<StoredScene> scenes;
        // The attributes belong to the current start tag, so they must be read before the search
        // for children moves on. A missing one leaves its scale at 1.
        readAttributes(globalScale);
        forEachChild(u"VCScenes",
                     [&] { forEachChild(u"VCScene", [&] { readScene(scenes.emplace_back()); }); });
        scenes.shrink_to_fit();

        // Reads past the root element too, so that malformed text after it is still noticed. After
        // an error atEnd() is true at once.
        while (!m_xml.atEnd())
            m_xml.readNext();
        // Errors raised at any depth wait in the stream until here, with the line where reading
        // stopped.
        if (m_xml.hasError())
            throw Error(QString("line %1: %2").arg(m_xml.lineNumber()).arg(m_xml.errorString()));
        return StoredScenes(std::move(scenes), globalScale);
    }

private:
    void readScene(StoredScene& scene)
    {
        readAttributes(scene);
        forEachChild(u"VCSprites",
                     [&] { forEachChild(u"VCSprite", [&] { readSprite(scene.sprites.emplace_back()); }); });
        scene.sprites.shrink_to_fit();
    }

    // Takes the attributes first and then the child elements, which may come in any order; unknown
    // ones are skipped whole.
    void readSprite(StoredSprite& sprite)
    {
        readAttributes(sprite);
        // A sprite without a picture passes. A raised error makes each later
        // readNextStartElement() return false, so all the enclosing loops end without further
        // checks.
        if (!sprite.file.isEmpty() && !staysInside(sprite.file))
            m_xml.raiseError("The picture " + sprite.file + " is outside the package.");
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"SpriteOrderIndex")
                parse(m_xml.readElementText(), sprite.orderIndex);
            else if (m_xml.name() == u"XT")
                readNumbers(sprite.moreTargetsX);
            else if (m_xml.name() == u"YT")
                readNumbers(sprite.moreTargetsY);
            else
                m_xml.skipCurrentElement();
        }
    }

    void readNumbers(std::vector<double>& numbers)
    {
        forEachChild(u"float", [&] { parse(m_xml.readElementText(), numbers.emplace_back()); });
        numbers.shrink_to_fit();
    }

    // Calls `read` for each child of that name. `read` must leave the stream at that child's end
    // tag, as readElementText() and a finished loop of this kind do; otherwise the next step would
    // take a grandchild for a sibling.
    void forEachChild(QStringView name, const std::function<void()>& read)
    {
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == name)
                read();
            else
                m_xml.skipCurrentElement();
        }
    }

    // Matches by name, so the order in the file does not matter. An unknown attribute is ignored,
    // and a field without one keeps the value it had.
    void readAttributes(auto& record)
    {
        for (const QXmlStreamAttribute& attribute : m_xml.attributes()) {
            forEachAttribute(record, [&](QStringView name, auto& field) {
                if (name == attribute.qualifiedName())
                    parse(attribute.value(), field);
            });
        }
    }

    // The same texts come again and again (the pictures above all, each in many scenes): each is kept once,
    // as a set keeps the text it holds already.
    void parse(QStringView text, QString& field) { field = *m_texts.insert(text.toString()); }

    // The position in typeNames is the value: "static" is found at 2 and becomes Type(2). An
    // unknown text is no error and leaves the field as it was.
    static void parse(QStringView text, StoredSprite::Type& field)
    {
        const auto found = std::ranges::find(typeNames, text);
        if (found != typeNames.end())
            field = StoredSprite::Type(found - typeNames.begin());
    }

    void parse(QStringView text, int& field)
    {
        bool ok = false;
        field = text.toInt(&ok);
        requireNumber(ok, text);
    }

    void parse(QStringView text, double& field)
    {
        bool ok = false;
        field = text.toDouble(&ok);
        requireNumber(ok && std::isfinite(field), text);
    }

    // Keeps the first error. If readElementText() has failed, its text is no number either, and a
    // second message would hide the real cause.
    void requireNumber(bool ok, QStringView text)
    {
        if (!ok && !m_xml.hasError())
            m_xml.raiseError(QString("\"%1\" is not a number.").arg(text));
    }

    QXmlStreamReader m_xml;
    QSet<QString> m_texts;
};

QString format(const QString& text)
{
    return text;
}

// The reverse of parse() for a type; the value must be a valid index of typeNames.
QString format(StoredSprite::Type type)
{
    return typeNames[size_t(type)].toString();
}

// Takes an int too, by conversion: 12 gives "12". There is no exponent, and the digits are the
// fewest that read back as the same number, so 0.1 gives "0.1".
QString format(double number)
{
    return QString::number(number, 'f', QLocale::FloatingPointShortest);
}

using Attributes = QHash<QStringView, QString>;

// Takes a copy because forEachAttribute() needs a record it may modify. The keys are views of
// string literals, which outlive any hash made here.
Attributes attributesOf(StoredSprite sprite)
{
    Attributes attributes;
    forEachAttribute(sprite, [&](QStringView name, const auto& field) { attributes[name] = format(field); });
    return attributes;
}

// Leaves out empty texts, and what `implied` says too.
void writeAttributes(QXmlStreamWriter& xml, auto record, const Attributes& implied = {})
{
    // A name that `implied` lacks gives an empty text there, which differs from any text that
    // passes the first test, so the attribute is written.
    forEachAttribute(record, [&](QStringView name, const auto& field) {
        if (const QString text = format(field); !text.isEmpty() && text != implied.value(name))
            xml.writeAttribute(name.toString(), text);
    });
}

void writeNumbers(QXmlStreamWriter& xml, const QString& name, const std::vector<double>& numbers)
{
    xml.writeStartElement(name);
    for (const double number : numbers)
        xml.writeTextElement("float", format(number));
    xml.writeEndElement();
}

// Attributes must come before the first child element, since they go into the start tag that is
// still open.
void writeInFull(QXmlStreamWriter& xml, const StoredSprite& sprite)
{
    writeAttributes(xml, sprite);
    xml.writeTextElement("SpriteOrderIndex", format(sprite.orderIndex));
    // The format repeats the piece's own place at the head of each list.
    writeNumbers(xml, "XT", sprite.targetsX());
    writeNumbers(xml, "YT", sprite.targetsY());
}

void writeCompactly(QXmlStreamWriter& xml, const StoredSprite& sprite)
{
    // Made once, from a sprite with nothing set. The reader fills a sprite that starts out the
    // same, so what is left out here comes back as its default.
    static const Attributes defaults = attributesOf({});
    writeAttributes(xml, sprite, defaults);
    if (sprite.orderIndex != 0)
        xml.writeTextElement("SpriteOrderIndex", format(sprite.orderIndex));
    // One filled list brings both elements, the other one empty. Unlike the full form, these hold
    // just the further targets.
    if (!sprite.moreTargetsX.empty() || !sprite.moreTargetsY.empty()) {
        writeNumbers(xml, "XT", sprite.moreTargetsX);
        writeNumbers(xml, "YT", sprite.moreTargetsY);
    }
}

void writeScene(QXmlStreamWriter& xml, const StoredScene& scene, StoredScenes::Form form)
{
    xml.writeStartElement("VCScene");
    writeAttributes(xml, scene);
    xml.writeStartElement("VCSprites");
    for (const StoredSprite& sprite : scene.sprites) {
        xml.writeStartElement("VCSprite");
        if (form == StoredScenes::Form::Compact)
            writeCompactly(xml, sprite);
        else
            writeInFull(xml, sprite);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
}

} // namespace

StoredScenes StoredScenes::fromXml(const QByteArray& xml)
{
    return Reader(xml).readCollection();
}

QByteArray StoredScenes::toXml(Form form) const
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeStartElement("VCSceneCollection");
    xml.writeNamespace("http://www.w3.org/2001/XMLSchema", "xsd");
    xml.writeNamespace("http://www.w3.org/2001/XMLSchema-instance", "xsi");
    writeAttributes(xml, globalScale());
    xml.writeStartElement("VCScenes");
    for (const StoredScene& scene : scenes())
        writeScene(xml, scene, form);
    // Also closes VCScenes and VCSceneCollection, which are still open.
    xml.writeEndDocument();
    return bytes;
}

} // namespace oskelund
