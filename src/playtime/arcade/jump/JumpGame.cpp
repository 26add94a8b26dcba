/*
 * Runs a jumping ball up through stacked sections, in rounds that pass from playing to dying to a
 * panel and then start anew, with a shop that also leads to a new round. Each step advances one
 * phase clock, which every change of phase sets back to zero. During play the ball moves first,
 * then the camera, then touches and falls are judged, and last a new section may be placed above.
 */
#include "playtime/arcade/jump/JumpGame.h"

#include <algorithm>
#include <cmath>

namespace oskelund::arcade::jump {

namespace {

constexpr double coinReach = 0.45, colourBallReach = 0.5;
constexpr double lookAhead = 10;  // a section is placed this far above the ball
constexpr double squashLimit = 5; // the speed beyond which the ball stretches no further: at most a quarter

} // namespace

JumpGame::JumpGame(std::uint32_t seed, int highScore, int gameOvers, std::vector<const SectionKind*> kinds)
    : m_random(seed), m_highScore(highScore), m_gameOvers(gameOvers)
{
    if (kinds.empty())
        for (const SectionKind& kind : sectionKinds())
            kinds.push_back(&kind);
    // Each kind goes in as many times as its chance, so an even draw is weighted: chances 3 and 1
    // give three draws in four to the first. The deck holds pointers, so the kinds must outlive
    // the game.
    for (const SectionKind* kind : kinds)
        m_deck.insert(m_deck.end(), std::max(0, kind->chance), kind);
    newRound();
}

void JumpGame::newRound()
{
    m_random.shuffle(m_palette);
    m_ball = {};
    m_camera = 2;
    m_sections = {{&startSection(), 0, 0, 1, std::vector<bool>(startSection().coins.size())}};
    // The count of placed sections is not set back here, so serials go on rising from round to
    // round.
    m_sections.back().serial = ++m_placed;
    m_score = 0;
    m_scoreCount = 0;
    m_phase = Phase::Playing;
    m_phaseTime = 0;
    m_frame.restartDelay();
    m_sounds.push_back(Sound::ReadyGo);
}

void JumpGame::step(const Controls& controls)
{
    m_frame.leaveOn(controls, ExitType::Finished);
    if (m_frame.exit())
        return;
    // The displayed score closes a share of the gap each tick; the cap at 1 keeps it from
    // overshooting.
    if (m_score > m_scoreCount)
        m_scoreCount += (m_score - m_scoreCount) * std::min(1.0, 10 * tickSeconds);
    const bool playing = m_frame.tick();
    m_phaseTime += tickSeconds;
    switch (m_phase) {
    // While the frame's tick gives false the ball and sections still move, but presses, touches
    // and falls are not looked at.
    case Phase::Playing: return playing ? play(controls) : moveWorld();
    case Phase::Dying:
        // The sections keep ageing while the dead ball stays where it died.
        moveWorld();
        if (m_phaseTime >= dyingSeconds)
            endRound();
        return;
    case Phase::Panel:
        if (m_phaseTime >= panelSeconds && !m_frame.over())
            newRound();
        return;
    case Phase::Shop:
        if (m_phaseTime >= shopIdleSeconds)
            closeShop();
        return;
    }
}

void JumpGame::openShop()
{
    if (!canOpenShop())
        return;
    m_phase = Phase::Shop;
    m_phaseTime = 0;
}

void JumpGame::touchShop()
{
    // Restarts the idle clock, so the shop closes only after a full idle time without a touch.
    if (m_phase == Phase::Shop)
        m_phaseTime = 0;
}

void JumpGame::closeShop()
{
    if (m_phase == Phase::Shop && !m_frame.exit())
        newRound();
}

void JumpGame::play(const Controls& controls)
{
    if (controls.fire || controls.jump) {
        // The speed is replaced, not added to, so a jump is equally strong whether the ball was
        // rising or falling.
        m_ball.speed = jumpPower;
        m_sounds.push_back(Sound::Jump);
    }
    moveWorld();
    // The camera never sinks within a round, which is what makes falling out of view possible.
    m_camera = std::max(m_camera, m_ball.position.y);
    touchThings();
    // Without this return a ball that died on a touch could die a second time below.
    if (m_ball.dead)
        return;
    if (m_ball.position.y < m_camera - halfHeight - ballRadius)
        return die();
    placeSections();
}

void JumpGame::moveWorld()
{
    for (PlacedSection& section : m_sections)
        section.age += tickSeconds;
    if (m_ball.dead)
        return;
    m_ball.speed -= gravity * tickSeconds;
    m_ball.position.y += m_ball.speed * tickSeconds;
    // Only a ball that is not rising is set down on the floor.
    if (floorShown() && m_ball.position.y < floorTop + ballRadius && m_ball.speed <= 0) {
        m_ball.position.y = floorTop + ballRadius;
        m_ball.speed = 0;
    }
}

void JumpGame::touchThings()
{
    static const std::vector<int> allColours{0, 1, 2, 3};
    for (PlacedSection& section : m_sections) {
        const SectionKind& kind = *section.kind;
        // Coins, parts and the colour ball are measured from the section's foot, so the ball's
        // height is too.
        const Point at{m_ball.position.x, m_ball.position.y - section.foot};
        if (touchedColour(kind, section.age, section.turn, at, ballRadius, m_ball.colour))
            return die();
        for (std::size_t i = 0; i < kind.coins.size(); ++i)
            if (!section.coinTaken[i] &&
                std::hypot(at.x - kind.coins[i].x, at.y - kind.coins[i].y) < coinReach) {
                section.coinTaken[i] = true;
                ++m_score;
                m_sounds.push_back(Sound::Coin);
            }
        const bool hasColourBall = !kind.parts.empty();
        if (hasColourBall && !section.colourBallTaken &&
            std::hypot(at.x - kind.colourBall.x, at.y - kind.colourBall.y) < colourBallReach) {
            section.colourBallTaken = true;
            // The new colour counts at once, also for the sections still to come in this loop.
            m_ball.colour = otherColour(allColours, m_ball.colour, m_random);
            m_sounds.push_back(Sound::ColourChange);
        }
    }
}

void JumpGame::placeSections()
{
    const PlacedSection& top = m_sections.back();
    // A section ending at height 12 gets its successor once the ball is above 2. An empty deck
    // places nothing.
    if (m_deck.empty() || m_ball.position.y <= top.foot + top.kind->gap - lookAhead)
        return;
    const SectionKind* kind = m_deck[m_random.below(int(m_deck.size()))];
    // Read before the push, since top refers into m_sections, which may move its elements as it
    // grows.
    const double foot = top.foot + top.kind->gap;
    m_sections.push_back(
        {kind, foot, 0, m_random.coin() ? 1.0 : -1.0, std::vector<bool>(kind->coins.size())});
    m_sections.back().serial = ++m_placed;
    // Drops sections whose upper end lies more than lookAhead below the bottom of the view.
    std::erase_if(m_sections, [this](const PlacedSection& section) {
        return section.foot + section.kind->gap < m_camera - halfHeight - lookAhead;
    });
}

void JumpGame::die()
{
    m_ball.dead = true;
    m_deathAt = m_ball.position;
    m_phase = Phase::Dying;
    m_phaseTime = 0;
    m_sounds.push_back(Sound::Death);
}

// The score and the best are kept, and the game over counted, before anything begins again. The round's
// points are its money.
void JumpGame::endRound()
{
    m_gameOver = countGameOver(m_frame, m_score, m_highScore, m_gameOvers, gameOversToFinish, panelSeconds);
    // Set after the assignment above, which replaces the whole result.
    m_gameOver->money = m_score;
    m_phase = Phase::Panel;
    m_phaseTime = 0;
    m_sounds.push_back(Sound::GameOver);
}

int JumpGame::shownScore() const
{
    // Rounding up shows the full score before the easing gets there: 2.01 on the way to 3 shows 3.
    // The tiny subtraction keeps a rounding error above a whole number from showing one more.
    return int(std::ceil(m_scoreCount - 1e-9));
}

std::pair<double, double> JumpGame::squash() const
{
    // A speed of 5 or more gives 0.75 and 1.25; falling as fast swaps them.
    const double speed = std::clamp(m_ball.speed, -squashLimit, squashLimit);
    return {1 - 0.05 * speed, 1 + 0.05 * speed};
}

int JumpGame::colourBallShows(const PlacedSection& section) const
{
    // It rests for two seconds, then steps through the colours every 0.3 s.
    if (section.age < 2)
        return 0;
    // At age 2.7 this is int(0.7 / 0.3 + 1) = 3 before the remainder. It is for show:
    // touchThings() draws the colour taken by chance.
    return int((section.age - 2) / 0.3 + 1) % colourCount;
}

int JumpGame::otherColour(const std::vector<int>& colours, int current, Random& random)
{
    if (colours.empty())
        return current;
    int r = random.below(int(colours.size()));
    // Drawing the current colour moves on to the next in the list, wrapping at the end: with 0 to
    // 3 and current 3, a draw of 3 gives 0. A list of one colour gives that colour back.
    if (colours[r] == current)
        r = r + 1 < int(colours.size()) ? r + 1 : 0;
    return colours[r];
}

} // namespace oskelund::arcade::jump
