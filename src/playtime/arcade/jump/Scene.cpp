/*
 * Turns the state of a game into a flat list of pictures, and then gives each picture a row that
 * stays its own. After each tick `follow` reads the sounds and keeps the short effects; `sprites`
 * then works out everything else afresh from the game, changing nothing. `SpriteRows::assign`
 * takes that list and matches it by id with the list before it. The whole scheme rests on ids: a
 * thing must keep its id from one list to the next, and no two things may share one.
 */
#include "playtime/arcade/jump/Scene.h"

#include "playtime/arcade/jump/Looks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace oskelund::arcade::jump {

namespace {

constexpr double sparkleSeconds = 0.6, ringSeconds = 0.5, burstSeconds = 0.9;
// Three ranges that must not meet: these fixed ids lie below 16, section things start at 16, and
// effects start at 2 to the 62nd, far above any serial a game reaches.
constexpr std::uint64_t ballId = 1, floorId = 2, burstId = 3;
constexpr std::uint64_t firstEffectId = std::uint64_t(1) << 62;

enum Layer { Ground = 1, Parts, Things, BallLayer, Effects };

// Ids of the things of a section: each section has room for 256 of them.
std::uint64_t sectionId(const PlacedSection& section, int thing)
{
    // The serial takes the bits above the lowest eight, and 16 keeps even serial 0 clear of the
    // fixed ids: serial 2, thing 3 gives 512 + 3 + 16 = 531.
    return (section.serial << 8) + std::uint64_t(thing) + 16;
}

Point turned(Point p, double degreesAnticlockwise)
{
    const double rad = degreesAnticlockwise * std::numbers::pi / 180, c = std::cos(rad), s = std::sin(rad);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

double degrees(double dy, double dx)
{
    return std::atan2(dy, dx) * 180 / std::numbers::pi;
}

// From the game's units (y up, 0 in the middle of the view's width) to the view's (y down from its top).
struct View {
    double camera;
    double x(double gameX) const { return gameX + JumpGame::halfWidth; }
    // With the camera at 10, a height of 16 lands on 0, the top edge, and a height of 4 on 12, the
    // bottom edge.
    double y(double gameY) const { return camera + JumpGame::halfHeight - gameY; }
    bool near(double gameY, double reach) const
    {
        return std::abs(gameY - camera) < JumpGame::halfHeight + reach;
    }
};

QString file(const QString& picture)
{
    return pictureFile(picture);
}

void addSection(std::vector<Sprite>& out, const JumpGame& game, const PlacedSection& section,
                const View& view)
{
    const SectionKind& kind = *section.kind;
    int thing = 0;
    for (const Part& part : kind.parts) {
        const PlacedPart placed = place(part, section.age, section.turn);
        const Point size = partPictureSize(part);
        // The offset holds for angle 0 only, so it has to turn with the arc, or the picture would
        // swing loose from its ring.
        const Point offset = turned(partPictureOffset(part), placed.angle);
        Point middle{placed.pivot.x + offset.x, placed.pivot.y + offset.y};
        // The game turns anticlockwise with y up, a sprite clockwise, hence the minus sign here
        // and for bars.
        double rotation = -placed.angle;
        if (part.shape == Part::Shape::Bar) {
            // A bar need not lie centred on its pivot or along the x axis at angle 0, as the arms
            // of a cross show, so its middle and its direction come from its placed ends.
            middle = {(placed.start.x + placed.end.x) / 2, (placed.start.y + placed.end.y) / 2};
            rotation = -degrees(placed.end.y - placed.start.y, placed.end.x - placed.start.x);
        }
        const double y = section.foot + middle.y;
        // Counted before the check for being in view, so a part that is skipped still uses up its
        // number and the ids of the things after it do not shift. The coins below do the same.
        const int id = thing++;
        // The longer side is more than half the diagonal of the box, so no turned part is dropped
        // while a corner of it still shows.
        if (!view.near(y, std::max(size.x, size.y)))
            continue;
        out.push_back({.id = sectionId(section, id),
                       .picture = file(partPicture(part, game.palette()[std::size_t(part.colour)])),
                       .x = view.x(middle.x),
                       .y = view.y(y),
                       .width = size.x,
                       .height = size.y,
                       .rotation = rotation,
                       .layer = Parts});
    }
    for (std::size_t i = 0; i < kind.coins.size(); ++i) {
        const Point coin = kind.coins[i];
        const int id = thing++;
        if (section.coinTaken[i] || !view.near(section.foot + coin.y, 1))
            continue;
        // It turns about its upright axis, as a coin spun on a table.
        const double spin = 0.3 + 0.7 * std::abs(std::cos(2.2 * section.age + coin.y));
        // The width swings between 0.3 and 1 of the full one, so the coin never thins to nothing,
        // and its height in the section sets the phase, so that coins at different heights turn
        // out of step.
        out.push_back({.id = sectionId(section, id),
                       .picture = file("playtime/jump_coin"),
                       .x = view.x(coin.x),
                       .y = view.y(section.foot + coin.y),
                       .width = 0.7,
                       .height = 0.7,
                       .scaleX = spin,
                       .layer = Things});
    }
    // A kind without parts, such as the start section, has no colour ball, and its position there
    // is only a default. The id is the number after the last coin.
    if (!kind.parts.empty() && !section.colourBallTaken && view.near(section.foot + kind.colourBall.y, 1))
        out.push_back({.id = sectionId(section, thing),
                       .picture = file("playtime/jump_changer"),
                       .x = view.x(kind.colourBall.x),
                       .y = view.y(section.foot + kind.colourBall.y),
                       .width = 1.1,
                       .height = 1.1,
                       .rotation = 90 * section.age,
                       .layer = Things});
}

} // namespace

void Scene::follow(const JumpGame& game, const std::vector<Sound>& sounds)
{
    // Each call counts as one tick, so this must run once a tick, no more. Ageing comes before
    // adding, so a new effect is first drawn at age 0.
    for (Effect& effect : m_effects)
        effect.age += tickSeconds;
    std::erase_if(m_effects, [](const Effect& effect) {
        return effect.age > (effect.kind == Effect::Sparkle ? sparkleSeconds : ringSeconds);
    });
    for (const Sound sound : sounds) {
        if (sound == Sound::Coin)
            m_effects.push_back({Effect::Sparkle, game.ball().position, 0, firstEffectId + m_nextEffect++});
        else if (sound == Sound::ColourChange)
            m_effects.push_back({Effect::Ring, game.ball().position, 0, firstEffectId + m_nextEffect++,
                                 game.palette()[std::size_t(game.ball().colour)]});
    }
}

std::vector<Sprite> Scene::sprites(const JumpGame& game) const
{
    const View view{game.camera()};
    std::vector<Sprite> out;
    const Ball& ball = game.ball();
    const int colour = game.palette()[std::size_t(ball.colour)];
    if (!ball.dead) {
        const auto [stretchX, stretchY] = game.squash();
        out.push_back({.id = ballId,
                       .picture = file(ballPicture(m_look, colour)),
                       .x = view.x(ball.position.x),
                       .y = view.y(ball.position.y),
                       .width = ballPictureUnits,
                       .height = ballPictureUnits,
                       .scaleX = stretchX,
                       .scaleY = stretchY,
                       .layer = BallLayer});
    }
    if (game.floorShown()) {
        constexpr double grassBelowTop = 0.28, height = floorPictureHeight;
        // The picture's top edge lies 0.28 above the floor's top, which leaves the grass standing
        // in front of the ground line: -0.35 + 0.28 - 2.5 puts its middle at -2.57.
        out.push_back({.id = floorId,
                       .picture = file("playtime/jump_floor"),
                       .x = view.x(0),
                       .y = view.y(JumpGame::floorTop + grassBelowTop - height / 2),
                       .width = 2 * JumpGame::halfWidth,
                       .height = height,
                       .layer = Ground});
    }
    // The burst where the ball was lost, kept in view when it fell out of it.
    const double sinceDeath = game.phase() == Phase::Dying   ? game.phaseTime()
                              : game.phase() == Phase::Panel ? JumpGame::dyingSeconds + game.phaseTime()
                                                             : burstSeconds;
    // The burst lasts 0.9 seconds and dying only 0.5, so it runs on for 0.4 seconds into the
    // panel; adding `dyingSeconds` there carries its age across the change of phase. In the other
    // phases the age equals the limit and nothing is drawn.
    if (sinceDeath < burstSeconds) {
        const double share = sinceDeath / burstSeconds;
        // Keeps the middle of the burst at least 0.6 above the bottom edge.
        const double lowest = game.camera() - JumpGame::halfHeight + 0.6;
        out.push_back({.id = burstId,
                       .picture = file(QStringLiteral("playtime/jump_burst_%1").arg(colour)),
                       .x = view.x(game.deathAt().x),
                       .y = view.y(std::max(game.deathAt().y, lowest)),
                       .width = 2,
                       .height = 2,
                       .rotation = 30 * share,
                       .scaleX = 0.6 + 0.9 * share,
                       .scaleY = 0.6 + 0.9 * share,
                       .opacity = 1 - share * share,
                       .layer = Effects});
    }
    for (const PlacedSection& section : game.sections())
        addSection(out, game, section, view);
    for (const Effect& effect : m_effects) {
        const bool sparkle = effect.kind == Effect::Sparkle;
        // Stays at 1 or below, since `follow` has dropped the effects past their time; the opacity
        // therefore never turns negative.
        const double share = effect.age / (sparkle ? sparkleSeconds : ringSeconds);
        // A sparkle grows from 0.5 to 1.3 of its size, a ring from 1 to 2.4, starting as large as
        // the colour ball it came from.
        const double scale = sparkle ? 0.5 + 0.8 * share : 1 + 1.4 * share;
        out.push_back({.id = effect.id,
                       .picture = file(sparkle ? "playtime/jump_sparkle" : "playtime/jump_changer"),
                       .x = view.x(effect.at.x),
                       .y = view.y(effect.at.y),
                       .width = sparkle ? 1.2 : 1.1,
                       .height = sparkle ? 1.2 : 1.1,
                       .rotation = sparkle ? 90 * share : -120 * share,
                       .scaleX = scale,
                       .scaleY = scale,
                       .opacity = 1 - share,
                       .layer = Effects});
    }
    std::ranges::sort(out, {}, &Sprite::id);
    return out;
}

// A row that no thing holds now and that last showed this picture, or with `anyPicture` any such row;
// past the end when there is none.
std::size_t SpriteRows::freeRow(const std::vector<bool>& taken, const QString& picture, bool anyPicture) const
{
    // Expects one entry in `taken` for each row. Hidden rows keep their last sprite, which is what
    // the picture is compared with.
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        if (!taken[row] && (anyPicture || m_rows[row].sprite.picture == picture))
            return row;
    return m_rows.size();
}

const std::vector<SpriteRows::Row>& SpriteRows::assign(const std::vector<Sprite>& sprites)
{
    std::unordered_map<std::uint64_t, std::size_t> rowOf;
    std::vector<bool> taken(m_rows.size());
    // Things known from the last call claim their rows before any new thing is placed; otherwise a
    // newcomer could push one of them out of its row.
    for (const Sprite& sprite : sprites)
        if (const auto found = m_rowOf.find(sprite.id); found != m_rowOf.end()) {
            rowOf[sprite.id] = found->second;
            taken[found->second] = true;
        }
    // New things go first to rows of their own picture, then to any free row, then to new rows.
    for (const bool anyPicture : {false, true})
        for (const Sprite& sprite : sprites) {
            if (rowOf.contains(sprite.id))
                continue;
            const std::size_t row = freeRow(taken, sprite.picture, anyPicture);
            // In the first round a thing without a match is left waiting, so that it does not take
            // a row whose picture suits a thing later in the list.
            if (row == m_rows.size() && !anyPicture)
                continue;
            if (row == m_rows.size()) {
                m_rows.emplace_back();
                // Grows along with the rows to keep the two the same length.
                taken.push_back(false);
            }
            rowOf[sprite.id] = row;
            taken[row] = true;
        }
    // Rows are hidden, never removed, so a row's index stays good and the list only grows to the
    // most things shown at once.
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        m_rows[row].shown = false;
    for (const Sprite& sprite : sprites)
        m_rows[rowOf[sprite.id]] = {sprite, true};
    // Holds just the ids of this call: a thing that leaves the view and returns is treated as new
    // and may get another row.
    m_rowOf = std::move(rowOf);
    return m_rows;
}

} // namespace oskelund::arcade::jump
