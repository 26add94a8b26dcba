#include "playtime/arcade/screens/GalleryScreen.h"

#include "platform/Services.h"

namespace oskelund {
namespace {

using namespace arcade::shooting;

// A target that drops takes this long to sink behind its rail.
constexpr int sinkTicks = arcade::ticksIn(0.3);
// Floating texts are drawn in this many places, reused, so that a hit makes nothing new for the view.
constexpr std::size_t effectPlaces = 6;

const QList<QByteArray> targetRoles = {"cx", "cy", "look", "hit", "movingRight"};

QString soundFile(Sound sound)
{
    switch (sound) {
    case Sound::ReadyGo: return "Audio/playtime/gallery_ready.ogg";
    case Sound::Shot: return "Audio/playtime/gallery_shot.ogg";
    case Sound::Reload: return "Audio/playtime/gallery_reload.ogg";
    case Sound::Hit: return "Audio/playtime/gallery_hit.ogg";
    case Sound::LevelUp: return "Audio/playtime/gallery_levelup.ogg";
    case Sound::GameOver: return "Audio/playtime/gallery_gameover.ogg";
    case Sound::Victory: return "Audio/playtime/gallery_victory.ogg";
    }
    return {};
}

} // namespace

GalleryScreen::GalleryScreen(Services& services)
    : ArcadeScreen(services, screenName.toString(), "Arcade/GalleryPage",
                   std::make_unique<Gallery>(Settings::standard(),
                                             storedHighScore(services, screenName.toString()),
                                             services.random),
                   "Audio/playtime/gallery_music.ogg"),
      m_targets{ArcadeList(targetRoles), ArcadeList(targetRoles), ArcadeList(targetRoles)},
      m_effects({"cx", "cy", "label", "angle", "age"}), m_sinking(game().targets().size(), -1)
{
}

QVariantList GalleryScreen::targets()
{
    QVariantList lists;
    for (ArcadeList& list : m_targets)
        lists << QVariant::fromValue(&list);
    return lists;
}

QVariantList GalleryScreen::rails() const
{
    QVariantList heights;
    for (const double y : Gallery::railHeights)
        heights << y;
    return heights;
}

double GalleryScreen::hitRadius() const
{
    return game().settings().hitRadius;
}

// The booth keeps its shape: it fills the area's height or width, whichever is the tighter.
arcade::Point GalleryScreen::toPlay(QPointF at, QSizeF area) const
{
    const double unit =
        std::min(area.width() / (2 * Settings::halfWidth), area.height() / (2 * Settings::halfHeight));
    return {(at.x() - area.width() / 2) / unit, (at.y() - area.height() / 2) / unit};
}

void GalleryScreen::afterStep()
{
    playSounds();
    if (const auto over = rules<Gallery>().takeGameOver()) {
        keepGameOver(*over);
        m_newBest = over->newBest.has_value();
    }
    refreshTargets();
    refreshEffects();
}

void GalleryScreen::playSounds()
{
    for (const Sound sound : rules<Gallery>().takeSounds()) {
        // Each hit rings a little higher or lower, so a run of hits does not sound mechanical.
        const double pitch = sound == Sound::Hit ? 0.9 + 0.01 * services().random.below(21) : 1.0;
        effect(soundFile(sound), pitch);
    }
}

// Where each target is drawn. A shown target stands above its rail as the rules have it; one that is not
// shown glides with only its top above the rail, and one that drops sinks there for a moment instead of
// vanishing.
void GalleryScreen::refreshTargets()
{
    constexpr double hiddenDepth = 0.15;
    std::array<std::vector<QVariantList>, Gallery::railHeights.size()> rows;
    const auto& targets = game().targets();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Target& target = targets[i];
        int& sinking = m_sinking[i];
        if (target.phase == TargetPhase::Up)
            sinking = 0;
        else if (target.phase == TargetPhase::Hidden && sinking >= 0 && ++sinking > sinkTicks)
            sinking = -1;
        double rise = game().riseOf(target);
        if (target.phase == TargetPhase::Hidden && sinking >= 0)
            rise = 1 - double(sinking) / sinkTicks;
        const Settings& settings = game().settings();
        const arcade::Point centre = game().centreOf(target);
        const double onRail = centre.y + game().riseOf(target) * settings.rise;
        const double y = onRail - rise * settings.rise + (1 - rise) * hiddenDepth;
        const double hit =
            target.phase == TargetPhase::Hit ? std::min(1.0, target.phaseTime / settings.hitSeconds) : 0;
        const auto rail = std::ranges::find(Gallery::railHeights, target.position.y);
        rows[std::size_t(rail - Gallery::railHeights.begin())].push_back(
            {centre.x, y, target.look, hit, target.movingRight});
    }
    for (std::size_t rail = 0; rail < rows.size(); ++rail)
        m_targets[rail].update(std::move(rows[rail]));
}

void GalleryScreen::refreshEffects()
{
    std::vector<QVariantList> rows;
    for (const Effect& effect : game().effects())
        rows.push_back({effect.position.x, effect.position.y, effect.text, effect.angle,
                        effect.age / Gallery::effectSeconds});
    rows.resize(std::max(rows.size(), effectPlaces), {0.0, 0.0, QString(), 0, 1.0});
    m_effects.update(std::move(rows));
}

} // namespace oskelund
