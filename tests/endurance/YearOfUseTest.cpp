// Two people share a device for a year. What the app stores is held against a diary that the test keeps.

#include "endurance/Routine.h"
#include "harness/Outlines.h"
#include "home/HomeScreen.h"
#include "onboarding/ProfilesScreen.h"
#include "progress/History.h"

#include <QLineF>

#include <gmock/gmock.h>

#include <ctime>
#include <deque>
#include <numeric>

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;

// One person in one game. It works out their level by the rule, without the app's help.
struct Record {
    int level = 1;
    // Five fives fill half the window in advance. After five puzzles it holds ten entries, and
    // decide does not use the average earlier, because sinceChange must reach 5 first. That is why
    // the fixed divisor of 10 is right there. First puzzles with 5, 5, 4, 5 and 4 stars give 48 /
    // 10 = 4.8.
    std::deque<int> lastTen{5, 5, 5, 5, 5};
    int sinceChange = 0;
    int solvedAtTop = 0;
    bool mastered = false;
    std::map<QDate, int> solvedOn;
    std::map<QDate, int> levelOn;

    void add(const Game& game, int stars, int numberInVisit, QDate today)
    {
        lastTen.push_back(stars);
        if (lastTen.size() > 10)
            lastTen.pop_front();
        ++sinceChange;
        // Counted before decide, so the puzzle that lifts the player to the top level is not
        // itself one solved at the top.
        solvedAtTop += level == game.maxLevel;
        // The level is reconsidered after every fifth puzzle of a visit, but after every single
        // one in these two types of game.
        if (numberInVisit % 5 == 0 || game.type == GameType::LanguageComprehension ||
            game.type == GameType::MentalMath)
            decide(game);
        ++solvedOn[today];
        // Overwritten by each puzzle, so the day keeps the level that held after its last one,
        // including a change just decided.
        levelOn[today] = level;
    }

    void decide(const Game& game)
    {
        const double average = std::accumulate(lastTen.begin(), lastTen.end(), 0) / 10.0;
        int step = 0;
        if (isSorting(game.type)) {
            step = 1;
        } else if (sinceChange >= 5) {
            // Both limits are included. Over ten puzzles, at most 3 lost stars (47 / 10) raise the
            // level and 12 or more (38 / 10) lower it.
            step = average >= 4.7 ? 1 : average <= 3.8 ? -1 : 0;
            // Once set, this stays set, even if the level falls later. Sorting games take the
            // other branch and are never mastered here.
            mastered |= step == 1 && solvedAtTop >= game.puzzlesAtLastLevel;
        }
        const int next = std::clamp(level + step, 1, game.maxLevel);
        // Only a real change restarts the count. A step cut off by the clamp, such as a rise at
        // the top level, lets sinceChange run on, so the next decision need not wait for five more
        // puzzles.
        if (std::exchange(level, next) != next)
            sinceChange = 0;
    }
};

using Diary = std::map<int, Record>; // by game

std::map<QDate, int> byDate(const QString& series)
{
    std::map<QDate, int> values;
    for (const auto& [date, value] : parseHistory(series))
        EXPECT_TRUE(values.emplace(date, value).second) << "two entries for one day";
    return values;
}

// The mean processor time of what may grow slower with a longer history.
class Stopwatch {
public:
    void time(const std::function<void()>& work)
    {
        // std::clock counts the processor time of this process, so time spent sleeping does not
        // add to the figure.
        const std::clock_t began = std::clock();
        work();
        m_total += std::clock() - began;
        ++m_count;
    }
    // Needs at least one measurement, since the total is divided by their number.
    double milliseconds() const { return 1000.0 * double(m_total) / CLOCKS_PER_SEC / m_count; }

private:
    std::clock_t m_total = 0;
    int m_count = 0;
};

struct Pace {
    Stopwatch starting;
    Stopwatch saving;
};

