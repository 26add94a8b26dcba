import QtQuick
import QtQuick.Window

// Belongs to the item of a list, and reports how far a touch moved upwards from its beginning to its end, so
// that the list can turn a page. The controls in the list still take their taps.
DragHandler {
    id: swipe

    property real upwards: 0

    signal swiped(real upwards)

    target: null
    xAxis.enabled: false
    // On a dense screen a finger that taps a control in the list moves more pixels than the system's
    // threshold allows: scale it from the 160 dpi it is meant for, never below what the system asks.
    dragThreshold: {
        const usual = Application.styleHints.startDragDistance
        return Math.max(usual, Math.round(Screen.pixelDensity * 25.4 * usual / 160))
    }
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
