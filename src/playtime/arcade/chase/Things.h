#pragma once

#include "playtime/arcade/chase/Tracks.h"

namespace oskelund::arcade::chase {

enum class ThingKind { Cone, Barrel, Rock, Barrier, Coin, Toolbox };

// An obstacle, which costs the car that touches it some health and goes, or an item, which only the
// user's car picks up.
struct Thing {
    int id = 0;
    ThingKind kind = ThingKind::Cone;
    Flat at;
    double height = 0;
    double turn = 0; // degrees, drawn once so that no two look placed by hand
};

// What each kind of thing is like.
struct ThingInfo {
    ThingKind kind;
    double radius;
    double damage; // obstacles
    double score;  // items
    double repair; // items
};
const ThingInfo& info(ThingKind kind);
bool isItem(ThingKind kind);

// How far apart two places are on the ground.
double distance(Flat a, Flat b);

} // namespace oskelund::arcade::chase
