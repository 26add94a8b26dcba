#pragma once

#include "platform/Screen.h"
#include "progress/Catalogue.h"

#include <QVariantList>

namespace oskelund {

// The caregivers' tour: every game in the order of the parents' lists, each with a five-puzzle sample at
// the game's tour levels, which leaves the student's levels, history and statistics alone. A game's title
// opens its introduction, whose button starts the same sample.
class ParentTour : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(int page READ page NOTIFY changed)
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QVariantMap introduction READ introduction NOTIFY changed)
    Q_PROPERTY(bool introducing READ introducing NOTIFY changed)
    Q_PROPERTY(bool hasRegistration READ hasRegistration CONSTANT)
    Q_PROPERTY(bool hasGamesLink READ hasGamesLink CONSTANT)

public:
    static constexpr int rowsPerPage = 7;
    static constexpr int pageCount_ = (gameCount + rowsPerPage - 1) / rowsPerPage;

    explicit ParentTour(Services& services);

    void start() override;
    // Closes the introduction, or else leaves for home.
    void back() override;

    int page() const;
    int pageCount() const { return pageCount_; }
    // Each with the game's title, aim, icon, category and whether its sample was played to the end.
    QVariantList rows() const;
    // The game's title, description and four samples with their captions; empty while none is shown.
    QVariantMap introduction() const;
    bool introducing() const { return m_introduced != nullptr; }
    bool hasRegistration() const;
    bool hasGamesLink() const;

    // Kept within the pages.
    Q_INVOKABLE void showPage(int page);
    // A vertical swipe of more than a tenth of the window's height turns a page: upwards to the next.
    Q_INVOKABLE void swipe(double upwards, double windowHeight);

    Q_INVOKABLE void startTour(int row);
    Q_INVOKABLE void introduce(int row);
    Q_INVOKABLE void closeIntroduction();
    // Once: a second tap while the puzzles are being opened does nothing.
    Q_INVOKABLE void startIntroduced();

    Q_INVOKABLE void goHome();
    Q_INVOKABLE void openRegistration();
    Q_INVOKABLE void openGamesLink() { openLink(gamesLinkKey); }

    static constexpr char gamesLinkKey[] = "links/games";

signals:
    void changed();

private:
    // Null beyond the last game.
    const Game* gameInRow(int row) const;
    void beginTour(const Game& game);

    const Game* m_introduced = nullptr;
    bool m_starting = false;
};

} // namespace oskelund
