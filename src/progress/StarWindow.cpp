/*
 * Keeps a sliding window of star counts for a game: load it, add the new result, then store it, as
 * add changes only the copy in memory.
 */
#include "progress/StarWindow.h"

#include <algorithm>
#include <numeric>

namespace oskelund {

StarWindow StarWindow::load(const Student& student, const Game& game)
{
    StarWindow window;
    window.counter = std::clamp(student.get(keys::starCounter(game)), 0, size);
    for (int slot = 0; slot < size; ++slot) {
        // A slot holding anything outside 0 to maxStars keeps its default, which is 0 for slots 0
        // to 4 and 5 for the rest.
        const int stored = student.get(keys::starSlot(game, slot));
        if (stored >= 0 && stored <= maxStars)
            window.stars[slot] = stored;
    }
    return window;
}

void StarWindow::store(Student student, const Game& game) const
{
    student.preferences().transact([&] {
        student.set(keys::starCounter(game), counter);
        for (int slot = 0; slot < size; ++slot)
            student.set(keys::starSlot(game, slot), stars[slot]);
    });
}

void StarWindow::add(int newStars)
{
    std::shift_left(stars.begin(), stars.end(), 1);
    stars.back() = newStars;
    counter = std::min(counter + 1, size);
}

int StarWindow::sum() const
{
    return std::accumulate(stars.begin(), stars.end(), 0);
}

} // namespace oskelund
