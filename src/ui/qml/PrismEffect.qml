import QtQuick

// Swings a property of `target`, such as a shader's focus, between -100 and 100. It puts the old value back
// when it stops.
FrameAnimation {
    id: effect

    property QtObject target
    property string propertyName
    property real rate: 1

    readonly property Binding swing: Binding {
        target: effect.target
        property: effect.propertyName
        value: 100 * Math.sin(effect.elapsedTime * effect.rate)
        when: effect.running
    }

    running: target !== null
}
