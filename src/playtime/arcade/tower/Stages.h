#pragma once

#include "playtime/arcade/tower/Fall.h"

#include <QString>

#include <vector>

namespace oskelund::arcade::tower {

inline constexpr int stageCount = 9;

// One piece of a stage's scenery: a primitive shape of `size` units around `centre`, turned about the
// vertical by `turn` degrees and then tipped about its own z by `tilt` degrees (a roof is a tipped cube).
struct Prop {
    // "cube", "sphere", "cylinder", or "cone" and "dome" (a ball's upper half), both standing on their base
    QString shape;
    Vector centre;
    Vector size;
    QString colour;
    double turn = 0;
    double tilt = 0;
};

// The light of a time of day: its colour and strength, and the tint it gives the sky.
struct TimeOfDay {
    QString light;
    double brightness = 1;
    QString skyTint;
    double tintShare = 0;
};

// How one stage looks: its sky, the ground and the scenery around the tower, and the colours its blocks run
// through. The rules are the same on every stage. Far things take on the haze, the sky's colour near the
// horizon, so that they fade into it. The package makes the scenery into one model for each stage.
struct Stage {
    QString screen; // "STK_Level1" ...
    QString sky;
    QString haze;
    QString firstBlock, secondBlock; // the blocks run from one to the other and back, every 16 blocks
    std::vector<Prop> props;

    QString blockColour(int number) const;
    // The sky of a round: each new round of a stage comes at the next time of day.
    QString skyAt(const TimeOfDay& time) const;
};

// The nine stages, the first as "STK_Level1".
const std::vector<Stage>& stages();
// Three times of day; a play time starts at the second, midday.
const std::vector<TimeOfDay>& timesOfDay();
const TimeOfDay& timeOfDayOfRound(int round);

// `from` moved towards `to` by `share`, 0 to 1, in "#rrggbb".
QString mix(const QString& from, const QString& to, double share);

} // namespace oskelund::arcade::tower
