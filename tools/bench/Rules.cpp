/*
 * Measures the app's rules without a window: making puzzles, saving a solved one, and joining
 * spoken clips. Each function builds its own data, times only the call in question and reports one
 * figure against its budget. Loading and setting up stay outside the timed calls.
 */
#include "Measure.h"

#include "games/PuzzleSource.h"
#include "platform/audio/Sound.h"
#include "progress/GameVisit.h"

#include <QTemporaryDir>

namespace oskelund::bench {

void generating()
{
    const PictureDatabase pictures(packageDir() + "/images.sqlite");
    const StoredScenes scenes = StoredScenes::load(packageDir() + "/scenes.xml");
    double worst = 0;
    int worstGame = 0;
    for (const Game& game : catalogue()) {
        // Kept for each game separately, so that a slow game is not hidden among the quick ones.
        std::vector<double> times;
        for (int level = 1; level <= game.maxLevel; ++level) {
            for (const Language language : allLanguages) {
                // Setting up the rehearsal is not timed, only the three puzzles drawn from it in
                // turn.
                Rehearsal rehearsal({.game = game, .level = level, .language = language}, level, pictures,
                                    scenes);
                for (int i = 0; i < 3; ++i)
                    times.push_back(milliseconds([&] { rehearsal.next(); }));
            }
        }
        if (const double time = percentile(times, 99); time > worst)
            std::tie(worst, worstGame) = std::pair(time, game.index);
    }
    report("generating a puzzle, 99th percentile", worst, 1, "ms",
           QStringLiteral("in the slowest game, %1").arg(worstGame));
}

void saving()
{
    // Declared before the preferences stored in it, so that the folder is removed after they are
    // destroyed.
    const QTemporaryDir folder;
    Preferences preferences(folder.filePath("preferences.sqlite"));
    Student student(preferences, 0);
    const QDateTime now = QDateTime::currentDateTime();

    // One entry a day up to yesterday, each a comma, the date and 10: 5 March 2024 gives
    // ",2024030510". The same text fills every series.
    QString tenYears;
    for (QDate day = now.date().addYears(-10); day < now.date(); day = day.addDays(1))
        tenYears += day.toString(",yyyyMMdd") + "10";
    student.set(keys::gamesFinishedHistory, tenYears);
    for (const Game& game : catalogue()) {
        for (const auto& series :
             {keys::performanceHistory(game), keys::puzzlesSolvedHistory(game), keys::levelHistory(game)})
            student.set(series, tenYears);
    }

    const StoredScenes scenes = StoredScenes::load(packageDir() + "/scenes.xml");
    std::vector<double> times;
    for (int round = 0; round < 5; ++round) {
        for (const Game& game : catalogue()) {
            // The loop has no step of its own: recording a solved puzzle is what brings the visit
            // to its end.
            for (GameVisit visit = GameVisit::begin(student, game, scenes); !visit.isEndOfGame();)
                times.push_back(milliseconds([&] { visit.recordSolvedPuzzle(5, now); }));
        }
    }
    report("saving after ten years, 99th percentile", percentile(times, 99), 10, "ms",
           QString::asprintf("median %.2f ms", percentile(times, 50)));
}

void speaking()
{
    QStringList files;
    // The samples of the clips when each is joined alone, to set against those of all twenty
    // joined together.
    std::size_t separately = 0;
    for (int number = 1; number <= 20; ++number) {
        files << Clip{"numb_" + QString::number(number)}.file(Language::EN);
        separately += joinClips(packageDir(), {files.last()}).samples.size();
    }
    Sound joined;
    const double time = milliseconds([&] { joined = joinClips(packageDir(), files); });
    // Converted before subtracting, as the unsigned counts would wrap if the joined sound were
    // shorter. At 48,000 samples a second, 480 extra samples would be 10 ms.
    const double added = (double(joined.samples.size()) - double(separately)) * 1000 / joined.rate;
    report("gap added between twenty clips", added, 0, "ms", QString::asprintf("joined in %.1f ms", time));
}

} // namespace oskelund::bench
