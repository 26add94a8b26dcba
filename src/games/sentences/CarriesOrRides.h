#pragma once

#include "games/Generator.h"

namespace oskelund::sentences {

// Two wooden toys are stacked, and one verb decides which goes on top.
std::unique_ptr<Generator> makeCarriesOrRidesGenerator();

// In the numbering of the wooden toys, which is not that of the spoken animals and colours.
struct Toy {
    int animal;
    int colour;
};

// Rows 0 and 1 say "carries" and "rides"; rows 2 and 3 say the same with colours.
QStringList carriesOrRidesSentence(int row, Toy subject, Toy object, Language language);

} // namespace oskelund::sentences
