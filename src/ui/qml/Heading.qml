import QtQuick

Label {
    color: Theme.accent
    font.pixelSize: Theme.headingText
    font.bold: true

    Accessible.role: Accessible.Heading
}
