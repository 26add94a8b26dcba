#pragma once

#include "storage/Preferences.h"

#include <QString>

#include <vector>

namespace oskelund::arcade::jump {

// A picture for the ball, bought with the money of the games played.
struct BallLook {
    QString name; // also the preference that keeps it unlocked
    int price = 0;
    bool unlockedAtStart = false;
};

const std::vector<BallLook>& ballLooks();

// The ball shop. Every change is stored at once.
class Shop {
public:
    enum class Outcome { Selected, Unlocked, Refused };

    explicit Shop(Preferences& preferences) : m_preferences(preferences) {}

    int money() const;
    bool unlocked(int look) const;
    // The look the ball wears; the first when the stored one is out of range.
    int selected() const;
    // An unlocked look is worn; a locked one is bought when the money left would stay above nothing.
    Outcome tryUnlock(int look);

private:
    Preferences& m_preferences;
};

} // namespace oskelund::arcade::jump
