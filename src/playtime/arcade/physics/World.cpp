#include "playtime/arcade/physics/World.h"

#include "support/Error.h"
#include "support/ProgramFiles.h"

#include <QLibrary>

namespace oskelund::arcade::physics {
namespace {

using Make = World* (*)(double, double, double);

// The engine is beside the program in a build, and in the program's own library folder once installed.
Make openEngine()
{
    static Make make = [] {
        for (const QString& place : programFilePlaces("liboskelund_physics.so")) {
            QLibrary engine(place);
            if (auto found = reinterpret_cast<Make>(engine.resolve("oskelundMakeWorld")))
                return found;
        }
        return Make{};
    }();
    if (!make)
        throw Error("The rigid-body engine of the 3D games is missing");
    return make;
}

} // namespace

std::unique_ptr<World> makeWorld(Vec3 gravity)
{
    return std::unique_ptr<World>(openEngine()(gravity.x, gravity.y, gravity.z));
}

} // namespace oskelund::arcade::physics
