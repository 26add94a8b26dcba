/*
 * Counts the start and finish delays in ticks, keeps the first exit asked for, and sums up a
 * finished round as a GameOver for the caller to store.
 */
#include "playtime/arcade/Frame.h"

#include "language/Translator.h"

namespace oskelund::arcade {

bool Frame::tick()
{
    if (m_startTicks > 0)
        --m_startTicks;
    if (m_startTicks == 0)
        m_begun = true;
    // Stops at 0, so the exit is asked for once.
    if (m_finishTicks && *m_finishTicks > 0 && --*m_finishTicks == 0)
        leave(ExitType::Finished);
    return m_startTicks == 0;
}

void Frame::leave(ExitType type)
{
    if (!m_exit)
        m_exit = type;
}

void Frame::finishAfter(double seconds)
{
    // At least one tick: a count of 0 would not be counted down by tick(), and the game would not
    // leave.
    if (!m_finishTicks && !m_exit)
        m_finishTicks = std::max(1, ticksIn(seconds));
}

void Frame::leaveOn(const Controls& controls, ExitType backKey)
{
    if (controls.leave)
        leave(ExitType::LeftByUser);
    else if (controls.cancel && !m_finishTicks)
        leave(m_begun ? backKey : ExitType::LeftByUser);
}

GameOver roundOver(int score, int& highScore)
{
    GameOver over{.score = score};
    // Equalling the best score is no new best.
    if (score > highScore)
        over.newBest = highScore = score;
    return over;
}

GameOver countGameOver(Frame& frame, int score, int& highScore, int& gameOvers, int last, double seconds)
{
    GameOver over = roundOver(score, highScore);
    // With `last` 3 and 2 counted before, `counted` is 3 while the stored counter returns to 0.
    over.counted = over.gameOvers = gameOvers + 1;
    if (over.gameOvers >= last) {
        over.gameOvers = 0;
        frame.finishAfter(seconds);
    }
    gameOvers = over.gameOvers;
    return over;
}

QString scoreText(const Translator& translator, int score)
{
    return translator.translate("SCORE ") + QString::number(score);
}

QString highScoreText(const Translator& translator, int highScore)
{
    return translator.translate("HIGH SCORE ") + QString::number(highScore);
}

} // namespace oskelund::arcade
