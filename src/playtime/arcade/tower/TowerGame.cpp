#include "playtime/arcade/tower/TowerGame.h"

#include <algorithm>
#include <cmath>

namespace oskelund::arcade::tower {

namespace {

constexpr double pushForce = 10, pushRadius = 10; // the cut's push on its offcut, over one tick
constexpr double missNudge = 0.6;                 // a missed block slips off the edge it overhangs

// The coordinate a block slides along: x for direction 1, z for -1.
double& along(Vector& v, int direction)
{
    return direction == 1 ? v.x : v.z;
}
double along(const Vector& v, int direction)
{
    return direction == 1 ? v.x : v.z;
}

double height(const Block& block)
{
    return block.size.y;
}

} // namespace

TowerGame::TowerGame(Settings settings, int highScore, int gameOvers, std::unique_ptr<Fall> fall,
                     std::uint32_t seed)
    : m_settings(settings), m_fall(fall ? std::move(fall) : std::make_unique<BodiesFall>()), m_random(seed),
      m_highScore(highScore), m_gameOvers(gameOvers)
{
    newRound();
}

// A round begins as a stage begins: the base block alone, a copy of it above, ready to slide.
void TowerGame::newRound()
{
    ++m_round;
    m_fall->clear();
    const Block base{{0, m_settings.baseSize.y / 2, 0}, m_settings.baseSize, 0};
    m_tower.clear();
    place(base);
    m_moving = base;
    m_moving->centre.y += height(base);
    m_moving->number = 1;
    m_camera = m_moving->centre.y;
    m_moveDirection = 1;
    startSliding();
    m_currentMoveSpeed = m_settings.moveSpeed;
    m_streak = 0;
    m_score = 0;
    m_phase = Phase::Playing;
    m_phaseTicks = 0;
    m_frame.restartDelay();
    m_sounds.push_back({Sound::ReadyGo});
}

void TowerGame::step(const Controls& controls)
{
    // Once play has begun the back key ends the play time as finished, as this game's pause always has.
    m_frame.leaveOn(controls, ExitType::Finished);
    if (m_frame.exit())
        return;
    const bool playing = m_frame.tick();
    ++m_phaseTicks;
    m_fall->step(tickSeconds);
    switch (m_phase) {
    case Phase::Playing:
        if (playing)
            play(controls);
        return;
    case Phase::Falling:
        if (m_phaseTicks >= ticksIn(m_settings.fallSeconds)) {
            m_phase = Phase::Panel;
            m_phaseTicks = 0;
            m_sounds.push_back({Sound::GameOver});
        }
        return;
    case Phase::Panel:
        if (m_phaseTicks >= ticksIn(m_settings.panelSeconds) && !m_frame.over())
            newRound();
        return;
    }
}

void TowerGame::play(const Controls& controls)
{
    if (!m_moving)
        return;
    m_camera += (m_moving->centre.y - m_camera) * tickSeconds;
    m_movePhase += tickSeconds;
    along(m_moving->centre, m_moveDirection) =
        m_settings.moveRange * std::cos(m_movePhase * m_currentMoveSpeed);
    if (controls.fire || controls.jump)
        drop();
}

void TowerGame::drop()
{
    const Block moving = *m_moving;
    const Block& top = m_tower.back();
    const double width = along(top.size, m_moveDirection);
    const double offset = along(moving.centre, m_moveDirection) - along(top.centre, m_moveDirection);
    const int axis = m_moveDirection;
    m_moveDirection = -m_moveDirection; // the next block slides the other way
    if (std::abs(offset) < m_settings.minimumSliceSize)
        perfect(moving);
    else if (width - std::abs(offset) < m_settings.minimumSliceSize)
        miss(moving, axis);
    else
        slice(moving, axis, width - std::abs(offset));
}

void TowerGame::perfect(Block moving)
{
    const Block& top = m_tower.back();
    moving.centre = {top.centre.x, top.centre.y + height(top), top.centre.z};
    ++m_streak;
    m_currentMoveSpeed = m_settings.moveSpeed + m_settings.moveSpeedIncrease * m_streak;
    m_sounds.push_back({Sound::Perfect, m_currentMoveSpeed});
    const bool grows = m_streak >= m_settings.streakToExpand;
    if (grows)
        expand(moving);
    moving.centre.y = top.centre.y + height(top);
    place(moving);
    m_glows.push_back({moving, grows});
    nextBlock();
}

// One step of growth, never wider or deeper than 1, and one step back towards the base's middle. The size
// and the place move by at most a step each, measured along the whole vector.
void TowerGame::expand(Block& block)
{
    const int beyond = m_streak - m_settings.streakToExpand;
    m_sounds.push_back({Sound::Expand, m_settings.moveSpeed + m_settings.moveSpeedIncrease * beyond});
    const Block& base = m_tower.front();
    const double grow = m_settings.expandSize;
    const Vector target{std::clamp(block.size.x + grow, 0.0, 1.0), base.size.y,
                        std::clamp(block.size.z + grow, 0.0, 1.0)};
    block.size = moveTowards(block.size, target, grow);
    block.centre = moveTowards(block.centre, {base.centre.x, block.centre.y, base.centre.z}, grow / 2);
}

void TowerGame::slice(Block moving, int axis, double overlap)
{
    const Block& top = m_tower.back();
    const double side = along(moving.centre, axis) > along(top.centre, axis) ? 1 : -1;
    Block offcut = moving;
    along(offcut.size, axis) = along(moving.size, axis) - overlap;
    along(moving.size, axis) = overlap;
    along(offcut.centre, axis) =
        along(top.centre, axis) + side * (along(top.size, axis) + along(offcut.size, axis)) / 2;
    along(moving.centre, axis) = along(top.centre, axis) + side * (along(top.size, axis) - overlap) / 2;
    // Pushed away from a point above the kept piece, more weakly the farther it is.
    const Vector from = moving.centre + Vector{0, moving.size.y / 2, 0};
    const Vector away = offcut.centre - from;
    const double distance = away.length();
    const double strength =
        pushForce * tickSeconds / m_settings.offcutMass * std::max(0.0, 1 - distance / pushRadius);
    m_fall->loosen(m_nextPiece++, offcut, distance > 0 ? away * (strength / distance) : Vector{});
    place(moving);
    nextBlock();
    m_streak = 0;
    m_currentMoveSpeed = m_settings.moveSpeed;
    m_sounds.push_back({Sound::Slice, 0.7 + 0.3 * m_random.fraction()});
}

void TowerGame::miss(Block moving, int axis)
{
    const Block& top = m_tower.back();
    Vector slip;
    along(slip, axis) = along(moving.centre, axis) > along(top.centre, axis) ? missNudge : -missNudge;
    m_fall->loosen(m_nextPiece++, moving, slip);
    m_moving.reset();
    m_phase = Phase::Falling;
    m_phaseTicks = 0;
    m_sounds.push_back({Sound::Miss});

    // The round is over: its score, the best and the count are kept now, whatever follows.
    m_gameOver = countGameOver(m_frame, m_score, m_highScore, m_gameOvers, gameOversToFinish,
                               m_settings.fallSeconds + m_settings.panelSeconds);
}

void TowerGame::place(const Block& block)
{
    m_tower.push_back(block);
    m_fall->standing(block);
}

void TowerGame::nextBlock()
{
    const Block& top = m_tower.back();
    m_moving = top;
    m_moving->centre.y += height(top);
    m_moving->number = int(m_tower.size());
    startSliding();
    ++m_score;
    if (m_score == m_highScore)
        m_bestReached = true;
}

// A new block starts at the far end of its way, where the slide begins.
void TowerGame::startSliding()
{
    m_movePhase = 0;
    along(m_moving->centre, m_moveDirection) = m_settings.moveRange;
}

std::optional<double> TowerGame::highScoreMark() const
{
    if (m_highScore <= 0)
        return std::nullopt;
    const Block& base = m_tower.front();
    return base.centre.y + height(base) * (1 + m_highScore);
}

} // namespace oskelund::arcade::tower
