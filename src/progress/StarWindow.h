#pragma once

#include "progress/Student.h"

namespace oskelund {

constexpr int maxStars = 5;

// The stars of a student's last ten puzzles in one game.
struct StarWindow {
    static constexpr int size = 10;

    // Oldest first. The first five puzzles push out the zeros and are judged along with five perfect ones.
    std::array<int, size> stars = {0, 0, 0, 0, 0, 5, 5, 5, 5, 5};
    int counter = 0; // puzzles since the last change of level, up to `size`

    static StarWindow load(const Student& student, const Game& game);
    void store(Student student, const Game& game) const;

    void add(int newStars);
    int sum() const;
};

} // namespace oskelund
