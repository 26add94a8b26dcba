#include "playtime/arcade/chase/Garage.h"

#include "playtime/arcade/ArcadeKeys.h"

#include <algorithm>

namespace oskelund::arcade::chase {

namespace {

const Key<int> currentCar{"CurrentCar"};
const QString moneySign = "$";

Key<int> unlockKey(const CarModel& car)
{
    return {car.name, car.unlockedAtStart ? 1 : 0};
}

} // namespace

CarStats statMaxima()
{
    CarStats most;
    for (const CarModel& car : shopCars()) {
        most.speed = std::max(most.speed, car.speed);
        most.rotateSpeed = std::max(most.rotateSpeed, car.rotateSpeed);
        most.health = std::max(most.health, car.health);
        most.damage = std::max(most.damage, double(car.damage));
    }
    return most;
}

Garage::Garage(Preferences& preferences) : m_preferences(preferences)
{
    const int stored = m_preferences.get(currentCar);
    m_shown = stored >= 0 && stored < int(shopCars().size()) ? stored : 0;
    change(0);
}

bool Garage::unlocked(int car) const
{
    return car >= 0 && car < int(shopCars().size()) && m_preferences.get(unlockKey(shopCars()[car])) != 0;
}

int Garage::money() const
{
    return m_preferences.get(keys::arcadeMoney);
}

QString Garage::priceText() const
{
    return unlocked(m_shown) ? QString("GO!") : QString::number(car().price) + moneySign;
}

QString Garage::moneyText() const
{
    return QString::number(money()) + moneySign;
}

void Garage::change(int step)
{
    const int count = int(shopCars().size());
    m_shown = ((m_shown + step) % count + count) % count;
    if (unlocked(m_shown))
        m_preferences.set(currentCar, m_shown);
}

Garage::Outcome Garage::select()
{
    if (unlocked(m_shown))
        return Outcome::Start;
    // A balance of exactly the price is enough, and leaves nothing.
    if (money() < car().price)
        return Outcome::Refused;
    m_preferences.transact([&] {
        m_preferences.set(keys::arcadeMoney, money() - car().price);
        m_preferences.set(unlockKey(car()), 1);
        m_preferences.set(currentCar, m_shown);
    });
    return Outcome::Unlocked;
}

} // namespace oskelund::arcade::chase
