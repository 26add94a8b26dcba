/*
 * Keeps one page of the games list as maps for QML and writes each change to the current student's
 * stored values. The page number itself lives in the handover. refresh() first repairs what the
 * page's games have stored and then rebuilds the rows. The setters check their input, store
 * through the corner's attempt() and end in update(), so the rows show what is stored even after a
 * failed write. A change of selection also requests a new daily session, and may be refused with
 * an explanation.
 */
#include "parents/GameSelection.h"

#include "language/RichText.h"
#include "language/Translator.h"
#include "parents/Paging.h"
#include "parents/ParentCorner.h"
#include "platform/Handover.h"
#include "progress/GameTexts.h"
#include "progress/Student.h"

namespace oskelund {
namespace {

using namespace std::chrono_literals;

// Rounded up, so that a partly filled last page counts: 79 games in rows of 7 give (79 + 6) / 7 =
// 12 pages, the last with 2 games.
constexpr int pages = (gameCount + GameSelection::rowsPerPage - 1) / GameSelection::rowsPerPage;
// The memory game repeats the comprehension game's sentences without the pictures, so it waits for them to
// be understood.
constexpr int comprehensionGame = 8;
// Compared with Game::index, whereas the number above is used as a subscript of catalogue().
constexpr int memoryGame = 9;
constexpr int memoryGameFromLevel = 103;

} // namespace

GameSelection::GameSelection(ParentCorner& corner) : m_corner(corner) {}

Student GameSelection::student() const
{
    return m_corner.student();
}

int GameSelection::page() const
{
    // Clamped on every reading, so that a page outside the list never reaches the row arithmetic
    // below.
    return std::clamp(m_corner.services().handover.parentCornerGamePage, 0, pages - 1);
}

int GameSelection::pageCount() const
{
    return pages;
}

int GameSelection::sessionLength() const
{
    // A stored length outside the range is read as the nearest bound; the stored value itself is
    // not rewritten.
    return std::clamp(student().get(keys::gamesBeforePlay), 1, maxGamesInPath);
}

QString GameSelection::legend() const
{
    const auto tr = [this](const char* english) { return m_corner.translate(english); };
    return richText("2. " + tr("Select training modules") + ". <i>" + tr("Color indicates a category") +
                    ": <color=green>" + tr("Language Comprehension Exercises") + "</color>, <color=blue>" +
                    tr("Cognition") + "</color>, <color=red>" + tr("Selective Attention") + "</color></i>. " +
                    tr("Tap on module name to see description"));
}

void GameSelection::showPage(int page)
{
    // Leaving early for the current page also makes a swipe beyond either end do nothing, because
    // pageAfterSwipe() then returns the page it was given.
    if (page < 0 || page >= pages || page == this->page())
        return;
    m_corner.services().handover.parentCornerGamePage = page;
    refresh();
}

void GameSelection::swipe(double upwards, double windowHeight)
{
    // In a window 800 high the threshold is 80: from page 3, a movement of 120 leads to page 4,
    // one of -120 to page 2, and one of 60 stays.
    showPage(pageAfterSwipe(page(), pages, upwards, windowHeight));
}

void GameSelection::refresh()
{
    m_corner.attempt([this] {
        m_corner.services().preferences.transact([this] {
            for (int row = 0; row < rowsPerPage; ++row) {
                // Past the last game the lookup gives null, which leaves a short last page with
                // fewer rows.
                if (const Game* game = gameAtDisplayIndex(page() * rowsPerPage + row))
                    repair(*game);
            }
        });
    });
    // Runs even if the repair failed, because the page itself may have changed.
    update();
}

// What the puzzle screen would quietly correct is stored corrected, so that the list shows what is played.
void GameSelection::repair(const Game& game)
{
    Student student = this->student();
    const auto level = keys::level(game);
    // A missing level is announced to the caregiver; one that merely differs from what
    // student.level() makes of it is replaced silently.
    if (!student.has(level)) {
        student.set(level, 1);
        m_corner.displayShortMessage(
            "There was an error reading Game Level. Therefore I have set the Game Level to 1.", 1);
    } else if (student.get(level) != student.level(game)) {
        student.set(level, student.level(game));
    }
    // A student without a count gets the first of the choices, 5.
    if (!student.has(keys::puzzlesPerVisit(game)))
        student.set(keys::puzzlesPerVisit(game), puzzleCounts[0]);
}

void GameSelection::update()
{
    // The rows are read afresh as a whole, so callers need not say what they changed.
    m_rows.clear();
    for (int row = 0; row < rowsPerPage; ++row) {
        if (const Game* game = gameAtDisplayIndex(page() * rowsPerPage + row))
            m_rows << this->row(*game);
    }
    emit changed();
}

QVariantMap GameSelection::row(const Game& game) const
{
    const Student student = this->student();
    // The position is the 0-based place that setSelected(), changeLevel() and setPuzzlesPerVisit()
    // take back, while the title counts from 1.
    return {
        {"position", game.displayIndex},
        {"title", QString::number(game.displayIndex + 1) + ". " + m_corner.translate(game.name)},
        {"aim", m_corner.translate(gameAim(game))},
        {"icon", gameIcon(game)},
        {"category", int(game.category)},
        {"selected", student.get(keys::selection(game)) == Selection::Selected},
        {"level", student.level(game)},
        {"maxLevel", game.maxLevel},
        {"puzzles", student.get(keys::puzzlesPerVisit(game))},
    };
}

void GameSelection::setSelected(int position, bool selected)
{
    const Game* game = gameAtDisplayIndex(position);
    Student student = this->student();
    // A choice that is already stored ends here, so repeating it neither requests a session nor
    // resets the count below.
    if (!game || (student.get(keys::selection(*game)) == Selection::Selected) == selected)
        return;
    // Even a refused change asks for a new session, as any touch of the games does.
    m_corner.services().handover.startNewDailySession = true;
    // The corner's newSessionRequested() reads the flag just set, so the corner has to announce
    // the change.
    emit m_corner.changed();
    if (refuses(*game, selected)) {
        // Sends the stored choice to the list again, in case its control already shows the refused
        // one.
        update();
        return;
    }
    const bool stored = m_corner.attempt([&] {
        student.preferences().transact([&] {
            student.set(keys::selection(*game), selected ? Selection::Selected : Selection::NotSelected);
            // Reset on selection and removal alike, so that a game chosen again does not carry on
            // from its earlier count.
            student.set(keys::solvedAtLastLevel(*game), 0);
        });
    });
    // Only a stored change is reported, but the rows are rebuilt either way.
    if (stored)
        reportSelection(selected);
    update();
}

bool GameSelection::refuses(const Game& game, bool selected)
{
    const Student student = this->student();
    // Tested before anything is stored, so the game to be removed is still counted: with 1
    // selected the removal is refused, with 2 it goes through and 1 remains.
    if (!selected && student.games(Selection::Selected).size() < 2) {
        m_corner.showInformationScreen("ParentsCorner_SelectAtLeast1Game");
        return true;
    }
    // At level 102 of the comprehension game the choice is refused, at 103 it is allowed. Removing
    // the memory game is not subject to this rule.
    if (selected && game.index == memoryGame &&
        student.level(catalogue()[comprehensionGame]) < memoryGameFromLevel) {
        m_corner.showInformationScreen("ParentsCorner_AuditoryMemoryGameCanNotBeSelected");
        return true;
    }
    return false;
}

// In English the message counts the games against the session's length; other languages have two fixed
// sentences.
void GameSelection::reportSelection(bool selected)
{
    if (m_corner.services().translator.language() != Language::EN) {
        m_corner.displayShortMessage(
            m_corner.translate(selected ? "The game was selected" : "The game was removed"), 2);
        return;
    }
    // Counted after the change was stored, so the number includes a game just added and lacks one
    // just removed.
    const QString n = QString::number(student().games(Selection::Selected).size());
    const int count = n.toInt();
    // With a session length of 5, selecting a fourth game gives the message about repeating, a
    // fifth the one about placing them all, and a sixth the one about rotating.
    if (!selected) {
        m_corner.displayShortMessage(
            "The training module was removed. " + n + " training modules remain on the Daily Path.", 3);
    } else if (count == sessionLength()) {
        m_corner.displayShortMessage(
            n + " training modules were selected. All training modules will be placed on the Daily Path", 5);
    } else if (count < sessionLength()) {
        m_corner.displayShortMessage(n + " training modules were selected. This is less than the 'Number of "
                                         "training modules in a Daily Session.' Some training modules on the "
                                         "Daily Path will be repeated.",
                                     5);
    } else {
        m_corner.displayShortMessage(
            n + " training modules were selected. This is more than the 'Number of "
                "training modules in a Daily Session.' Training modules on the Daily "
                "Path will be rotated.",
            5);
    }
}

void GameSelection::changeLevel(int position, int step)
{
    const Game* game = gameAtDisplayIndex(position);
    if (!game)
        return;
    Student student = this->student();
    // A step past either end stops there: with a maxLevel of 10, level 9 and a step of 5 give 10,
    // and level 1 and a step of -1 stay at 1.
    const int level = std::clamp(student.level(*game) + step, 1, game->maxLevel);
    m_corner.attempt([&] { student.set(keys::level(*game), level); });
    update();
}

void GameSelection::setPuzzlesPerVisit(int position, int count)
{
    const Game* game = gameAtDisplayIndex(position);
    // Only 5, 10, 15 or 20 is stored; another count is dropped without a message.
    if (!game || std::ranges::find(puzzleCounts, count) == puzzleCounts.end())
        return;
    Student student = this->student();
    m_corner.attempt([&] { student.set(keys::puzzlesPerVisit(*game), count); });
    update();
}

void GameSelection::setSessionLength(int length)
{
    // A length out of range is ignored, not clamped as sessionLength() does on reading.
    if (length < 1 || length > maxGamesInPath)
        return;
    Student student = this->student();
    Preferences& preferences = student.preferences();
    m_corner.attempt([&] {
        preferences.transact([&] {
            // With the current step at 5, a new length of 5 or less marks today's path completed,
            // while a length of 6 leaves the mark as it is.
            student.set(keys::gamesBeforePlay, length);
            // Today's path is done if it has come that far already.
            if (preferences.get(keys::currentGameStep) >= length)
                preferences.set(keys::todayAllGamesCompleted, true);
        });
    });
    update();
}

} // namespace oskelund
