/*
 * Runs the shooting gallery one tick at a time. A step moves the targets and their phases first,
 * then handles reloading, the clock, aiming and shooting, and last the next wave. A hit feeds the
 * score, the score raises the level, and the level sets the speed, magazine and wave size and adds
 * time. Once m_ending is set, targets and effects still move but input no longer counts, and the
 * following tick shows the panel. Sounds and the game over wait in members until the caller takes
 * them.
 */
#include "playtime/arcade/shooting/Gallery.h"

#include "support/Error.h"

#include <algorithm>
#include <cmath>

namespace oskelund::arcade::shooting {

namespace {

constexpr int targetsPerRail = 4;

} // namespace

Settings Settings::standard()
{
    Settings settings;
    // A slower hand needs the crosshair to cross the booth in two seconds, not one.
    settings.crosshairSpeed = 8;
    // A target stays up long enough for a hand that needs three seconds to reach it and tap.
    settings.hideDelay = 4;
    // clang-format off
    // Each a little more than the last; a player who needs half a second for a target reaches the last.
    settings.levels = {
        //  score  time  targets  ammo  speed
        {     60,    5,       2,     6,  1.0},
        {    140,    5,       2,     6,  1.2},
        {    240,    6,       3,     7,  1.4},
        {    360,    6,       3,     8,  1.6},
        {    500,    7,       4,     8,  1.8},
        {    660,    7,       4,     9,  2.0},
        {    840,    8,       5,    10,  2.2},
        {   1050,    8,       5,    10,  2.4},
    };
    // clang-format on
    return settings;
}

// The parameter is moved from at once, so the later initialisers read m_settings, which works
// because it is declared before them.
Gallery::Gallery(Settings settings, int highScore, Random& random)
    : m_settings(std::move(settings)), m_random(random), m_timeLeft(m_settings.timeLeft),
      m_ammo(m_settings.ammo), m_ammoLeft(m_settings.ammo), m_highScore(highScore)
{
    if (m_settings.levels.empty())
        throw Error("The shooting gallery has no level");
    int previous = 0;
    for (const Level& level : m_settings.levels) {
        // Rising scores, the first above 0, keep the span that levelProgress divides by above 0.
        if (level.scoreToNextLevel <= previous)
            throw Error("The shooting gallery's levels must pass at rising scores");
        previous = level.scoreToNextLevel;
    }
    // With edges at -9.5 and 9.5 the spacing is 4.75. Each rail starts half a spacing further
    // right than the one above, so the top one begins at -9.5 and the middle one at -7.125.
    const double spacing = (m_settings.rightEdge - m_settings.leftEdge) / targetsPerRail;
    for (int rail = 0; rail < int(std::size(railHeights)); ++rail)
        for (int i = 0; i < targetsPerRail; ++i) {
            Target target;
            target.position = {m_settings.leftEdge + spacing * (i + 0.5 * rail), railHeights[rail]};
            target.movingRight = rail % 2 == 0;
            target.look = (rail + i) % 4;
            m_targets.push_back(target);
        }
    // The height of a raised target on the middle rail: 1.8 - 1.6 = 0.2.
    m_aim = {0, railHeights[1] - m_settings.rise};
    applyLevel();
    m_sounds.push_back(Sound::ReadyGo);
}

// Time is added to what is left, while the other values are replaced. Only the magazine's size
// changes here, not m_ammoLeft, so a larger one counts from the next reload. The constructor calls
// this too, so a standard game starts with 30 + 5 = 35 seconds.
void Gallery::applyLevel()
{
    const Level& level = m_settings.levels[m_level];
    m_maximumTargets = level.maximumTargets;
    m_movingSpeed = level.movingSpeed;
    m_ammo = level.ammo;
    m_timeLeft += level.timeBonus;
}

void Gallery::step(const Controls& controls)
{
    m_frame.leaveOn(controls);
    if (m_frame.exit() || !m_frame.tick())
        return;
    moveTargets();
    runTargets();
    ageEffects();
    if (m_ending != Ending::None) {
        if (!m_panelShown)
            showPanel();
        return;
    }
    // Reloading comes before firing, so with both in one tick the shot is taken from the full
    // magazine.
    if (controls.jump)
        reload();
    m_timeLeft -= tickSeconds;
    // The clock is checked before the shot, so a shot in the tick that runs out of time does not
    // count.
    if (m_timeLeft <= 0)
        return end(Ending::TimeUp);
    aimWith(controls);
    if (controls.fire)
        shoot();
    // The shot may just have won the game, and then no new wave should rise.
    if (m_ending != Ending::None)
        return;
    // The count starts at 0, so the first wave comes in the first tick of play.
    if (m_showDelayCount > 0) {
        m_showDelayCount -= tickSeconds;
    } else {
        m_showDelayCount = m_settings.showDelay;
        showWave();
    }
}

void Gallery::moveTargets()
{
    const double step = m_movingSpeed * tickSeconds;
    for (Target& target : m_targets) {
        double& x = target.position.x;
        x += target.movingRight ? step : -step;
        if (target.movingRight && x > m_settings.rightEdge)
            x = m_settings.leftEdge;
        else if (!target.movingRight && x < m_settings.leftEdge)
            x = m_settings.rightEdge;
    }
}

void Gallery::runTargets()
{
    for (Target& target : m_targets) {
        target.phaseTime += tickSeconds;
        if (target.phase == TargetPhase::Showing && target.phaseTime >= m_settings.showSeconds) {
            target.phase = TargetPhase::Up;
            // phaseTime restarts with each phase, as it is measured against that phase's own
            // length. hideDelay runs down only while the target is up, so rising does not use up
            // the time for aiming.
            target.phaseTime = 0;
        } else if (target.phase == TargetPhase::Up && (target.hideDelay -= tickSeconds) <= 0) {
            target.phase = TargetPhase::Hidden;
            target.phaseTime = 0;
        } else if (target.phase == TargetPhase::Hit && target.phaseTime >= m_settings.hitSeconds) {
            target.phase = TargetPhase::Hidden;
            target.phaseTime = 0;
        }
    }
}

// A target picked twice in one wave counts twice, so a wave may bring fewer targets than its number.
void Gallery::showWave()
{
    const int wanted = m_maximumTargets;
    int counted = 0;
    // The limit on tries ends the search when too few targets are near the middle: a wave of 2
    // makes at most 10 draws.
    for (int tries = 0; tries < 5 * wanted && counted < wanted; ++tries) {
        Target& target = m_targets[m_random.below(int(m_targets.size()))];
        if (std::abs(target.position.x) >= m_settings.targetShowArea)
            continue;
        if (target.phase == TargetPhase::Hidden) {
            target.phase = TargetPhase::Showing;
            target.phaseTime = 0;
            target.hideDelay = m_settings.hideDelay;
        }
        ++counted;
    }
    // The streak restarts even if targets of the last wave are still up, and hitting one of those
    // then counts in the new streak.
    m_streak = 1;
}

void Gallery::aimWith(const Controls& controls)
{
    // The pointer wins over the keys. With neither in use, both the aim and the way of aiming stay
    // as they were.
    if (controls.pointer) {
        m_usingPointer = true;
        m_aim = *controls.pointer;
    } else if (controls.horizontal != 0 || controls.vertical != 0) {
        m_usingPointer = false;
        m_aim.x += controls.horizontal * m_settings.crosshairSpeed * tickSeconds;
        m_aim.y += controls.vertical * m_settings.crosshairSpeed * tickSeconds;
    }
    m_aim.x = std::clamp(m_aim.x, -Settings::halfWidth, Settings::halfWidth);
    m_aim.y = std::clamp(m_aim.y, -Settings::halfHeight, Settings::halfHeight);
}

void Gallery::shoot()
{
    if (m_ammoLeft <= 0)
        return;
    --m_ammoLeft;
    m_sounds.push_back(Sound::Shot);
    // The loop goes on after a hit, so one shot scores on every raised target within the radius. A
    // target still rising cannot be hit.
    for (Target& target : m_targets) {
        if (target.phase != TargetPhase::Up)
            continue;
        const Point centre = centreOf(target);
        if (std::hypot(centre.x - m_aim.x, centre.y - m_aim.y) <= m_settings.hitRadius)
            hit(target);
    }
}

void Gallery::reload()
{
    m_ammoLeft = m_ammo;
    m_sounds.push_back(Sound::Reload);
}

void Gallery::hit(Target& target)
{
    target.phase = TargetPhase::Hit;
    target.phaseTime = 0;
    // The streak is read before it grows, so at 10 points a hit the first three of a wave bring
    // 10, 20 and 30.
    const int bonus = m_settings.hitTargetBonus * m_streak;
    m_effects.push_back({centreOf(target), "+" + QString::number(bonus), m_random.between(-10, 9)});
    m_sounds.push_back(Sound::Hit);
    m_score += bonus;
    ++m_streak;
    updateScore();
}

// Called after each hit and passes at most one level. Beyond the last level an endless game simply
// goes on.
void Gallery::updateScore()
{
    if (m_score < m_settings.levels[m_level].scoreToNextLevel)
        return;
    if (m_level + 1 < int(m_settings.levels.size())) {
        ++m_level;
        applyLevel();
        const QString extra = "EXTRA TIME!\n+" + QString::number(m_settings.levels[m_level].timeBonus);
        m_effects.push_back({{0, -Settings::halfHeight + 4.2}, extra, 0});
        m_sounds.push_back(Sound::LevelUp);
    } else if (!m_settings.isEndless) {
        end(Ending::Victory);
    }
}

// From here on no shot, reload or back key counts: the panel shows a score that is final.
void Gallery::end(Ending ending)
{
    m_ending = ending;
    m_frame.finishAfter(m_settings.panelSeconds);
}

void Gallery::showPanel()
{
    // Set first, as step calls this only while it is false; the result and the closing sound are
    // thus produced once.
    m_panelShown = true;
    m_gameOver = roundOver(m_score, m_highScore);
    m_sounds.push_back(m_ending == Ending::Victory ? Sound::Victory : Sound::GameOver);
}

void Gallery::ageEffects()
{
    for (Effect& effect : m_effects)
        effect.age += tickSeconds;
    std::erase_if(m_effects, [](const Effect& effect) { return effect.age >= effectSeconds; });
}

std::vector<Sound> Gallery::takeSounds()
{
    return std::exchange(m_sounds, {});
}

double Gallery::levelProgress() const
{
    const int previous = m_level > 0 ? m_settings.levels[m_level - 1].scoreToNextLevel : 0;
    const int span = m_settings.levels[m_level].scoreToNextLevel - previous;
    // At 70 points in the second standard level this is (70 - 60) / (140 - 60) = 0.125. In an
    // endless game the score can pass the last level, hence the upper limit.
    return std::clamp(double(m_score - previous) / span, 0.0, 1.0);
}

QString Gallery::clockText() const
{
    // Rounds to the nearest second and pads to two digits: 4.6 shows as 05, and 0.4 as 00 though
    // play still goes on.
    return QString("%1").arg(int(std::lround(std::max(0.0, m_timeLeft))), 2, 10, QChar('0'));
}

double Gallery::riseOf(const Target& target) const
{
    switch (target.phase) {
    case TargetPhase::Showing: return std::min(1.0, target.phaseTime / m_settings.showSeconds);
    case TargetPhase::Up:
    case TargetPhase::Hit: return 1;
    case TargetPhase::Hidden: return 0;
    }
    return 0;
}

Point Gallery::centreOf(const Target& target) const
{
    // The bob depends on the place along the rail, not on time. Hits are measured from this same
    // point, so what is drawn is what is hit.
    const double bob = m_settings.floatHeight * std::sin(target.position.x * m_settings.floatSpeed);
    return {target.position.x, target.position.y - riseOf(target) * m_settings.rise + bob};
}

} // namespace oskelund::arcade::shooting
