import QtQuick

Text {
    color: Theme.ink
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodyText
    horizontalAlignment: Text.AlignHCenter
    textFormat: Text.PlainText
    wrapMode: Text.Wrap

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
