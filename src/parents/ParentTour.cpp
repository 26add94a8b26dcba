/*
 * Lists the games a page at a time, shows one game's introduction on request and opens its sample
 * puzzles. The page number lives in the shared handover and not in the screen, while the
 * introduced game is a pointer whose null means that no introduction is open. Whatever changes
 * either emits changed, so that the properties are read again from this state. Both ways of
 * starting a sample meet in beginTour, which sets the visit before it opens the puzzles.
 */
#include "parents/ParentTour.h"

#include "language/RichText.h"
#include "language/Translator.h"
#include "parents/GameInfo.h"
#include "parents/Paging.h"
#include "platform/Deployment.h"
#include "platform/Handover.h"
#include "platform/Navigator.h"
#include "progress/GameTexts.h"
#include "progress/GameVisit.h"
#include "progress/Student.h"

#include <QFileInfo>

namespace oskelund {
namespace {

QString numbered(const Game& game, const QString& name)
{
    return QString::number(game.displayIndex + 1) + ". " + name;
}

} // namespace

ParentTour::ParentTour(Services& services) : Screen(services, "Parents/ParentTourPage") {}

void ParentTour::start()
{
    // Whoever has seen the tour needs no tip pointing to it on the home screen.
    services().preferences.set(keys::homeTipNumber, 1);
}

void ParentTour::back()
{
    if (m_introduced)
        closeIntroduction();
    else
        goHome();
}

int ParentTour::page() const
{
    return std::clamp(services().handover.tourPage, 0, pageCount_ - 1);
}

const Game* ParentTour::gameInRow(int row) const
{
    // Row 2 on page 1 is display index 1 * 7 + 2 = 9. Without the upper bound, row 7 would reach
    // into the next page and rows() would not stop at the end of its own.
    return row < 0 || row >= rowsPerPage ? nullptr : gameAtDisplayIndex(page() * rowsPerPage + row);
}

QVariantList ParentTour::rows() const
{
    QVariantList rows;
    for (int row = 0; const Game* game = gameInRow(row); ++row) {
        rows.append(QVariantMap{
            {"title", numbered(*game, translate(game->name))},
            {"aim", translate(gameAim(*game))},
            {"icon", gameIcon(*game)},
            {"category", int(game->category)},
            {"completed", services().preferences.get(keys::gameTourFinished(*game))},
        });
    }
    return rows;
}

QVariantMap ParentTour::introduction() const
{
    if (!m_introduced)
        return {};
    const Game& game = *m_introduced;
    QVariantList samples;
    // The legend's position, counted from 0, picks its picture. The count moves on inside the
    // picture's entry, so that entry must be evaluated once for each legend.
    for (int corner = 0; const Legend& legend : gameLegends(game)) {
        samples.append(QVariantMap{
            // A picture that the package lacks shows as an empty frame.
            {"picture",
             packagedThumbnail(game, corner++, services().translator.language(), services().packageDir)},
            {"caption", translate("Level") + ' ' + QString::number(legend.level) + '/' +
                            QString::number(game.maxLevel) + ": " + translate(legend.caption)},
        });
    }
    return {
        {"title", numbered(game, translate(game.name))},
        {"description", richText(translate(gameDescription(game)))},
        {"samples", samples},
        {"starting", m_starting},
    };
}

bool ParentTour::hasRegistration() const
{
    return services().navigator.has(screenName::registration);
}

bool ParentTour::hasGamesLink() const
{
    return services().deployment.has(gamesLinkKey);
}

void ParentTour::showPage(int page)
{
    services().handover.tourPage = std::clamp(page, 0, pageCount_ - 1);
    emit changed();
}

void ParentTour::swipe(double upwards, double windowHeight)
{
    showPage(pageAfterSwipe(page(), pageCount_, upwards, windowHeight));
}

void ParentTour::startTour(int row)
{
    if (const Game* game = gameInRow(row))
        beginTour(*game);
}

void ParentTour::introduce(int row)
{
    // A row without a game gives null, which leaves no introduction open.
    m_introduced = gameInRow(row);
    // Cleared here because neither closing the introduction nor beginning a tour does it; a start
    // left set would keep the next introduction from starting.
    m_starting = false;
    emit changed();
}

void ParentTour::closeIntroduction()
{
    m_introduced = nullptr;
    emit changed();
}

void ParentTour::startIntroduced()
{
    if (!m_introduced || m_starting)
        return;
    m_starting = true;
    emit changed();
    beginTour(*m_introduced);
}

void ParentTour::beginTour(const Game& game)
{
    services().visit = GameVisit::beginTour(student(), game, services().scenes);
    services().navigator.open(screenName::puzzles);
}

void ParentTour::goHome()
{
    services().navigator.open(screenName::home);
}

void ParentTour::openRegistration()
{
    services().navigator.open(screenName::registration);
}

} // namespace oskelund
