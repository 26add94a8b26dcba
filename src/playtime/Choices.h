#pragma once

#include "storage/Key.h"

#include <QStringView>

#include <span>

namespace oskelund {

class Navigator;
class Preferences;
class Random;

namespace screenName {
inline constexpr QStringView balloonMenu = u"SelectPlayTimePopping";
inline constexpr QStringView funMenu = u"SelectPlayTimeFun";
inline constexpr QStringView videos = u"PlaytimeVideo";
} // namespace screenName

// One thing to choose at play time: a game, or a menu of them.
struct PlayTimeChoice {
    QStringView screen;
    QStringView name;                    // what the cloud is told was chosen
    QStringView title;                   // English, translated where shown
    QStringView detail;                  // English, under the title; may be empty
    QStringView tile;                    // a picture of the package
    const Key<int>* gameOvers = nullptr; // started at 0 when chosen
    int levels = 0;                      // the screen's name takes a level from 1 to this, if any
};

// The menu of kinds, the six balloon themes and the arcade games, in their order.
std::span<const PlayTimeChoice> playTimeKinds();
std::span<const PlayTimeChoice> balloonThemes();
std::span<const PlayTimeChoice> funGames();

// Whether the window can show the choice's screen (see Navigator::canShow), or a menu with such a game in it.
bool isOffered(const PlayTimeChoice& choice, const Navigator& navigator);

// Notes the choice for the cloud, starts its counter and opens it.
void choose(const PlayTimeChoice& choice, Preferences& preferences, Random& random, Navigator& navigator);

// What the start opens by the caregivers' setting: the menu (0); a surprise among every game (1), or among
// the balloons and the colouring book (any other value). A surprise draws only from the games offered.
// Null for the menu.
const PlayTimeChoice* surprise(int setting, const Navigator& navigator, Random& random);

} // namespace oskelund
