/*
 * Turns the daily path into the steps, lines and report that the home screen draws, and starts a
 * step when it is pressed. `open` comes first: it fetches the path, makes the report and emits
 * `changed`, and until then the questions about the path answer empty or false. `canPlay` decides
 * both what is drawn as playable and what `play` starts. While an evaluation is required, it
 * refuses the games and the play time alike, and the lines about the games are empty.
 */
#include "home/PathBoard.h"

#include "home/HomeKeys.h"
#include "home/PathLayout.h"
#include "language/Translator.h"
#include "platform/Handover.h"
#include "platform/Navigator.h"
#include "progress/GameTexts.h"

namespace oskelund {
namespace {

constexpr int reportsWithHint = 11;
constexpr int announcementSeconds = 10;
constexpr int longAnnouncementSeconds = 12;

} // namespace

void PathBoard::open(bool newSession)
{
    Services& services = m_screen.services();
    // A reference into the handover: the path is opened with the selection stored there, and the
    // assignment below replaces it with this path's own for the next call.
    std::vector<int>& known = services.handover.knownSelection;
    m_path =
        DailyPath::open(m_screen.student(), {services.clock.today(), newSession, known}, services.random);
    known = m_path->selection();

    if (m_path->isNew() && services.preferences.has(keys::homeTipsFinished))
        announce();
    // Made once here and kept, since `makeReport` counts each hint it gives; made in the getter,
    // it would count every read.
    m_report = makeReport();
    emit changed();
}

void PathBoard::announce()
{
    const QString text = hasSettings()
                             ? translate("A new Daily Session has been created. %1").arg(explainChoice())
                             : translate("A new Daily Session has been created.");
    m_messages.show(text, repeatsGames() ? longAnnouncementSeconds : announcementSeconds);
}

// How the path follows from the games that are selected in the settings.
QString PathBoard::explainChoice() const
{
    const QString selected = QString::number(m_path->selection().size());
    const QString length = QString::number(m_path->length());
    // With a path of 5 games, 3 selected means repeats, 5 means all of them, and 8 means that 5
    // were chosen from 8.
    if (repeatsGames()) {
        return translate("Some games on the 'Daily Path' are repeated since fewer games are set ON than the "
                         "'Number of Games in a Daily Session'. You can add games in Settings");
    }
    if (selected == length)
        return translate("All %1 games currently selected in the Settings has been added to the Daily Path")
            .arg(selected);
    return translate("%1 games were randomly chosen from %2 games that are currently set ON in Settings")
        .arg(length, selected);
}

QStringList PathBoard::makeReport()
{
    const Student student = m_screen.student();
    const int score = student.get(keys::sessionProgressScore);
    if (!m_path->isCompleted() || score < 1)
        return {};

    const int last = student.get(keys::lastProgressScore);
    const Services& services = m_screen.services();
    const bool hint = services.translator.language() == Language::EN && hasSettings() &&
                      services.preferences.get(keys::reportHintsShown) < reportsWithHint;
    if (hint)
        services.preferences.increment(keys::reportHintsShown);
    // A missing last score or hint leaves an empty string, so the list has three entries and each
    // line keeps its place.
    return {translate("Daily Progress Score: %1/100").arg(score),
            last >= 1 ? translate("Last Progress Score: %1/100").arg(last) : "",
            hint ? "Go to SETTINGS > PROGRESS for more information" : ""};
}

bool PathBoard::hasSettings() const
{
    return m_screen.services().navigator.has(screenName::parentCorner);
}

bool PathBoard::isLocked() const
{
    return m_screen.services().handover.evaluationRequired;
}

bool PathBoard::playTimeWaits() const
{
    return m_path && m_screen.services().navigator.has(screenName::startPlayTime) &&
           canPlay(m_path->length());
}

bool PathBoard::canPlay(int step) const
{
    if (!m_path || isLocked())
        return false;
    // The step after the last game is the play time. In a path of 5, the games are 0 to 4, and 5
    // needs a completed path with play time left.
    return step == m_path->length() ? m_path->isCompleted() && m_path->hasPlayTimeLeft()
                                    : m_path->canPlay(step);
}

QVariantList PathBoard::steps() const
{
    if (!m_path)
        return {};
    QVariantList steps;
    const int length = m_path->length();
    const auto add = [&](const QString& icon, const QString& name, const QRectF& box, bool done) {
        // The size before the append is this step's number, so entries must be added in path
        // order. After the games it equals the length, which `canPlay` takes as the play time.
        const bool playable = canPlay(int(steps.size()));
        steps << QVariantMap{{"icon", icon},
                             {"name", name},
                             {"box", box},
                             {"done", done},
                             {"current", playable && !done},
                             {"playable", playable}};
    };
    for (int step = 0; step < length; ++step) {
        const Game& game = m_path->game(step);
        add(gameIcon(game), translate(game.name), stepBox(step, length), m_path->isDone(step));
    }
    if (m_screen.services().navigator.has(screenName::startPlayTime))
        add(finishIcon, translate("PlayTime"), finishBox(length), !m_path->hasPlayTimeLeft());
    return steps;
}

QVariantList PathBoard::scenery()
{
    QVariantList pictures;
    for (const auto& [picture, at, size] : sceneries)
        pictures << QVariantMap{{"picture", QString::fromLatin1(picture)}, {"at", at}, {"size", size}};
    return pictures;
}

void PathBoard::play(int step)
{
    if (!canPlay(step))
        return;
    Services& services = m_screen.services();
    if (step == m_path->length()) {
        services.navigator.open(screenName::startPlayTime);
        return;
    }
    // `beginStep` is handed the earlier visit, or null, and returns before `services.visit` is
    // overwritten. If it throws, the old visit stays and the puzzle screen is not opened.
    m_screen.attempt([&] {
        services.visit =
            m_path->beginStep(step, services.scenes, services.visit ? &*services.visit : nullptr);
        services.navigator.open(screenName::puzzles);
    });
}

const Game* PathBoard::upcoming(int stepsAhead) const
{
    if (!m_path || m_path->isCompleted() || isLocked())
        return nullptr;
    // During step 4 of a path of 5, one step ahead is 5, so there is no next game to name.
    const int step = m_path->currentStep() + stepsAhead;
    return step < m_path->length() ? &m_path->game(step) : nullptr;
}

QString PathBoard::currentGame() const
{
    const Game* game = upcoming(0);
    return game ? translate("CURRENT GAME: %1").arg(translate(game->name)) : QString();
}

QString PathBoard::currentAim() const
{
    const Game* game = upcoming(0);
    return game ? translate(gameAim(*game)) : QString();
}

QString PathBoard::nextGame() const
{
    const Game* game = upcoming(1);
    return game ? translate("NEXT: %1").arg(translate(game->name)) : QString();
}

} // namespace oskelund
