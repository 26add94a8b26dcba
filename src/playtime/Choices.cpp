/*
 * Holds the tables of play time tiles and decides which can be offered, what choosing one does and
 * which comes as a surprise. Menus and surprises are both filtered by asking the navigator what it
 * can show. Choosing a tile records it in the preferences first and then opens its screen. The
 * tables last as long as the program, so pointers and spans into them stay valid.
 */
#include "playtime/Choices.h"

#include "platform/Navigator.h"
#include "playtime/PlayTimeKeys.h"
#include "storage/Preferences.h"
#include "support/Log.h"
#include "support/Random.h"

#include <array>
#include <vector>

namespace oskelund {
namespace {

// clang-format off
const std::array kinds = {
    PlayTimeChoice{screenName::balloonMenu, u"Popping", u"Pop Balloons",
                   u"Easy games for developing fine motor skills.\r\nTo exit, swipe the screen horizontally at any time.",
                   u"images/playtime/tile_balloons.png"},
    PlayTimeChoice{screenName::funMenu, u"Fun", u"Fun Games",
                   u"Intermediate games for developing fine motor skills.", u"images/playtime/tile_fun.png"},
    PlayTimeChoice{u"Albums", u"Drawing", u"Art Playground",
                   u"Intermediate games for developing self-expression, motor skills & concentration.",
                   u"images/playtime/tile_drawing.png"},
    PlayTimeChoice{screenName::videos, u"Video", u"Videos*",
                   u"Educational videos.\r\nTo exit, fast-forward the current video and swipe horizontally during "
                   u"the pause between videos.",
                   u"images/playtime/tile_videos.png"},
};

// The screen names are the same as those in the settings of the balloon themes, and the two have
// to be kept alike.
const std::array themes = {
    PlayTimeChoice{u"PlayTime_Dino",      u"Popping_Dino",      u"Dinosaur Land",   {}, u"images/playtime/tile_dino.png"},
    PlayTimeChoice{u"PlayTime_Space",     u"Popping_Space",     u"Space Adventure", {}, u"images/playtime/tile_space.png"},
    PlayTimeChoice{u"PlayTime_Transport", u"Popping_Transport", u"Road Trip",       {}, u"images/playtime/tile_transport.png"},
    PlayTimeChoice{u"PlayTime_Animals",   u"Popping_Animals",   u"Animal Kingdom",  {}, u"images/playtime/tile_animals.png"},
    PlayTimeChoice{u"PlayTime_Kids",      u"Popping_Kids",      u"Kids & Toys",     {}, u"images/playtime/tile_kids.png"},
    PlayTimeChoice{u"PlayTime_Food",      u"Popping_Food",      u"Lunch Box",       {}, u"images/playtime/tile_food.png"},
};

// A number after the key is a count of levels, and the screen is then only the start of a name.
// The three car chases share one key, so choosing any of them resets the count for all three.
const std::array games = {
    PlayTimeChoice{u"BasketBallShooting", u"BasketBallShooting",   u"Basketball",       {}, u"images/playtime/tile_basketball.png"},
    PlayTimeChoice{u"SFGGame",            u"Fly",                  u"Fly",              {}, u"images/playtime/tile_fly.png"},
    PlayTimeChoice{u"SGTGame",            u"ShootingDucks",        u"Shooting",         {}, u"images/playtime/tile_shooting.png"},
    PlayTimeChoice{u"STK_Level",          u"BuildTowers",          u"Build Towers",     {}, u"images/playtime/tile_towers.png",     &keys::towerGameOvers, 9},
    PlayTimeChoice{u"ECCGame",            u"CarChaseFlat",         u"Car Chase 1",      {}, u"images/playtime/tile_chase_flat.png", &keys::carChaseGameOvers},
    PlayTimeChoice{u"ECCGameTerrain",     u"CarChaseHillyTerrain", u"Car Chase 2",      {}, u"images/playtime/tile_chase_hills.png", &keys::carChaseGameOvers},
    PlayTimeChoice{u"ECCGameCity",        u"CarChaseCity",         u"Car Chase 3",      {}, u"images/playtime/tile_chase_city.png", &keys::carChaseGameOvers},
    PlayTimeChoice{u"CSGGame",            u"JumpSameColor",        u"Jump: Same Color", {}, u"images/playtime/tile_jump.png",       &keys::jumpGameOvers},
};
// clang-format on

// The surprises in their order: the balloons, the colouring book, then the arcade games.
std::vector<const PlayTimeChoice*> surprises()
{
    std::vector<const PlayTimeChoice*> all;
    for (const PlayTimeChoice& theme : themes)
        all.push_back(&theme);
    // Taken by position, so the drawing tile must stay third in its table.
    all.push_back(&kinds[2]);
    for (const PlayTimeChoice& game : games)
        all.push_back(&game);
    return all;
}

// Six themes and one book, counted from the front of the list above; it must follow a change in
// the number of themes.
constexpr std::size_t gentleSurprises = 7; // the balloons and the colouring book

// Level 3 of "STK_Level" is the screen "STK_Level3".
QString levelScreen(const PlayTimeChoice& choice, int level)
{
    return choice.screen.toString() + QString::number(level);
}

} // namespace

std::span<const PlayTimeChoice> playTimeKinds()
{
    return kinds;
}
std::span<const PlayTimeChoice> balloonThemes()
{
    return themes;
}
std::span<const PlayTimeChoice> funGames()
{
    return games;
}

bool isOffered(const PlayTimeChoice& choice, const Navigator& navigator)
{
    const auto anyOf = [&](std::span<const PlayTimeChoice> menu) {
        // Calls the function again for the tiles of a menu. This goes one step deep, as neither
        // table of tiles contains a menu.
        return std::ranges::any_of(menu, [&](const PlayTimeChoice& c) { return isOffered(c, navigator); });
    };
    // A menu needs its own page and at least one tile to show on it.
    if (choice.screen == screenName::balloonMenu)
        return navigator.canShow(choice.screen) && anyOf(themes);
    if (choice.screen == screenName::funMenu)
        return navigator.canShow(choice.screen) && anyOf(games);
    // Every level must be there, because the one to open is drawn only after the tile is chosen.
    if (choice.levels > 0) {
        for (int level = 1; level <= choice.levels; ++level) {
            if (!navigator.canShow(levelScreen(choice, level)))
                return false;
        }
        return true;
    }
    return navigator.canShow(choice.screen);
}

void choose(const PlayTimeChoice& choice, Preferences& preferences, Random& random, Navigator& navigator)
{
    // The count of game overs is reset and the name stored in one transaction, before the screen
    // is opened.
    preferences.transact([&] {
        if (choice.gameOvers)
            preferences.set(*choice.gameOvers, 0);
        preferences.set(keys::lastPlayTimeName, choice.name.toString());
    });
    // Draws between the same bounds that were checked when the tile was offered.
    navigator.open(choice.levels > 0 ? levelScreen(choice, random.between(1, choice.levels))
                                     : choice.screen.toString());
}

// Setting 0 gives no surprise, 1 draws from all fifteen, and any other value from the gentle ones
// only. The result is null when there is nothing to open.
const PlayTimeChoice* surprise(int setting, const Navigator& navigator, Random& random)
{
    if (setting == 0)
        return nullptr;
    std::vector<const PlayTimeChoice*> pool = surprises();
    // Must come before the filter: once tiles have been removed, the first seven could include
    // arcade games.
    if (setting != 1)
        pool.resize(gentleSurprises);
    std::erase_if(pool, [&](const PlayTimeChoice* choice) { return !isOffered(*choice, navigator); });
    // Leaves before the draw, which needs at least one entry to choose from.
    if (pool.empty())
        return nullptr;
    const PlayTimeChoice* chosen = pool[std::size_t(random.below(int(pool.size())))];
    qCInfo(logApp) << "Loading randomly selected PlayTime" << chosen->name;
    return chosen;
}

} // namespace oskelund
