import QtQuick
import QtQuick3D

// The matte material for meshes that carry their own colours, as the packager makes them: lit by the
// scene's sun, with its shade, and fading into the sky as `Matte` does. `tint` multiplies the mesh's
// colours; `copies` is for a model drawn many times over by instancing.
CustomMaterial {
    property Scene3D scene
    property color tint: "white"
    property bool copies: false

    property color sky: scene ? scene.sky : Palette3D.sky
    property real fogStart: scene ? scene.fogStart : 1e6
    property real fogEnd: scene ? scene.fogEnd : 2e6
    property color sunlight: scene ? scene.sun.color : Palette3D.sunlight
    property color shade: scene ? scene.sun.ambientColor : Palette3D.shade
    property vector3d sunDirection: scene ? scene.sun.forward : Qt.vector3d(0, -1, 0)

    shadingMode: CustomMaterial.Unshaded
    // Resolved here: a plain file name would be looked for beside the page that uses the material.
    vertexShader: Qt.resolvedUrl(copies ? "painted_copies.vert" : "painted.vert")
    fragmentShader: Qt.resolvedUrl("painted.frag")
}
