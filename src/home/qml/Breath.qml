import QtQuick

// A scale that swells and sinks a little, once a second.
SequentialAnimation {
    loops: Animation.Infinite
    alwaysRunToEnd: true

    NumberAnimation { to: 1.04; duration: 250; easing.type: Easing.OutSine }
    NumberAnimation { to: 0.96; duration: 500; easing.type: Easing.InOutSine }
    NumberAnimation { to: 1; duration: 250; easing.type: Easing.InSine }
}
