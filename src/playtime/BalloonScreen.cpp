/*
 * Shows a balloon field as a list model and turns presses into bursts. Each tick the screen steps
 * the field, refreshes the list and then asks whether play has ended; a press refreshes it too
 * when something bursts. The list keeps only ids and pictures and reads places and sizes from the
 * field when asked, so a refresh must follow every change to the field.
 */
#include "playtime/BalloonScreen.h"

#include "support/Random.h"

namespace oskelund {

int BalloonList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_ids.size());
}

QVariant BalloonList::data(const QModelIndex& index, int role) const
{
    // Rows are used directly as positions in the field, which holds only once a refresh has
    // matched the two.
    const auto& balloons = m_field.balloons();
    if (!index.isValid() || std::size_t(index.row()) >= balloons.size())
        return {};
    const BalloonField::Balloon& balloon = balloons[std::size_t(index.row())];
    const BalloonField::Sight seen = m_field.sight(balloon);
    switch (role) {
    case Picture: return m_pictures[std::size_t(index.row())];
    case CentreX: return seen.centre.x();
    case CentreY: return seen.centre.y();
    case Radius: return seen.radius;
    // The radius already includes the larger scale, so only the proportion is given: scales of 0.9
    // and 1.1 become 0.82 and 1.
    case ScaleX: return balloon.scale.x() / std::max(balloon.scale.x(), balloon.scale.y());
    case ScaleY: return balloon.scale.y() / std::max(balloon.scale.x(), balloon.scale.y());
    case Depth: return seen.depth;
    default: return {};
    }
}

QHash<int, QByteArray> BalloonList::roleNames() const
{
    return {{Picture, "picture"}, {CentreX, "centreX"}, {CentreY, "centreY"}, {Radius, "radius"},
            {ScaleX, "scaleX"},   {ScaleY, "scaleY"},   {Depth, "depth"}};
}

// The field only adds at the end and removes anywhere, so the rows follow it id by id.
void BalloonList::refresh(const std::vector<BalloonLook>& looks)
{
    const auto& balloons = m_field.balloons();
    // Walks both lists together. With rows 1, 2, 3 and a field of 1, 3, 4, row 1 stays, 2 is
    // removed, 3 then matches in its place, and 4 is added below.
    for (std::size_t row = 0; row < m_ids.size();) {
        if (row < balloons.size() && balloons[row].id == m_ids[row]) {
            ++row;
            continue;
        }
        beginRemoveRows({}, int(row), int(row));
        m_ids.erase(m_ids.begin() + std::ptrdiff_t(row));
        m_pictures.erase(m_pictures.begin() + std::ptrdiff_t(row));
        endRemoveRows();
    }
    if (balloons.size() > m_ids.size()) {
        beginInsertRows({}, int(m_ids.size()), int(balloons.size()) - 1);
        for (std::size_t row = m_ids.size(); row < balloons.size(); ++row) {
            m_ids.push_back(balloons[row].id);
            m_pictures.push_back(looks[std::size_t(balloons[row].look)].picture);
        }
        endInsertRows();
    }
    // The picture is left out, as it stays the same for an id. An empty list has no first or last
    // row to name.
    if (!m_ids.empty())
        emit dataChanged(index(0), index(int(m_ids.size()) - 1),
                         {CentreX, CentreY, Radius, ScaleX, ScaleY, Depth});
}

// The field takes a copy of the rules, so the theme must be built before it, and the list refers
// to the field; the order of the members in the class ensures both.
BalloonScreen::BalloonScreen(Services& services, BalloonTheme theme)
    : PlayTimeScreen(services, "PlayTime/BalloonPage"), m_theme(std::move(theme)),
      m_field(m_theme.rules, services.random), m_list(m_field)
{
}

void BalloonScreen::start()
{
    PlayTimeScreen::start();
    sound().music(m_theme.music);
    // The field may already hold objects from its constructor, which show before the first tick.
    m_list.refresh(m_theme.rules.looks);
}

void BalloonScreen::step()
{
    m_field.step();
    m_list.refresh(m_theme.rules.looks);
    if (m_field.exit())
        end(*m_field.exit());
}

void BalloonScreen::pressed(QPointF point, QSizeF window)
{
    // An empty window would make the fractions below divide by zero.
    if (window.isEmpty())
        return;
    const auto burst = m_field.tap({point.x() / window.width(), point.y() / window.height()});
    if (!burst)
        return;
    m_list.refresh(m_theme.rules.looks);
    if (!m_theme.pops.isEmpty())
        sound().effect(m_theme.pops[services().random.below(int(m_theme.pops.size()))]);
    // Stored before the signal, since its receivers read the property in answer to it.
    m_lastBurst = {{"x", burst->centre.x()}, {"y", burst->centre.y()}, {"radius", burst->radius}};
    emit this->burst();
}

} // namespace oskelund
