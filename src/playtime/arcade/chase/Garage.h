#pragma once

#include "playtime/arcade/chase/Cars.h"

#include <optional>
#include <vector>

namespace oskelund::arcade::chase {

// The largest of each of the shop's figures, against which its bars are drawn.
struct CarStats {
    double speed = 0, rotateSpeed = 0, health = 0, damage = 0;
};
CarStats statMaxima();

// What the shop holds: the money of the games played, the cars unlocked and the next game's car.
struct Stock {
    int money = 0;
    std::vector<bool> unlocked; // a shop car without an entry is as it is at the start
    int current = 0;

    friend bool operator==(const Stock&, const Stock&) = default;
};

// The car shop, where the user picks the car of the next game and unlocks others with the money of the
// games played. One car is shown at a time. It holds its stock as a value: every change the user makes is
// handed on, once, for the screen to store.
class Garage {
public:
    enum class Outcome { Start, Unlocked, Refused };

    explicit Garage(Stock stock = {});

    int shown() const { return m_shown; }
    const CarModel& car() const { return shopCars()[m_shown]; }
    bool unlocked(int car) const;
    int money() const { return m_stock.money; }
    const Stock& stock() const { return m_stock; }
    // "GO!" for a car the user has, else its price with the money sign; and the money left the same way.
    QString priceText() const;
    QString moneyText() const;

    // Shows the car `step` places on, round past either end. An unlocked car shown is the next game's.
    void change(int step);
    // Starts with an unlocked car; unlocks a locked one when the money reaches its price.
    Outcome select();
    // A round's points. The money they add is stored with the round's end, not as a change of the shop's.
    void earn(int money) { m_stock.money += money; }
    // The stock after a change of the user's, to be stored; taken once.
    std::optional<Stock> takeChange();

private:
    void choose(int car);

    Stock m_stock;
    int m_shown = 0;
    bool m_changed = false;
};

} // namespace oskelund::arcade::chase