class YearOfUse : public testing::TestWithParam<int> {
protected:
    void choosePerson(int person)
    {
        app.open(screenName::profiles);
        app.screen<ProfilesScreen>().typeName(person, person == 0 ? "Ada Lund" : "Ben Lund");
        app.screen<ProfilesScreen>().select(person);
        app.wait(1s);
        app.open(screenName::home);
    }

    // Lays a piece on another's place, if the puzzle has another.
    void err()
    {
        const Puzzle& puzzle = app.play().puzzle()->puzzle();
        const Piece& due = puzzle.pieces[piecesToPlace(puzzle).front()];
        for (int i = 0; i < std::ssize(puzzle.pieces); ++i) {
            const Piece& other = puzzle.pieces[i];
            // A piece without a target belongs nowhere and will do. Any other must have its own
            // place more than 700 away from the one it is laid on.
            const bool belongsElsewhere = !other.target || QLineF(*other.target, *due.target).length() > 700;
            // Comparing files rules out the due piece itself as well as others with the same
            // picture file. If no piece passes all the tests, no mistake is made.
            if (other.file != due.file && belongsElsewhere && grabPoint(*app.play().puzzle(), i, outlines)) {
                app.dragPiece(i, *due.target);
                app.wait(1s);
                return;
            }
        }
    }

    void solve()
    {
        const LivePuzzle& live = *app.play().puzzle();
        const std::vector<int> due = piecesToPlace(live.puzzle());
        for (const int piece : due) {
            const Move move = moveOf(live, piece, *live.puzzle().pieces[piece].target, outlines);
            // Only the last drop solves the puzzle and so causes the saving that is to be timed.
            // The move is worked out beforehand, outside the measurement.
            if (piece == due.back())
                pace.saving.time([&] { app.drag(move); });
            else
                app.drag(move);
        }
        EXPECT_TRUE(live.solved());
    }

    void playGame(Diary& diary, double errorRate)
    {
        const Game& game = app.play().visit().game();
        SCOPED_TRACE(testing::Message() << "game " << game.index);
        // The app's level is taken over only when a game is first met. On later visits the
        // existing record stays, and the comparison below holds the app to the level worked out
        // here.
        Record& record =
            diary.try_emplace(game.index, Record{.level = app.student().level(game)}).first->second;
        for (int number = 1; app.awaitPuzzle() && !HasFailure(); ++number) {
            // A failed ASSERT leaves only this method. The HasFailure conditions in playSession
            // and playDays then end the rest of the run.
            ASSERT_EQ(app.play().visit().level(), record.level);
            for (int errors = 0; errors < 4 && chance.fraction() < errorRate; ++errors)
                err();
            solve();

            const int stars = app.play().puzzle()->scorecard().stars();
            const int before = record.level;
            record.add(game, stars, number, app.clock.today());
            ++puzzles;
            starsLost += 5 - stars;
            rises += record.level > before;
            falls += record.level < before;
        }
    }

    void playSession(int person)
    {
        SCOPED_TRACE(testing::Message() << "person " << person);
        const Snapshot before = snapshot(app.preferences());
        if (app.student().index() != person)
            choosePerson(person);
        else
            app.open(screenName::home);

        // Read before any play, because a game may be retired during the session in which it is
        // mastered.
        const std::vector<int> retired = app.student().games(Selection::Retired);
        const double errorRate = chance.below(8) == 0 ? 0.7 : 0.1; // everybody has bad days
        int games = 0;
        for (; beginNextGame(app) && !HasFailure(); ++games) {
            EXPECT_THAT(retired, testing::Not(testing::Contains(app.play().visit().game().index)));
            playGame(diaries[person], errorRate);
        }
        EXPECT_EQ(games, app.student().get(keys::gamesBeforePlay));
        expectOtherUntouched(person, differingNames(before, snapshot(app.preferences())));
    }

