pragma Singleton
import QtQuick

// The colours of every 3D game: the app's paper, teal and gold, with a soft sky, grass, terracotta and slate,
// and a lighter and darker shade of each where a model needs two.
QtObject {
    readonly property color paper: "#faf5ec"
    readonly property color teal: "#23685f"
    readonly property color lightTeal: "#4f9488"
    readonly property color gold: "#eeab2b"
    readonly property color darkGold: "#c98a1c"
    readonly property color sky: "#bfe0ee"
    readonly property color grass: "#8fb86a"
    readonly property color darkGrass: "#5f8f4a"
    readonly property color terracotta: "#c8704f"
    readonly property color darkTerracotta: "#a4543a"
    readonly property color slate: "#4c5b66"
    readonly property color lightSlate: "#8a98a3"
    readonly property color wood: "#9a6b45"

    // The sunlight and the light of the sky on the shaded side, warm and soft.
    readonly property color sunlight: "#fff4e2"
    readonly property color shade: "#7c8086"
}
