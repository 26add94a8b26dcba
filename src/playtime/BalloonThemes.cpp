/*
 * Builds the settings of the balloon themes from one short row each. A row gives the names, the
 * number of pictures and a base look; from these come the file paths, one look for each picture
 * and a shared plan of waves that refers to the looks by number.
 */
#include "playtime/BalloonThemes.h"

namespace oskelund {
namespace {

// Three waves of eight to twelve, then two at once, so that a player who keeps up is done in about a
// minute and a half, and one who dawdles in about two and a half.
std::vector<SpawnerSettings> waves(std::vector<int> looks, std::vector<int> blowers)
{
    std::vector<int> withBlowers = looks;
    withBlowers.insert(withBlowers.end(), blowers.begin(), blowers.end());
    // The numbers in `next` are places in this list, so they must change if a wave is moved. The
    // first wave wakes the second, which on finishing wakes the last two together; in all, 34
    // objects come.
    return {
        {.looks = looks, .maxSpawn = 8, .interval = 1.5, .waitTime = 2, .next = {1}},
        {.looks = withBlowers, .maxSpawn = 10, .interval = 1.8, .waitForWakeUp = true, .next = {2, 3}},
        {.looks = looks, .maxSpawn = 8, .interval = 2.5, .waitForWakeUp = true},
        {.looks = withBlowers, .maxSpawn = 8, .interval = 2.5, .waitForWakeUp = true},
    };
}

BalloonTheme theme(const QString& name, const QString& screen, int pictures, int blowers, BalloonLook look)
{
    BalloonTheme made{screen,
                      "images/playtime/" + name + "_bg.png",
                      "images/playtime/" + name + "_burst.png",
                      "Audio/playtime/music_" + name + ".ogg",
                      {"Audio/playtime/pop_" + name + "_1.ogg", "Audio/playtime/pop_" + name + "_2.ogg"},
                      {}};
    std::vector<int> plain, blowing;
    // The pictures of the blowing objects follow the plain ones: with 7 and 1, numbers 0 to 6 are
    // plain and 7 blows. The number is both the look's place in the rules and part of its file
    // name.
    for (int i = 0; i < pictures + blowers; ++i) {
        BalloonLook each = look;
        each.picture = QStringLiteral("images/playtime/%1_%2.png").arg(name).arg(i);
        // Spreads the changes of drift so that the looks do not all turn together: from a base of
        // 2 s come 2, 2.25, 2.5 and 2.75, then 2 again.
        each.rotationTime = look.rotationTime + 0.25 * (i % 4);
        if (i >= pictures)
            each.burstForce = 40;
        made.rules.looks.push_back(each);
        (i < pictures ? plain : blowing).push_back(i);
    }
    made.rules.spawners = waves(plain, blowing);
    return made;
}

} // namespace

std::vector<BalloonTheme> balloonThemeSettings()
{
    // clang-format off
    return {
        theme("dino",      "PlayTime_Dino",      7, 1, {.radius = 4.6, .rotationTime = 2, .wobble = 1.5, .grows = true}),
        theme("space",     "PlayTime_Space",     7, 1, {.radius = 4.6, .rotationTime = 3, .rotateAround = true, .wobble = 1}),
        theme("transport", "PlayTime_Transport", 8, 1, {.radius = 4.6, .rotationTime = 2, .wobble = 2}),
        theme("animals",   "PlayTime_Animals",   8, 1, {.radius = 4.6, .rotationTime = 2.5, .wobble = 2, .grows = true}),
        theme("kids",      "PlayTime_Kids",      7, 1, {.radius = 4.6, .rotationTime = 2, .wobble = 2.5}),
        theme("food",      "PlayTime_Food",      8, 1, {.radius = 4.6, .rotationTime = 2.5, .wobble = 2}),
    };
    // clang-format on
}

} // namespace oskelund
