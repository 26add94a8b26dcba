#pragma once

#include "cloud/Backups.h"
#include "games/PuzzleSource.h"
#include "language/Translator.h"
#include "parents/CloudRequests.h"
#include "platform/Deployment.h"
#include "platform/Handover.h"
#include "platform/Pictures.h"
#include "platform/Screens.h"
#include "platform/Window.h"
#include "progress/GameVisit.h"
#include "puzzle/StatisticsSink.h"
#include "storage/PictureDatabase.h"
#include "storage/PlayerHash.h"
#include "support/Error.h"

#include <QFile>
#include <QNetworkAccessManager>

namespace oskelund {

// Another start of the app holds the data folder.
class AlreadyRunning : public Error {
public:
    using Error::Error;
};

// The whole app short of the world around it: the state, built once, and the screens that use it.
class Application {
public:
    struct Options {
        QString packageDir;
        QString dataDir; // empty: nothing is read or stored, as for a tool
        bool developer = false;
    };

    struct Surroundings {
        const Clock& clock;
        Random& random;
        Speaker& speaker;
        Device& device;
        PictureShapes* shapes = nullptr;    // if not those of its own cache of pictures
        bool localVideoStreams = false;     // test servers on this computer may serve the videos
        GraphicsDriver* graphics = nullptr; // if readied ahead, which the window then waits for
    };

    // Throws Error if the package is unusable, or the data folder is unusable or in use.
    Application(const Options& options, const Surroundings& surroundings);
    ~Application();

    Services& services() { return m_services; }
    Screens& screens() { return m_screens; }
    Serializable& cloud() { return m_cloud; }
    Statistics& statistics() { return m_statistics; }
    Backups& backups() { return m_backups; }
    // Made on first use: rules and screens also run without one. Throws Error if the package's scenes are
    // unreadable, which the first question put to them would otherwise throw.
    Window& window();

private:
    void tellOfDamagedStore();

    // The puzzle screen reports to the statistics, which outlive it.
    struct StatisticsForPuzzles final : StatisticsSink {
        Statistics& statistics;

        explicit StatisticsForPuzzles(Statistics& statistics) : statistics(statistics) {}
        void puzzleShown() override;
        void puzzleSolved(const QString& statisticsLine) override;
    };

    // The parents' area asks the backups, which outlive it.
    struct BackupsForParents final : CloudRequests {
        Backups& backups;

        explicit BackupsForParents(Backups& backups) : backups(backups) {}
        void setListener(Report report, Question ask) override;
        void upload(bool online) override { backups.uploadOnRequest(online); }
        void replaceConfirmed() override { backups.replaceConfirmed(); }
        void restore(const QString& email) override { backups.restore(email); }
        void abandonRestore() override { backups.abandonRestore(); }
    };

    void addScreens(const Surroundings& surroundings);

    std::unique_ptr<QFile> m_lock;
    Deployment m_deployment;
    StoredScenes m_scenes;
    PictureDatabase m_pictureDatabase;
    PuzzleSource m_puzzles{m_pictureDatabase, m_scenes};
    Pictures m_pictures;
    Preferences m_preferences;
    PlayerHash m_playerHash;
    Translator m_translator;
    std::optional<GameVisit> m_visit;
    Handover m_handover;
    QNetworkAccessManager m_network;
    Screens m_screens;
    Services m_services;
    LazyHttp m_http;
    Serializable m_cloud;
    Statistics m_statistics;
    StatisticsForPuzzles m_puzzleStatistics{m_statistics};
    Backups m_backups;
    BackupsForParents m_parentsBackups{m_backups};
    GraphicsDriver* m_graphics;
    std::unique_ptr<Window> m_window;
    QString m_damagedStore; // still to be told of
};

} // namespace oskelund
