import QtQuick

// One of the glyphs in content/art/ui, in any colour.
Image {
    required property string name
    property color color: Theme.ink
    property real size: 28

    width: size
    height: size
    source: name ? Theme.picture("images/ui/" + name + ".png?" + color.toString().slice(1)) : ""
    sourceSize.width: 2 * size
    sourceSize.height: 2 * size
}
