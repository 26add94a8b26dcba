import QtQuick
import QtQuick3D
import Oskelund.Arcade3D

// What shows for a moment where something happened, as its age goes from 0 to 1: bits thrown out and
// falling for a knock, puffs for a wreck, sparkles rising for a coin or a repair kit.
Node {
    id: burst

    required property Scene3D scene
    required property int kind
    required property real age

    // ready, hit, wreck, crash, pickup, repair, unlock: how many bits, their colours, how far and how high
    // they go, how big they start, and whether they are puffs.
    readonly property var look: [
        [0, ["#eeab2b"], 0, 0, 0, false],
        [7, ["#faf5ec", "#eeab2b"], 1.6, 1.2, 0.22, false],
        [6, ["#b8b2a8", "#7d7a75"], 1.4, 1.6, 0.7, true],
        [9, ["#e08a3c", "#b8b2a8", "#7d7a75"], 2.4, 2.2, 1.0, true],
        [8, ["#eeab2b", "#fff4c2"], 0.9, 2.6, 0.2, false],
        [8, ["#7fb069", "#faf5ec"], 0.9, 2.6, 0.22, false],
        [12, ["#eeab2b", "#fff4c2"], 1.8, 2.4, 0.18, false],
    ][kind]

    Repeater3D {
        model: burst.look[0]
        Model {
            required property int index
            readonly property real angle: index / burst.look[0] * 2 * Math.PI + index
            readonly property real out: burst.look[2] * (0.4 + 0.6 * burst.age) * (1 + (index % 3) * 0.25)
            readonly property bool puff: burst.look[5]
            source: puff ? "#Sphere" : "#Cube"
            position: Qt.vector3d(Math.cos(angle) * out,
                                  0.6 + burst.look[3] * burst.age - (puff ? 0 : 2.5 * burst.age * burst.age),
                                  Math.sin(angle) * out)
            eulerRotation: Qt.vector3d(burst.age * 360 + index * 40, burst.age * 200, 0)
            // Puffs swell and then shrink away, bits shrink as they fly: nothing needs to fade.
            scale: {
                const grow = puff ? Math.min(0.5 + 1.5 * burst.age, 3 * (1 - burst.age)) : 1 - 0.8 * burst.age;
                const s = burst.look[4] * grow / 100;
                return Qt.vector3d(s, s, s);
            }
            materials: Matte {
                scene: burst.scene
                tint: burst.look[1][index % burst.look[1].length]
                glow: 0.3
            }
        }
    }
}
