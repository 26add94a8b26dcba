/*
 * Carries the jump game's results to the view and the store: after a step it keeps a finished
 * round, plays the sounds and turns the scene's sprites into rows of one list. The rules know only
 * whether the shop is open, while the looks and their buying belong to the shop object, so the
 * shop methods here work on both.
 */
#include "playtime/arcade/screens/JumpScreen.h"

#include "platform/Services.h"
#include "playtime/PlayTimeKeys.h"
#include "playtime/arcade/jump/Looks.h"
#include "storage/Preferences.h"
#include "support/Log.h"
#include "support/Random.h"

namespace oskelund {
namespace {

using namespace arcade::jump;

QString soundFile(Sound sound)
{
    switch (sound) {
    case Sound::ReadyGo: return "Audio/playtime/jump_ready.ogg";
    case Sound::Jump: return "Audio/playtime/jump_jump.ogg";
    case Sound::Coin: return "Audio/playtime/jump_coin.ogg";
    case Sound::ColourChange: return "Audio/playtime/jump_colour.ogg";
    case Sound::Death: return "Audio/playtime/jump_death.ogg";
    case Sound::GameOver: return "Audio/playtime/jump_gameover.ogg";
    }
    return {};
}

std::unique_ptr<JumpGame> newGame(Services& services)
{
    // The count of game overs is read under the same key that afterStep hands to keepGameOver.
    return std::make_unique<JumpGame>(
        std::uint32_t(services.random.below(1 << 30)),
        ArcadeScreen::storedHighScore(services, QString::fromUtf16(JumpScreen::screen)),
        services.preferences.get(keys::jumpGameOvers));
}

} // namespace

// The scene takes its first look from the shop, so the shop must be declared before it. The role
// names stand in the order in which afterStep fills a row.
JumpScreen::JumpScreen(Services& services)
    : ArcadeScreen(services, QString::fromUtf16(screen), "Arcade/JumpPage", newGame(services),
                   "Audio/playtime/jump_music.ogg"),
      m_shop(services.preferences), m_scene(m_shop.selected()),
      m_sprites({"picture", "px", "py", "w", "h", "turn", "sx", "sy", "alpha", "depth"})
{
}

void JumpScreen::afterStep()
{
    auto& game = rules<JumpGame>();
    // The round is kept whole before the next begins: the count of game overs, the best and the money.
    if (const auto over = game.takeGameOver()) {
        keepGameOver(*over, &keys::jumpGameOvers);
        m_newBest = over->newBest.has_value();
        emit shopChanged();
    }
    // The mark of a new best thus lasts from the game over until a step finds play under way
    // again.
    if (game.phase() == Phase::Playing)
        m_newBest = false;
    // The ball wears its new look from the next round on, however the shop closed.
    if (std::exchange(m_shopWasOpen, game.phase() == Phase::Shop) && game.phase() != Phase::Shop)
        m_scene.setLook(m_shop.selected());
    // Kept in a variable because the sounds are needed twice, to be played and for the scene to
    // follow.
    const std::vector<Sound> sounds = game.takeSounds();
    for (const Sound sound : sounds)
        effect(soundFile(sound));
    m_scene.follow(game, sounds);
    // A sprite that is not shown still gets its row, with opacity 0.
    std::vector<QVariantList> rows;
    for (const auto& [sprite, shown] : m_rows.assign(m_scene.sprites(game)))
        rows.push_back({sprite.picture, sprite.x, sprite.y, sprite.width, sprite.height, sprite.rotation,
                        sprite.scaleX, sprite.scaleY, shown ? sprite.opacity : 0.0, sprite.layer});
    m_sprites.update(std::move(rows));
}

QVariantList JumpScreen::looks() const
{
    QVariantList rows;
    const int worn = m_shop.selected();
    // A row's position is the look's number, as chooseLook takes it.
    for (int look = 0; look < int(ballLooks().size()); ++look)
        rows.push_back(QVariantMap{{"picture", pictureFile(ballPicture(look, 0))},
                                   {"price", ballLooks()[std::size_t(look)].price},
                                   {"bought", m_shop.unlocked(look)},
                                   {"worn", look == worn}});
    return rows;
}

void JumpScreen::openShop()
{
    rules<JumpGame>().openShop();
    // Noted at once, since a shop opened and closed between two steps would otherwise pass unseen
    // and the new look would not be put on.
    m_shopWasOpen = shopOpen();
    emit ticked();
}

void JumpScreen::closeShop()
{
    rules<JumpGame>().closeShop();
    // Run here so that the look changes with the closing, without waiting for the next step.
    afterStep();
    emit ticked();
}

bool JumpScreen::chooseLook(int look)
{
    rules<JumpGame>().touchShop();
    const Shop::Outcome outcome = m_shop.tryUnlock(look);
    effect(outcome == Shop::Outcome::Selected   ? "Audio/playtime/jump_select.ogg"
           : outcome == Shop::Outcome::Unlocked ? "Audio/playtime/jump_unlock.ogg"
                                                : "Audio/playtime/jump_refuse.ogg");
    emit shopChanged();
    // True both for a look just bought and for one already owned.
    return outcome != Shop::Outcome::Refused;
}

} // namespace oskelund
