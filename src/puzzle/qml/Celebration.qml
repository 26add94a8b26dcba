import QtQuick
import Oskelund.Ui

// The ten effects that close a game: shapes that drift slowly over the page and fade.
Item {
    id: celebration

    required property int effect

    readonly property var warm: ["#eeab2b", "#f3c969", "#e58f5a"]
    readonly property var fresh: ["#6aa860", "#9cc77c", "#3f8f7f"]
    readonly property var mixed: ["#e57f73", "#eeab2b", "#6aa860", "#5f9fd1", "#a585c9"]
    readonly property var effects: [
        { glyph: "star",      path: "fall",  colors: warm,  spin: 120 },
        { glyph: "balloon",   path: "rise",  colors: mixed, spin: 15 },
        { glyph: "leaf",      path: "drift", colors: fresh, spin: 200 },
        { glyph: "sparkle",   path: "burst", colors: warm,  spin: 60 },
        { glyph: "ribbon",    path: "fall",  colors: mixed, spin: 300 },
        { glyph: "ring",      path: "rise",  colors: ["#5f9fd1", "#8cc4dd", "#3f8f7f"], spin: 0 },
        { glyph: "flower",    path: "burst", colors: mixed, spin: 120 },
        { glyph: "note",      path: "drift", colors: mixed, spin: 25 },
        { glyph: "butterfly", path: "rise",  colors: mixed, spin: 40 },
        { glyph: "heart",     path: "burst", colors: ["#e57f73", "#eea59b", "#c9607a"], spin: 20 }
    ]
    readonly property var look: effects[effect - 1]

    property real time
    NumberAnimation on time { from: 0; to: 1; duration: 6000 }

    // Where a shape is, as fractions of the page, `age` into its life along the line `lane`.
    function place(lane: real, age: real): point {
        const sway = 0.03 * Math.sin(6 * age + 40 * lane);
        const angle = 2 * Math.PI * lane;
        switch (look.path) {
        case "fall": return Qt.point(lane + sway, age);
        case "rise": return Qt.point(lane + sway, 1 - age);
        case "drift": return Qt.point(age, lane + 2 * sway);
        default: return Qt.point(0.5 + 0.6 * age * Math.cos(angle), 0.5 + 0.7 * age * Math.sin(angle));
        }
    }

    Repeater {
        id: shapes
        model: 48

        Icon {
            required property int index
            // Steps of the golden ratio spread the shapes evenly without looking regular.
            readonly property real lane: (index * 0.618034) % 1
            readonly property real age: Math.max(0, Math.min(1, (celebration.time - 0.4 * index / shapes.count) / 0.6))
            readonly property point at: celebration.place(lane, age)

            name: celebration.look.glyph
            color: celebration.look.colors[index % celebration.look.colors.length]
            size: 56
            scale: 0.6 + 0.15 * (index % 4)
            x: at.x * celebration.width - size / 2
            y: at.y * celebration.height - size / 2
            rotation: celebration.look.spin * (age - 0.5) * (index % 2 ? 1 : -1)
            opacity: Math.min(0.9, 5 * age, 4 * (1 - age))
        }
    }
}
