import QtQuick

// Something is on its way: a ring that turns clockwise and breathes between its full size and four fifths.
Icon {
    id: spinner

    property bool running: visible

    name: "spinner"
    size: 96

    RotationAnimation on rotation {
        running: spinner.running
        from: 0
        to: 360
        duration: 3600 // 100 degrees a second
        loops: Animation.Infinite
    }

    SequentialAnimation on scale {
        running: spinner.running
        loops: Animation.Infinite
        NumberAnimation { from: 1; to: 0.8; duration: 2000 }
        NumberAnimation { from: 0.8; to: 1; duration: 2000 }
    }
}