    void expectOtherUntouched(int person, const QStringList& changed)
    {
        // The first person's keys have no prefix; those of the second tell which they are.
        const QString prefix = Student(app.preferences(), 1).prefix();
        // When the second person played, a changed name is taken for the first person's if the
        // same name also exists with the prefix. Shared values such as the total of solved puzzles
        // have no such counterpart and may change.
        for (const QString& name : changed) {
            EXPECT_FALSE(person == 0 ? name.startsWith(prefix)
                                     : app.preferences().value(prefix + name).has_value())
                << qPrintable(name) << " belongs to the other person";
        }
    }

    void expectStoredAsInDiary(int person)
    {
        const Student student(app.preferences(), person);
        const bool gamesToSpare = std::ssize(student.games(Selection::Selected)) > maxGamesInPath;
        for (const auto& [index, record] : diaries[person]) {
            SCOPED_TRACE(testing::Message() << "person " << person << ", game " << index);
            const Game& game = catalogue()[index];
            EXPECT_EQ(student.get(keys::level(game)), record.level);
            EXPECT_EQ(byDate(student.get(keys::puzzlesSolvedHistory(game))), record.solvedOn);
            EXPECT_EQ(byDate(student.get(keys::levelHistory(game))), record.levelOn);
            const bool retired = student.get(keys::selection(game)) == Selection::Retired;
            // A retired game must have been mastered in every case. The reverse, that a mastered
            // game is retired, is expected only while more games are selected than fit in a path.
            if (retired || gamesToSpare) {
                EXPECT_EQ(retired, record.mastered);
            }
        }
    }

    Pace playDays(int count)
    {
        // `day` is a member and runs on from one call to the next, so only the end is worked out
        // anew.
        for (const int end = day + count; day < end && !HasFailure(); ++day) {
            SCOPED_TRACE(testing::Message() << "day " << day);
            app.clock.set({app.clock.today().addDays(1), QTime(chance.between(7, 18), 0)});
            pace.starting.time([this] { app.restart(); });
            playSession(0);
            // The second person plays on days 0, 7, 14 and so on, always after the first.
            if (day % 7 == 0)
                playSession(1);
        }
        // Hands over the measurements and leaves empty ones, so that each stretch of days has its
        // own mean.
        return std::exchange(pace, {});
    }

    // Declared before the app, which keeps a pointer to it, and therefore destroyed after it.
    Outlines outlines;
    TestApp app;
    // The test parameter serves both as this seed and as the difficulty chosen at the first start.
    Random chance{std::uint32_t(GetParam())};
    std::array<Diary, 2> diaries;
    Pace pace;
    int day = 0;
    int puzzles = 0, starsLost = 0, rises = 0, falls = 0;
};

TEST_P(YearOfUse, LevelsAndHistoriesFollowThePlay)
{
    app.shapes = &outlines;
    passFirstStart(app, GetParam());
    // A long run has 30 + 305 + 30 = 365 days, a brief one 3. The stretch in the middle is played
    // for its history, and its timings are dropped.
    const Pace first = playDays(runLength(1, 30));
    playDays(runLength(1, 305));
    const Pace last = playDays(runLength(1, 30));

    // The diary is compared with what the app has after a fresh start.
    app.restart();
    expectStoredAsInDiary(0);
    expectStoredAsInDiary(1);
    EXPECT_EQ(app.preferences().get(keys::totalSolvedPuzzles), puzzles);
    EXPECT_GT(starsLost, 0);

    reportFigures(QString::asprintf(
        "difficulty %d, %d days, %d puzzles, %d stars lost, %d levels up, %d down, "
        "%zu games retired; "
        "first and last month: start %.1f and %.1f ms, saving %.2f and %.2f ms",
        GetParam(), day, puzzles, starsLost, rises, falls,
        Student(app.preferences(), 0).games(Selection::Retired).size(), first.starting.milliseconds(),
        last.starting.milliseconds(), first.saving.milliseconds(), last.saving.milliseconds()));
}

INSTANTIATE_TEST_SUITE_P(, YearOfUse, testing::Values(1, 2, 3),
                         [](const auto& info) { return "Difficulty" + std::to_string(info.param); });

} // namespace
} // namespace oskelund::test
