#include "progress/SampleHistory.h"

#include "progress/Student.h"

namespace oskelund {
namespace {

QString series(int count, int daysApart, const std::function<int(int)>& value)
{
    QString text;
    for (int entry = 0; entry < count; ++entry)
        text += ',' + eightDigitDate(QDate(2021, 6, 16).addDays(entry * daysApart)) +
                QString::number(value(entry));
    return text;
}

// A few games get the shapes that trip a graph: lone entries, long gaps, and dates out of order.
QString levels(const Game& game)
{
    switch (game.index) {
    case 3: return ",202106165";
    case 4: return ",202106161,202107106,2021081112";
    case 5: return ",202106202,202108059";
    case 6: return ",202108107";
    case 7: return ",202107013,202106201,202108028,202107155";
    default: return series(57, 1, [&](int day) { return 1 + (game.index % 2 == 0 ? day : day / 2); });
    }
}

} // namespace

void storeSampleHistory(Preferences& preferences)
{
    Student student(preferences, 0);
    preferences.transact([&] {
        for (const Game& game : catalogue()) {
            student.set(keys::puzzlesSolvedHistory(game),
                        series(10, 6, [](int n) { return 5 + 5 * (n % 3); }));
            student.set(keys::performanceHistory(game), series(10, 6, [](int n) { return 55 + 5 * n; }));
            student.set(keys::levelHistory(game), levels(game));
        }
        student.set(keys::gamesFinishedHistory, series(10, 6, [](int n) { return 3 + n % 4; }));
    });
}

} // namespace oskelund
