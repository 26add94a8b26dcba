#pragma once

#include "playtime/arcade/chase/Cars.h"
#include "storage/Preferences.h"

namespace oskelund::arcade::chase {

// The largest of each of the shop's figures, against which its bars are drawn.
struct CarStats {
    double speed = 0, rotateSpeed = 0, health = 0, damage = 0;
};
CarStats statMaxima();

// The car shop, where the user picks the car of the next game and unlocks others with the money of the
// games played. One car is shown at a time; every change is stored at once.
class Garage {
public:
    enum class Outcome { Start, Unlocked, Refused };

    explicit Garage(Preferences& preferences);

    int shown() const { return m_shown; }
    const CarModel& car() const { return shopCars()[m_shown]; }
    bool unlocked(int car) const;
    int money() const;
    // "GO!" for a car the user has, else its price with the money sign; and the money left the same way.
    QString priceText() const;
    QString moneyText() const;

    // Shows the car `step` places on, round past either end. An unlocked car shown is the next game's.
    void change(int step);
    // Starts with an unlocked car; unlocks a locked one when the money reaches its price.
    Outcome select();

private:
    Preferences& m_preferences;
    int m_shown = 0;
};

} // namespace oskelund::arcade::chase
