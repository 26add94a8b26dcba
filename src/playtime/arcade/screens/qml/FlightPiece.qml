import QtQuick
import QtQuick3D
import Oskelund.Arcade3D

// One piece of the ground with all that stands on it. Each kind of thing is one model drawn once for all its
// copies on the piece, so that a piece costs a few draws however much stands on it.
Node {
    id: piece

    required property url meshes
    required property PaintedMatte look
    required property PaintedMatte copies
    property var things: [] // {kind, at, turn, size}, in the piece's own coordinates

    Model {
        source: piece.meshes + "ground.mesh"
        materials: [piece.look]
    }

    Component {
        id: kindModel

        Model {
            materials: [piece.copies]
        }
    }
    Component {
        id: copy

        InstanceListEntry {}
    }
    Component {
        id: copyList

        InstanceList {}
    }

    Component.onCompleted: {
        const kinds = {}
        for (const thing of things)
            (kinds[thing.kind] = kinds[thing.kind] || []).push(thing)
        for (const kind in kinds) {
            const list = copyList.createObject(piece)
            list.instances = kinds[kind].map(thing => copy.createObject(list, {
                position: thing.at,
                eulerRotation: Qt.vector3d(0, thing.turn, 0),
                scale: Qt.vector3d(thing.size, thing.size, thing.size)
            }))
            kindModel.createObject(piece, {source: piece.meshes + kind + ".mesh", instancing: list})
        }
    }
}
