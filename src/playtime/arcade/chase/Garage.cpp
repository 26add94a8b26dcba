/*
 * Keeps the car shop's stock: change() moves the shown car round the shop's list, and select()
 * buys it or lets the game start. Buying a car and showing an unlocked one both go through
 * choose(), and takeChange() hands out the whole stock once after a change. The constructor first
 * fits a stored stock to the shop, which the later lookups rely on.
 */
#include "playtime/arcade/chase/Garage.h"

#include <algorithm>

namespace oskelund::arcade::chase {

namespace {

const QString moneySign = "$";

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

Garage::Garage(Stock stock) : m_stock(std::move(stock))
{
    m_stock.unlocked.resize(shopCars().size());
    for (std::size_t car = 0; car < shopCars().size(); ++car)
        if (shopCars()[car].unlockedAtStart)
            m_stock.unlocked[car] = true;
    const int stored = m_stock.current;
    m_shown = stored >= 0 && stored < int(shopCars().size()) ? stored : 0;
    change(0);
}

bool Garage::unlocked(int car) const
{
    return car >= 0 && car < int(shopCars().size()) && m_stock.unlocked[std::size_t(car)];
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
    // The second remainder keeps a step back from 0 in range: of 5 cars, -1 gives -1, then 4.
    m_shown = ((m_shown + step) % count + count) % count;
    if (unlocked(m_shown))
        choose(m_shown);
}

Garage::Outcome Garage::select()
{
    if (unlocked(m_shown))
        return Outcome::Start;
    // A balance of exactly the price is enough, and leaves nothing.
    if (money() < car().price)
        return Outcome::Refused;
    m_stock.money -= car().price;
    m_stock.unlocked[std::size_t(m_shown)] = true;
    // Needed beside choose(), which marks no change when the locked car was already the stored
    // current one.
    m_changed = true;
    choose(m_shown);
    return Outcome::Unlocked;
}

std::optional<Stock> Garage::takeChange()
{
    if (!std::exchange(m_changed, false))
        return std::nullopt;
    return m_stock;
}

void Garage::choose(int car)
{
    if (m_stock.current != car)
        m_changed = true;
    m_stock.current = car;
}

} // namespace oskelund::arcade::chase
