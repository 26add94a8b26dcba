#pragma once

#include "games/numbers/Cards.h"

namespace oskelund::numbers {

struct Equation {
    Sign operation;
    int first;
    int second;
    int result;
    bool asksSecond = false; // instead of the result
};

// The clips that pose the question without giving its answer. Early levels speak of balls.
QStringList spokenEquation(const Equation& equation, int level, Language language);

} // namespace oskelund::numbers
