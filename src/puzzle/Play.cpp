/*
 * Leads the player through a visit: show a puzzle, speak its instruction, let it be played, record
 * the solution, celebrate, then show the next puzzle or leave. Timers drive the steps between
 * phases, and enter() redraws the stage and tells the view at each one. Pointer events go to the
 * LivePuzzle, whose drops decide on sounds, reactions and completion. The visit is updated before
 * any later step reads it, so the level, the star count and the end of the game already include
 * the solved puzzle.
 */
#include "puzzle/Play.h"

#include "games/PuzzleSource.h"
#include "language/Translator.h"
#include "platform/Deployment.h"
#include "platform/Navigator.h"
#include "puzzle/Instruction.h"
#include "puzzle/Motion.h"
#include "puzzle/StatisticsSink.h"
#include "storage/PlayerHash.h"
#include "support/Error.h"
#include "support/Log.h"

namespace oskelund {
namespace {

using namespace std::chrono_literals;

// Counted from the solution.
constexpr Duration pauseToFlyLastObjectInPlace = 300ms;
// Preparing has to start before the dimming at 1400 ms, since showPuzzle() may follow that at once
// and take the prepared puzzle.
constexpr Duration pauseBeforePreparing = 1300ms; // the star has settled, and nothing moves
constexpr Duration pauseBeforeDimForTransition = 1400ms;
constexpr Duration solveButtonRest = 6s;

// Counted from the dimming. A game that speaks at once lets the praise finish first.
constexpr Duration minimumPraise = 2700ms;
constexpr Duration additionalToCompletePraise = 3300ms;
constexpr Duration transitionDuration = 6s;

constexpr int transitionEffectCount = 10;

QString effectFile(const char* name)
{
    return QStringLiteral("Audio/effects/%1.ogg").arg(name);
}

} // namespace

Play::Play(Screen& screen, StatisticsSink* statistics)
    : m_screen(screen), m_services(screen.services()), m_timers(screen.timers()), m_statistics(statistics),
      m_mascot(m_timers, m_services.clock, m_services.speaker, m_services.preferences,
               m_services.translator.language()),
      m_message(m_timers)
{
}

// The stage is refreshed before the signal, so that whoever hears it finds the phase and the stage
// in agreement.
void Play::enter(Phase phase)
{
    m_phase = phase;
    m_stage.refresh();
    emit changed();
}

void Play::showPuzzle()
{
    // Read before buildPuzzle(), which sets m_puzzle. It is true only until one puzzle has been
    // built, and decides whether the introduction is spoken.
    const bool first = !m_puzzle;
    try {
        buildPuzzle();
    } catch (const std::exception& failure) {
        qCWarning(logApp) << failure.what();
        m_services.navigator.notify(
            m_screen.translate("This puzzle cannot be shown. Your progress is safe.") + "\n\n" +
            failure.what());
        leave();
        return;
    }
    // Both are copies, so that the view can lag behind the visit: complete() and lightStar() bring
    // them up to date at their own moments.
    m_shownLevel = visit().level();
    m_starsEarned = visit().puzzlesSolved();
    speak(first);

    m_services.playerHash.setSceneStatus(sceneName(), PlayerHash::sceneStarted);
    // The counter is stored only once its puzzle is shown, so one that was prepared but never
    // reached uses up nothing.
    m_screen.attempt([this] {
        if (const auto counter = m_puzzle->puzzle().nextArithmeticCounter)
            m_services.preferences.set(keys::arithmeticCounter, *counter);
        if (m_statistics)
            m_statistics->puzzleShown();
    });
}

// Decodes the next puzzle's pictures ahead of time, so that it appears at once.
void Play::prepareNextPuzzle()
{
    try {
        // Runs after record(), so the context already describes the puzzle to come.
        m_next = m_services.puzzles.next(context(), m_services.random);
        PictureShapes& pictures = m_services.pictures;
        pictures.preload(m_next->background, m_stage.backgroundPixels());
        // Each as the rules need it, and as the view shows it.
        const double largestScale = largestEntryScale(playRules(visit().game(), visit().level()).entry);
        // Pictures are decoded for the largest size that the entry gives them: 200 pixels at scale
        // 0.5 with a bouncing entry are passed on as 200, not 100. A missing file is skipped here
        // and makes the LivePuzzle constructor throw later.
        const auto preload = [&](const QString& file, double scale) {
            if (const auto shape = pictures.shape(file))
                pictures.preload(file, Stage::shownSize(QSizeF(shape->size) * scale * largestScale));
        };
        for (const FixedPicture& picture : m_next->gaps)
            preload(picture.file, picture.scale);
        for (const FixedPicture& picture : m_next->fixed)
            preload(picture.file, picture.scale);
        for (const Piece& piece : m_next->pieces)
            preload(piece.file, piece.scale);
    } catch (const Error&) {
        // showPuzzle() tries again, and tells the user if it fails too.
    }
}

void Play::buildPuzzle()
{
    // The exchange empties m_next, so a prepared puzzle is used once. Without one, the puzzle is
    // made now.
    Puzzle puzzle =
        m_next ? *std::exchange(m_next, {}) : m_services.puzzles.next(context(), m_services.random);
    // If the constructor throws, the assignment does not happen and the earlier puzzle stays in
    // m_puzzle.
    m_puzzle = std::make_unique<LivePuzzle>(std::move(puzzle), playRules(visit().game(), visit().level()),
                                            m_services.pictures, m_services.clock);
    m_puzzle->setHidden(m_puzzle->rules().hidesPieces);
    m_stage.show(*m_puzzle, m_services.pictures);

    const bool withMascot = !m_puzzle->rules().hidesMascot &&
                            m_services.preferences.get(keys::mascotReactions) != MascotReactions::None;
    m_spots = findSpots(m_puzzle->puzzle(), m_services.pictures, m_puzzle->rules().repeatButton, withMascot,
                        m_spots);
}

PuzzleContext Play::context() const
{
    return {
        .game = visit().game(),
        .level = visit().level(),
        .language = m_services.translator.language(),
        .puzzleNumber = visit().puzzlesSolved(),
        .firstInLevel = visit().isFirstInLevel(),
        .learnedAnimals = visit().student().learnedAnimals(),
        .learnedFamily = visit().student().learnedFamily(),
        .arithmeticCounter = m_services.preferences.get(keys::arithmeticCounter),
        .deafStudent = m_services.preferences.get(keys::deafStudent),
        .sceneIndex = visit().sceneIndex(),
        .developer = m_services.developer,
    };
}

QString Play::sceneName() const
{
    const StoredScene* scene = visit().scene();
    return scene ? scene->name : QString::number(visit().bundle());
}

void Play::leave()
{
    // The tour is returned to only if its screen exists; otherwise a tour also ends at home.
    const bool toTour = visit().isTour() && m_services.navigator.has(screenName::parentTour);
    leaveFor(toTour ? screenName::parentTour : screenName::home);
}

void Play::leaveFor(QStringView screen)
{
    saveSceneStatus();
    m_services.navigator.open(screen);
}

void Play::saveSceneStatus()
{
    m_screen.attempt([this] { m_services.playerHash.flush(); });
}

void Play::repeatInstruction()
{
    if (canRepeat())
        speak(false);
}

void Play::speak(bool firstOfVisit)
{
    const PlayRules& rules = m_puzzle->rules();
    m_puzzle->setHidden(rules.hidesPieces);
    // A repeated instruction locks the pieces again, and locking sends a held piece home. Either
    // the game's rules or the puzzle itself can ask for it.
    m_puzzle->setLocked(rules.locksPieces || m_puzzle->puzzle().locksPieces);
    if (rules.hidesPieces && firstOfVisit)
        m_message.show(
            m_screen.translate("Moving images are hidden during instruction to make the task harder"), 8s);

    const auto [wait, missing] =
        speakInstruction(m_services.speaker, clipsToSpeak(m_puzzle->puzzle(), firstOfVisit),
                         m_services.translator.language(), rules.wait);
    if (!missing.isEmpty())
        reportMissingClip(missing);
    // Restarting replaces the timer of an earlier instruction, which would otherwise free the
    // pieces in the middle of this one.
    m_timers.restart(m_speaking, wait, [this] { finishSpeaking(); });
    enter(Phase::Speaking);
}

void Play::finishSpeaking()
{
    m_puzzle->setHidden(false);
    m_puzzle->setLocked(false);
    enter(Phase::Thinking);
}

void Play::reportMissingClip(const QString& name)
{
    QString text = "ERROR: I was not able to load Audio Clip: " + name;
    qCWarning(logApp).noquote() << text;
    // The request for a mail is added only if the deployment names an address.
    if (const QString address = m_services.deployment.supportMail(); !address.isEmpty())
        text += "   Please make a screenshot, mail it to " + address + " and then restart the app.";
    m_message.show(text, 120s);
}

bool Play::press(QPointF point)
{
    if (!inPlay())
        return false;
    const LivePuzzle::Press press = m_puzzle->press(point);
    if (press == LivePuzzle::Press::Refused)
        m_message.show(m_screen.translate("Movement is disabled during instruction"), 2s);
    m_stage.refresh();
    return press != LivePuzzle::Press::Missed;
}

void Play::move(QPointF point)
{
    if (!inPlay())
        return;
    m_puzzle->move(point);
    m_stage.refresh();
}

void Play::release()
{
    if (!inPlay())
        return;
    const auto drop = m_puzzle->release();
    m_stage.refresh();
    // An accidental drop ends here, without a sound or a reaction; the stage has already been
    // refreshed.
    if (!drop || drop == Drop::Accidental)
        return;
    m_services.speaker.playEffect(effectFile(drop == Drop::Correct ? "suction" : "return"));
    // The solution is checked first, so the last piece leads to the finish mood instead of the
    // small reaction to a correct drop.
    if (m_puzzle->solved())
        complete();
    else if (visit().playsEncouragement())
        reactTo(*drop);
}

void Play::cancelDrag()
{
    if (!inPlay())
        return;
    m_puzzle->cancel();
    m_stage.refresh();
}

void Play::reactTo(Drop drop)
{
    // Sorting places a piece every second or two; a chime for each would wear.
    if (drop == Drop::Correct)
        m_mascot.react(Mascot::Correct, !isSorting(visit().game().type));
    else if (m_services.preferences.get(keys::mascotReactions) == MascotReactions::PraiseAndErrors)
        m_mascot.react(Mascot::Wrong);
}

void Play::solve()
{
    if (!inPlay())
        return;
    // No drag is recorded for pieces placed this way, but the puzzle still goes through complete()
    // and is stored like any other.
    m_puzzle->solve();
    m_services.speaker.playEffect(effectFile("suction"));
    complete();
}

void Play::complete()
{
    // A solution can come while the instruction is still being spoken. Its timer would then set
    // the phase back to Thinking.
    m_timers.cancel(m_speaking);
    // Must precede the check for the end of the game, which depends on the puzzle just stored.
    m_screen.attempt([this] { record(); });
    m_timers.after(pauseToFlyLastObjectInPlace, [this] { lightStar(); });
    if (!visit().isEndOfGame())
        m_timers.after(pauseBeforePreparing, [this] { prepareNextPuzzle(); });
    m_timers.after(pauseBeforeDimForTransition, [this] { dim(); });
    // A level that was earned is announced at once; that of the tour's next step waits for its puzzle.
    if (visit().isTour())
        restSolveButton();
    else
        m_shownLevel = visit().level();
    enter(Phase::Solved);
}

void Play::restSolveButton()
{
    // Setting the id to 0 marks the rest as over, and the signal lets the view read that.
    m_timers.restart(m_solveResting, solveButtonRest, [this] {
        m_solveResting = 0;
        emit changed();
    });
}

// If the visit cannot store the puzzle, nothing else takes note of it either, and the game goes on without
// its star.
void Play::record()
{
    // These names are taken before recordSolvedPuzzle(), so that they belong to the solved puzzle
    // even if the visit moves on.
    const QString solvedScene = sceneName();
    const StoredScene* scene = visit().scene();
    const PuzzleIdentity identity{QString::number(visit().bundle()),
                                  scene ? scene->insideBundleNum : QString::number(visit().level()),
                                  visit().student().index()};
    visit().recordSolvedPuzzle(m_puzzle->scorecard().stars(), m_services.clock.now());
    m_services.playerHash.setSceneStatus(solvedScene, PlayerHash::sceneCompleted);
    if (m_statistics && !visit().isTour())
        m_statistics->puzzleSolved(m_puzzle->scorecard().statisticsLine(identity, m_services.clock.uptime()));
}

void Play::lightStar()
{
    m_puzzle->reveal();
    m_stage.refresh();
    // The exchange returns the old count. If recording failed, old and new are equal and no sound
    // is played.
    if (std::exchange(m_starsEarned, visit().puzzlesSolved()) != visit().puzzlesSolved())
        playIfSoundOn("token");
    emit changed();
}

void Play::dim()
{
    saveSceneStatus();
    if (visit().isEndOfGame()) {
        // The way out is scheduled before the celebration starts, so a failure in it cannot strand
        // the player on this screen.
        m_timers.after(transitionDuration, [this] { leave(); });
        m_screen.attempt([this] { celebrate(); });
    } else if (visit().playsEncouragement()) {
        // The next puzzle comes after 2.7 s, or after 6 s in a game that instructs every puzzle,
        // whose speech would cut the praise short.
        const Duration more = visit().game().instructsEveryPuzzle ? additionalToCompletePraise : 0s;
        m_timers.after(minimumPraise + more, [this] { showPuzzle(); });
    } else {
        // A direct call would let the enter() below overwrite the Speaking phase with Dimmed; the
        // timer runs after this function has ended.
        m_timers.after(0s, [this] { showPuzzle(); });
    }
    enter(Phase::Dimmed);
    m_screen.attempt([this] { praise(); });
}

// The moods take their turns even in a game that goes without praise.
void Play::praise()
{
    // Without reactions no turn is taken, so the rotation stands still.
    if (m_services.preferences.get(keys::mascotReactions) == MascotReactions::None)
        return;
    const Mascot::Mood mood = m_mascot.nextFinishMood();
    if (visit().playsEncouragement())
        m_mascot.react(mood);
}

// The effects take turns up to the ninth; the tenth plays only if the stored counter asks for it.
void Play::celebrate()
{
    const int stored = m_services.preferences.get(keys::transitionTypeCounter);
    // A value outside 1 to 10 selects effect 1. A result other than 0 also tells report() that the
    // celebration has begun.
    m_transitionEffect = stored >= 1 && stored <= transitionEffectCount ? stored : 1;
    playIfSoundOn("fanfare");
    // A stored 8 is followed by 9, while 9 and 10 are both followed by 1.
    m_services.preferences.set(keys::transitionTypeCounter,
                               stored < transitionEffectCount - 1 ? stored + 1 : 1);
}

void Play::playIfSoundOn(const char* effect)
{
    if (m_services.preferences.get(keys::soundOn))
        m_services.speaker.playEffect(effectFile(effect));
}

QString Play::levelLine() const
{
    // Uses the shown level and not the visit's, so the line changes only when the new level is to
    // be announced.
    return oskelund::levelLine(m_services.translator, visit().game().name, m_shownLevel,
                               visit().game().maxLevel);
}

QString Play::report() const
{
    const int gained = visit().levelsGained();
    // Empty until celebrate() has chosen an effect, and also when the visit gained no level.
    if (m_transitionEffect == 0 || gained == 0)
        return {};
    const QString game = m_screen.translate(visit().game().name);
    if (gained == 1)
        return m_screen.translate("You have advanced to the next level in %1.").arg(game);
    return m_screen.services()
        .translator
        .translate("You have advanced %n LEVEL in %1.", "You have advanced %n LEVELS in %1.", gained)
        .arg(game);
}

} // namespace oskelund
