#pragma once

#include "Key.h"
#include "drawing/Drawing.h"

class QPainter;

namespace oskelund::packager {

class Studio;

// What a node paints with.
struct Canvas {
    Studio& studio;
    QPainter& painter;
    QString css; // for the SVG within
};

// One step in the description of a Drawing. By default it is its parts, one above the other.
// Several threads paint a node at once.
class Node {
public:
    Node(const Key& settings, std::vector<Drawing> parts);
    virtual ~Node() = default;

    // Of the description alone, which names the files it uses but does not know what they hold.
    const Key& key() const { return m_key; }
    // Adds what those files hold.
    virtual void digestSources(Studio& studio, QCryptographicHash& digest) const;

    virtual QRectF frame(Studio& studio) const;
    // A box outside which it paints nothing.
    virtual QRectF reach(Studio& studio) const;
    virtual void paint(const Canvas& canvas) const;

protected:
    const Node& part(std::size_t index = 0) const { return m_parts[index].node(); }

private:
    std::vector<Drawing> m_parts;
    Key m_key;
};

template <typename Kind, typename... Arguments>
Drawing makeDrawing(Arguments&&... arguments)
{
    return Drawing(std::make_shared<const Kind>(std::forward<Arguments>(arguments)...));
}

} // namespace oskelund::packager
