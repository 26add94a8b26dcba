/*
 * Sells looks for the ball and remembers which one is worn, reading money, unlocks and choice from
 * the preferences on each call. Callers and the stored choice name a look by its place in the
 * table, so a new look belongs at the end, or stored choices would shift.
 */
#include "playtime/arcade/jump/Shop.h"

#include "playtime/arcade/ArcadeKeys.h"

namespace oskelund::arcade::jump {

namespace {

const Key<int> ballLook{"PlayerIndex"};

Key<int> unlockKey(const BallLook& look)
{
    return {look.name, look.unlockedAtStart ? 1 : 0};
}

} // namespace

const std::vector<BallLook>& ballLooks()
{
    // clang-format off
    static const std::vector<BallLook> looks = {
        {"BallShiny", 0, true},
        {"BallStriped", 10},
        {"BallStar", 25},
        {"BallFlower", 45},
        {"BallPlanet", 70},
        {"BallSun", 100},
    };
    // clang-format on
    return looks;
}

int Shop::money() const
{
    return m_preferences.get(keys::arcadeMoney);
}

bool Shop::unlocked(int look) const
{
    return look >= 0 && look < int(ballLooks().size()) &&
           m_preferences.get(unlockKey(ballLooks()[look])) != 0;
}

int Shop::selected() const
{
    const int look = m_preferences.get(ballLook);
    // A stored number also falls back to 0 when its look is still locked.
    return unlocked(look) ? look : 0;
}

Shop::Outcome Shop::tryUnlock(int look)
{
    // Needed before unlocked(), which answers false for a bad index too and would let the table be
    // read out of range below.
    if (look < 0 || look >= int(ballLooks().size()))
        return Outcome::Refused;
    if (unlocked(look)) {
        m_preferences.set(ballLook, look);
        return Outcome::Selected;
    }
    // With a price of 10, a balance of 11 buys and leaves 1.
    const BallLook& wanted = ballLooks()[look];
    // As the shop has always done: the money left must stay above nothing, so a balance of exactly the price
    // is not enough.
    if (money() - wanted.price <= 0)
        return Outcome::Refused;
    m_preferences.transact([&] {
        m_preferences.set(keys::arcadeMoney, money() - wanted.price);
        m_preferences.set(unlockKey(wanted), 1);
        m_preferences.set(ballLook, look);
    });
    return Outcome::Unlocked;
}

} // namespace oskelund::arcade::jump
