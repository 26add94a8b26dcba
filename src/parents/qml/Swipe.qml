import QtQuick

// Belongs to the item of a list, and reports how far a touch moved upwards from its beginning to its end, so
// that the list can turn a page. The controls in the list still take their taps.
DragHandler {
    id: swipe

    property real upwards: 0

    signal swiped(real upwards)

    target: null
    xAxis.enabled: false
    onTranslationChanged: {
        if (active)
            upwards = -translation.y
    }
    onActiveChanged: {
        if (active)
            upwards = 0
        else
            swiped(upwards)
    }
}
