/*
 * Joins the basketball rules to their 3D page. Pointer positions go in through toPlay; after each
 * step afterStep plays the sounds the rules have gathered and hands every ball's pose to the list
 * that the page draws.
 */
#include "playtime/arcade/screens/BasketballScreen.h"

#include "platform/Services.h"

namespace oskelund {
namespace {

using namespace arcade::basketball;

QString soundFile(Sound sound)
{
    switch (sound) {
    case Sound::Shot: return "Audio/playtime/basketball_shot.ogg";
    case Sound::Rim: return "Audio/playtime/basketball_rim.ogg";
    case Sound::Board: return "Audio/playtime/basketball_board.ogg";
    case Sound::Floor: return "Audio/playtime/basketball_bounce.ogg";
    case Sound::Goal: return "Audio/playtime/basketball_goal.ogg";
    }
    return {};
}

} // namespace

BasketballScreen::BasketballScreen(Services& services)
    : Arcade3DScreen(services, QString::fromUtf16(screen), "Arcade/BasketballPage",
                     std::make_unique<Basketball>(), "Audio/playtime/basketball_music.ogg", "basketball"),
      m_balls({"bx", "by", "bz", "turn", "current"})
{
}

arcade::Point BasketballScreen::toPlay(QPointF at, QSizeF area) const
{
    // In a view of 800 by 600, half is 300: the middle becomes (0, 0) and the top right corner
    // about (1.33, 1). Pixels count downwards and the rules' y upwards, hence the swapped
    // subtraction.
    const double half = area.height() / 2;
    return {(at.x() - area.width() / 2) / half, (half - at.y()) / half};
}

void BasketballScreen::afterStep()
{
    auto& game = rules<Basketball>();
    for (const Sound sound : game.takeSounds())
        effect(soundFile(sound));
    std::vector<QVariantList> rows;
    // The values must keep the order of the role names given to m_balls in the constructor.
    for (const BallPose& ball : game.balls()) {
        const QVector3D at = toQt(ball.position);
        rows.push_back({at.x(), at.y(), at.z(), toQt(ball.rotation), ball.current});
    }
    m_balls.update(std::move(rows));
}

} // namespace oskelund
