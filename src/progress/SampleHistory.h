#pragma once

#include <QDate>

namespace oskelund {

class Preferences;

// Overwrites the first student's histories with a made-up summer of 2021, for trying out tables and graphs.
void storeSampleHistory(Preferences& preferences);

// Overwrites the current student's histories with an entry for each of the `days` days that end on `last`,
// in every game: levels that climb with the odd setback, success rates around them and a few puzzles a day.
void storeDailyHistory(Preferences& preferences, QDate last, int days);

} // namespace oskelund
