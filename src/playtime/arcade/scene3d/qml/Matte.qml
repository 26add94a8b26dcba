import QtQuick
import QtQuick3D

// The one material of the 3D games: a flat, matte colour under the sun, fading into the sky with distance.
// Give it the scene whose fog it takes: `Matte { scene: view; tint: Palette3D.teal }`. A mesh with colours
// of its own shows them times the tint: leave the tint white for it.
CustomMaterial {
    property Scene3D scene
    property color tint: Palette3D.paper
    // How much of its own colour it gives off, 0 to 1, for things that glow or must stay bright in shade.
    property real glow: 0

    property color sky: scene ? scene.sky : Palette3D.sky
    property real fogStart: scene ? scene.fogStart : 1e6
    property real fogEnd: scene ? scene.fogEnd : 2e6

    shadingMode: CustomMaterial.Shaded
    // Resolved here: a plain file name would be looked for beside the page that uses the material.
    fragmentShader: Qt.resolvedUrl("matte.frag")
}
