#pragma once

#include <QString>

#include <vector>

namespace oskelund::arcade::chase {

// A place on the ground seen from above: x to the right, z ahead.
struct Flat {
    double x = 0;
    double z = 0;

    friend bool operator==(const Flat&, const Flat&) = default;
};

enum class Terrain { Flat, Hills, City };

// A building of the city: a box standing on the ground, from `min` to `max` seen from above.
struct Building {
    Flat min, max;
    double height = 0;
    int look = 0; // which colour and roof, for the view
};

// One of the three tracks: its screen and what its ground is like. The ground of every track goes on for
// ever, in every direction, so whatever place a car reaches has ground under it.
struct Track {
    QString screen;
    Terrain terrain = Terrain::Flat;

    // The height of the ground.
    double height(Flat at) const;
    // Moves a round thing of this radius out of any building it stands in. True when it had to move.
    bool pushOut(Flat& at, double radius) const;
    // True when a round thing of this radius here would stand in a building.
    bool blocked(Flat at, double radius) const;
    // How much of the straight way from one place above the ground (at `fromHeight`) to another is clear,
    // from 0 to 1, keeping `margin` off every building and above the ground.
    double clearShare(Flat from, double fromHeight, Flat to, double toHeight, double margin) const;
    // The buildings of the city's blocks from (0, 0) to (`cityTile`, `cityTile`); the city repeats them.
    static std::vector<Building> cityTileBuildings();
};

const std::vector<Track>& tracks();
// The track of a screen; throws Error for any other name.
const Track& track(const QString& screen);

// The flat track's meadow is one tile of this size, laid side by side.
inline constexpr double meadowTile = 192;
// The hills repeat every `hillsPeriod` units both ways, so the view lays one mesh of them side by side.
inline constexpr double hillsPeriod = 192;
// The city's streets run along x and z every `cityBlock` units; a street is `streetWidth` wide and the
// middle of one crosses the middle of another at (0, 0).
inline constexpr double cityBlock = 40, streetWidth = 14;
// The city's blocks repeat every five both ways, so that the view lays one tile of them side by side.
inline constexpr int cityTileBlocks = 5;
inline constexpr double cityTile = cityTileBlocks * cityBlock;

} // namespace oskelund::arcade::chase
