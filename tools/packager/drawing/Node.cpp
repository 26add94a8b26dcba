/*
 * Holds what nodes do by default, which is to pass each request on to their parts in order, and
 * the layering built on that. A node's key digests its settings and then its parts' keys, so equal
 * descriptions share a key and the order of layers matters.
 */
#include "drawing/Node.h"

namespace oskelund::packager {

Node::Node(const Key& settings, std::vector<Drawing> parts) : m_parts(std::move(parts))
{
    QCryptographicHash digest(QCryptographicHash::Md5);
    digest.addData(settings);
    for (const Drawing& part : m_parts)
        digest.addData(part.node().key());
    m_key = digest.result();
}

void Node::digestSources(Studio& studio, QCryptographicHash& digest) const
{
    for (const Drawing& part : m_parts)
        part.node().digestSources(studio, digest);
}

QRectF Node::frame(Studio& studio) const
{
    QRectF all;
    for (const Drawing& part : m_parts)
        all |= part.node().frame(studio);
    return all;
}

QRectF Node::reach(Studio& studio) const
{
    QRectF all;
    for (const Drawing& part : m_parts)
        all |= part.node().reach(studio);
    return all;
}

void Node::paint(const Canvas& canvas) const
{
    for (const Drawing& part : m_parts)
        part.node().paint(canvas);
}

// An empty list of layers rather than a null pointer, so that node() has something to refer to.
Drawing::Drawing() : Drawing(layers({})) {}

Drawing::Drawing(std::shared_ptr<const Node> node) : m_node(std::move(node)) {}

Drawing Drawing::operator+(const Drawing& above) const
{
    return layers({*this, above});
}

Drawing& Drawing::operator+=(const Drawing& above)
{
    return *this = *this + above;
}

Drawing layers(std::vector<Drawing> drawings)
{
    return makeDrawing<Node>("layers", std::move(drawings));
}

} // namespace oskelund::packager
