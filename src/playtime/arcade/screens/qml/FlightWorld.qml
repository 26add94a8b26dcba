import QtQuick
import QtQuick3D
import Oskelund.Arcade
import Oskelund.Arcade3D

// The sky, the ground pieces, the ring and the bird, seen from behind the bird, in the light of the time of
// day, with the ring's number above it.
Arcade3DView {
    id: world

    required property FlightScreen game

    function ringNumberAt(): vector3d {
        void world.game.cameraPosition
        if (!world.camera)
            return Qt.vector3d(0, 0, -1)
        return world.mapFrom3DScene(world.game.ringAt.plus(Qt.vector3d(0, world.game.ringRadius + 0.6, 0)))
    }

    // The box round the bird and its spread wings, in the view's coordinates; empty before the first frame.
    function birdBox(): rect {
        void world.game.cameraPosition
        if (!world.camera)
            return Qt.rect(0, 0, 0, 0)
        const at = world.game.birdAt
        const ends = [Qt.vector3d(-2.2, 0, 0), Qt.vector3d(2.2, 0, 0), Qt.vector3d(0, 0.6, 0),
                      Qt.vector3d(0, -0.5, 0)].map(end => world.mapFrom3DScene(at.plus(end)))
        const left = Math.min(...ends.map(end => end.x)), right = Math.max(...ends.map(end => end.x))
        const top = Math.min(...ends.map(end => end.y)), bottom = Math.max(...ends.map(end => end.y))
        return Qt.rect(left, top, right - left, bottom - top)
    }

    sky: game.sky
    fogStart: 110
    fogEnd: 250
    screen: world.game
    eye.clipNear: 1
    sun.eulerRotation: game.sunTurn
    sun.color: game.sun
    sun.ambientColor: game.shade

    PaintedMatte {
        id: matte

        scene: world
    }
    PaintedMatte {
        id: matteCopies

        scene: world
        copies: true
    }

    Repeater3D {
        model: world.game.scenery.length
        FlightPiece {
            required property int index

            z: world.game.pieces[index]
            // A piece wholly beyond the haze is not drawn.
            visible: world.game.cameraPosition.z - z < world.fogEnd + 50
            things: world.game.scenery[index]
            meshes: world.game.meshes
            look: matte
            copies: matteCopies
        }
    }
    FlightRing {
        id: ring

        position: world.game.ringAt
        spin: world.game.ringSpin
        radius: world.game.ringRadius
        meshes: world.game.meshes
        look: matte
    }
    FlightBird {
        id: bird

        visible: world.game.birdShown
        shielded: world.game.birdShielded
        position: world.game.birdAt
        eulerRotation: world.game.birdTurn
        wings: world.game.wings
        meshes: world.game.meshes
        look: matte
    }
    FlightBurst {
        id: sparkles

        position: world.game.birdAt
        mesh: world.game.meshes + "sparkle.mesh"
        look: matte
        count: 18
        reach: 4.5
    }
    FlightBurst {
        id: feathers

        position: world.game.birdAt
        mesh: world.game.meshes + "feather.mesh"
        look: matte
        count: 9
        reach: 1.6
        fall: 2.5
    }

    Component.onCompleted: {
        game.passed.connect(() => sparkles.show())
        game.missed.connect(() => ring.missed())
        game.hurt.connect(() => feathers.show())
        game.died.connect(() => feathers.show())
        game.flapped.connect(() => bird.flap())
    }

    Text {
        readonly property vector3d at: world.ringNumberAt()

        x: at.x - width / 2
        y: at.y - height
        visible: at.z > 0 && at.y > 0
        text: world.game.ringNumber
        color: Palette3D.paper
        style: Text.Outline
        styleColor: Palette3D.darkGold
        font { pixelSize: 56; bold: true }
    }
}
