/*
 * Shows a running TowerGame to its page and sounds its cues. After a step it takes the results the
 * rules hand over, keeps a finished round, plays the sounds and passes on the glows, then turns
 * the tower and the loose pieces into rows of one shape for the 3D view. m_round and m_blocksShown
 * hold what the view was last given, so the tower's rows are rebuilt only on a change. Sky and
 * light follow from the round number and the stage alone.
 */
#include "playtime/arcade/screens/TowerScreen.h"

#include "platform/Services.h"
#include "playtime/PlayTimeKeys.h"
#include "storage/Preferences.h"
#include "support/Log.h"
#include "support/Random.h"

#include <algorithm>
#include <cmath>

namespace oskelund {

using namespace arcade::tower;

namespace {

// rowOf fills its values in this order and mapOf pairs names with values by position, so a role
// added or moved here needs the same change in rowOf.
const QList<QByteArray> boxRoles = {"centreX", "centreY", "centreZ", "sizeX",
                                    "sizeY",   "sizeZ",   "colour",  "turn"};

QVariantList rowOf(const Block& block, const QString& colour, const Turn& turn = {})
{
    return {block.centre.x, block.centre.y, block.centre.z, block.size.x,
            block.size.y,   block.size.z,   colour,         QVariantList{turn.w, turn.x, turn.y, turn.z}};
}

QVariantMap mapOf(const QVariantList& row)
{
    QVariantMap map;
    for (int i = 0; i < boxRoles.size(); ++i)
        map.insert(QString::fromLatin1(boxRoles[i]), row[i]);
    return map;
}

// The perfect drops of a streak climb a scale, a tuned note each, and the growth shimmers higher at each
// step; the rest are one sound at the pitch the rules ask for.
std::pair<QString, double> soundOf(const Cue& cue)
{
    // Numbers a note by tenths of pitch above the first one. Rounding absorbs the binary error: a
    // perfect drop at 1.3 gives (1.3 - 1.1) / 0.1, about 2, hence note 3. A pitch of 2 would give
    // 10 and is held at the last note, 8.
    const auto step = [&](double first, int count) {
        return QString::number(std::clamp(int(std::lround((cue.pitch - first) / 0.1)) + 1, 1, count));
    };
    switch (cue.sound) {
    case Sound::ReadyGo: return {"tower_ready", 1};
    case Sound::Slice: return {"tower_slice", cue.pitch};
    case Sound::Perfect: return {"tower_perfect_" + step(1.1, 8), 1};
    case Sound::Expand: return {"tower_grow_" + step(1, 4), 1};
    case Sound::Miss: return {"tower_miss", 1};
    case Sound::GameOver: return {"tower_gameover", 1};
    }
    return {};
}

} // namespace

// The stage is kept by reference, so it must outlive the screen.
TowerScreen::TowerScreen(Services& services, const Stage& stage)
    : Arcade3DScreen(services, stage.screen, "Arcade/TowerPage",
                     std::make_unique<TowerGame>(Settings{}, storedHighScore(services, stage.screen),
                                                 services.preferences.get(keys::towerGameOvers), nullptr,
                                                 std::uint32_t(services.random.below(1 << 30))),
                     "Audio/playtime/tower_music.ogg", "tower"),
      m_stage(stage), m_blocks(boxRoles), m_pieces(boxRoles)
{
    refreshBlocks();
}

void TowerScreen::afterStep()
{
    // Kept at the miss, so that the best and the count hold however the play time goes on.
    if (const auto over = playedGame().takeGameOver()) {
        keepGameOver(*over, &keys::towerGameOvers);
        m_newBest = over->newBest.has_value();
    }
    play(playedGame().takeSounds());
    // m_glow holds one glow at a time, so each is announced before the next overwrites it.
    for (const Glow& shown : playedGame().takeGlows()) {
        m_glow = mapOf(rowOf(shown.block, m_stage.blockColour(shown.block.number)));
        m_glow.insert("sparkles", shown.sparkles);
        emit glowed();
    }
    if (playedGame().takeBestReached()) {
        ++m_bestReached;
        emit bestReachedChanged();
    }
    // Must run before m_round moves on below: a new tower of the same size as the old one is told
    // apart only by its round.
    refreshBlocks();
    refreshPieces();
    // The exchange stores the new round and returns the old one, so this holds once per round
    // change. The flag is cleared first, so that listeners to roundBegun already find it false.
    if (std::exchange(m_round, game().round()) != game().round()) {
        m_newBest = false;
        emit roundBegun();
    }
}

void TowerScreen::play(const std::vector<Cue>& cues)
{
    for (const Cue& cue : cues) {
        const auto [name, pitch] = soundOf(cue);
        effect("Audio/playtime/" + name + ".ogg", pitch);
    }
}

// The tower only grows in a round, so its rows change only when a block is placed or a round begins.
void TowerScreen::refreshBlocks()
{
    const auto& tower = game().tower();
    if (tower.size() == m_blocksShown && game().round() == m_round)
        return;
    m_blocksShown = tower.size();
    std::vector<QVariantList> rows;
    for (const Block& block : tower)
        rows.push_back(rowOf(block, m_stage.blockColour(block.number)));
    m_blocks.update(std::move(rows));
}

// Loose pieces move and turn from step to step, so their rows are rebuilt each time, without the
// check the blocks have.
void TowerScreen::refreshPieces()
{
    std::vector<QVariantList> rows;
    for (const FallingPiece& piece : game().pieces())
        rows.push_back(rowOf(piece.block, m_stage.blockColour(piece.block.number), piece.turn));
    m_pieces.update(std::move(rows));
}

QUrl TowerScreen::scenery() const
{
    // The stage's screen name is also the name of its model file.
    return meshes().resolved(QUrl(m_stage.screen + ".mesh"));
}

QString TowerScreen::sky() const
{
    return m_stage.skyAt(timeOfDayOfRound(game().round()));
}

QString TowerScreen::lightColour() const
{
    return timeOfDayOfRound(game().round()).light;
}

double TowerScreen::lightBrightness() const
{
    return timeOfDayOfRound(game().round()).brightness;
}

QVariantMap TowerScreen::moving() const
{
    const auto& block = game().moving();
    return block ? mapOf(rowOf(*block, m_stage.blockColour(block->number))) : QVariantMap{};
}

} // namespace oskelund
