/*
 * Builds the app's state in one constructor and registers the screens that work on it. The data
 * folder is claimed first, so the stores in it are opened under the lock; an empty folder name
 * makes the helpers below return defaults or the package's own files instead. Services gathers the
 * parts for the screens, while cloud, statistics and backups are built on one another after it.
 * Trouble found at the start, such as a damaged store, becomes a notice on the screens. The window
 * comes later, on first use, and that is also where faults in the scenes read in the background
 * come out.
 */
#include "app/Application.h"

#include "evaluation/Evaluation.h"
#include "home/HomeScreen.h"
#include "onboarding/LanguageScreen.h"
#include "onboarding/Onboarding.h"
#include "parents/Parents.h"
#include "platform/Device.h"
#include "platform/Memory.h"
#include "playtime/PlayTime.h"
#include "playtime/VideoScreen.h"
#include "playtime/arcade/screens/ArcadeScreens.h"
#include "playtime/colouring/ColouringScreen.h"
#include "puzzle/PuzzleScreen.h"
#include "restore/Restore.h"
#include "storage/Files.h"
#include "support/Error.h"
#include "support/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QtQml/qqmlextensionplugin.h>

// A statically linked QML plugin has to be imported by name: the reference makes the linker keep
// it and registers it with Qt. A module left out here would be missing when QML asks for it at run
// time.
Q_IMPORT_QML_PLUGIN(Oskelund_PlatformPlugin)
Q_IMPORT_QML_PLUGIN(Oskelund_UiPlugin)
Q_IMPORT_QML_PLUGIN(Oskelund_PuzzlePlugin)
Q_IMPORT_QML_PLUGIN(Oskelund_HomePlugin)
Q_IMPORT_QML_PLUGIN(Oskelund_OnboardingPlugin)
Q_IMPORT_QML_PLUGIN(Oskelund_ParentsPlugin)
Q_IMPORT_QML_PLUGIN(Oskelund_EvaluationPlugin)
Q_IMPORT_QML_PLUGIN(Oskelund_RestorePlugin)
Q_IMPORT_QML_PLUGIN(Oskelund_PlayTimePlugin)
Q_IMPORT_QML_PLUGIN(Oskelund_ColouringPlugin)
Q_IMPORT_QML_PLUGIN(Oskelund_ArcadePlugin)

namespace oskelund {
namespace {

using Options = Application::Options;

// The returned file carries the lock. Application keeps it as its first member, so it is taken
// before the stores open and let go after they are destroyed. Without a data folder there is
// nothing to guard and the result is null.
std::unique_ptr<QFile> claim(const QString& dataDir)
{
    if (dataDir.isEmpty())
        return nullptr;
    // The result is not checked, because opening the file in a folder that could not be made fails
    // below and throws.
    QDir().mkpath(dataDir);
    auto lock = std::make_unique<QFile>(dataDir + "/oskelund.lock");
    if (!lock->open(QIODevice::ReadWrite))
        throw Error(QStringLiteral("Oskelund cannot write to its data folder %1.").arg(dataDir));
    // This has a type of its own so that main() can tell it from other errors and call the running
    // app forward.
    if (!tryLock(*lock))
        throw AlreadyRunning(
            QStringLiteral("Oskelund is already running with the data folder %1.").arg(dataDir));
    return lock;
}

// Two files are handed over: the installation's, beside the package folder, and the one in the
// data folder. Without a data folder neither is read and the default Deployment is used.
Deployment readDeployment(const Options& options)
{
    if (options.dataDir.isEmpty())
        return {};
    return Deployment::read(options.packageDir + "/../oskelund.ini", options.dataDir + "/oskelund.ini");
}

// Ends in a space because a file name or another error's message is appended directly.
constexpr char damagedPackage[] = "Oskelund's package is missing or damaged; please install it again. ";

// The scenes are read while the window is made. A package without them is refused at once.
StoredScenes beginReadingScenes(const Options& options)
{
    const QString file = options.packageDir + "/scenes.xml";
    // This finds out whether the file can be opened, while the constructor runs. Faults in its
    // content come out later, through requireReadable().
    if (!QFileInfo(file).isReadable())
        throw Error(damagedPackage + file + " cannot be read.");
    return StoredScenes::loadInBackground(file);
}

// Asks for the scenes and drops the answer, so that an error from the background reading is thrown
// here, with the advice to install again put before it.
void requireReadable(const StoredScenes& scenes)
{
    try {
        scenes.scenes();
    } catch (const Error& error) {
        throw Error(damagedPackage + error.message());
    }
}

// Without a data folder the package's own database is used where it lies; otherwise
// installPictureDatabase() names the file to open.
QString pictureDatabaseFile(const Options& options)
{
    return options.dataDir.isEmpty() ? options.packageDir + "/images.sqlite"
                                     : installPictureDatabase(options.packageDir, options.dataDir);
}

Preferences openPreferences(const Options& options)
{
    return options.dataDir.isEmpty() ? Preferences() : Preferences(options.dataDir + "/preferences.sqlite");
}

// Takes the preferences as well as the key, so m_preferences must be built before m_playerHash.
PlayerHash openPlayerHash(const Options& options, const QByteArray& cipherKey, Preferences& preferences)
{
    return options.dataDir.isEmpty() ? PlayerHash() : PlayerHash(options.dataDir, cipherKey, preferences);
}

// An unknown code is not an error: it is logged, and the app goes on in the language that
// languageFromCode() gives for it.
Translator storedLanguage(const Preferences& preferences)
{
    const QString code = preferences.get(keys::appLanguage);
    const Language language = languageFromCode(code);
    if (!LanguageScreen::offers(code))
        qCWarning(logApp).noquote() << "The stored language code" << code
                                    << "is not one of ours; English is shown";
    return Translator(language);
}

} // namespace

// Members are initialised in the order the class declares them, whatever the order of this list.
// The player hash and translator need the preferences, the statistics need the cloud, and the
// backups need both, so moving a declaration in the header can hand out a member that is not built
// yet.
Application::Application(const Options& options, const Surroundings& surroundings)
    : m_lock(claim(options.dataDir)), m_deployment(readDeployment(options)),
      m_scenes(beginReadingScenes(options)), m_pictureDatabase(pictureDatabaseFile(options)),
      m_pictures(options.packageDir), m_preferences(openPreferences(options)),
      m_playerHash(openPlayerHash(
          options, PlayerHash::cipherKey(m_deployment.playerHashKey(), surroundings.device.identifier()),
          m_preferences)),
      m_translator(storedLanguage(m_preferences)), m_screens(surroundings.speaker),
      m_services{
          .clock = surroundings.clock,
          .random = surroundings.random,
          .speaker = surroundings.speaker,
          .device = surroundings.device,
          .network = m_network,
          .navigator = m_screens,
          .deployment = m_deployment,
          .preferences = m_preferences,
          .playerHash = m_playerHash,
          .puzzles = m_puzzles,
          .scenes = m_scenes,
          .pictures = surroundings.shapes ? *surroundings.shapes : m_pictures,
          .translator = m_translator,
          .visit = m_visit,
          .handover = m_handover,
          .version = OSKELUND_VERSION,
          .packageDir = options.packageDir,
          .dataDir = options.dataDir,
          .developer = options.developer,
      },
      m_cloud(m_http, CloudSettings::read(m_deployment.values), m_preferences, m_playerHash,
              surroundings.clock),
      m_statistics({
          .cloud = m_cloud,
          .preferences = m_preferences,
          .clock = surroundings.clock,
          .device = {surroundings.device.identifier(), QSysInfo::prettyProductName(),
                     QSysInfo::machineHostName()},
          .dataDir = options.dataDir,
          .debugging = options.developer,
      }),
      m_backups({
          .cloud = m_cloud,
          .statistics = m_statistics,
          .preferences = m_preferences,
          .clock = surroundings.clock,
      }),
      m_graphics(surroundings.graphics)
{
    tuneHeap(); // before the first picture is decoded, where no main() has done so
    if (!m_preferences.has(keys::appLanguage))
        m_preferences.set(keys::appLanguage, keys::appLanguage.fallback);
    // The language was lost with the rest, and the app asks for it first: the caregiver is told once it has
    // been chosen, in that language. Until then the damaged file beside the store says that this is still to
    // be told, even after an end before the choice.
    m_damagedStore = m_preferences.damagedFile();
    // Covers an app that ended before the language was chosen: the new store is sound, so
    // damagedFile() is empty, and the kept file is looked for by name. Once a language has been
    // chosen this search is skipped, so an old damaged file is not announced again.
    if (m_damagedStore.isEmpty() && !options.dataDir.isEmpty() && !m_preferences.has(keys::languageChosen))
        m_damagedStore = newestNameForDamaged(options.dataDir + "/preferences.sqlite");
    if (!m_damagedStore.isEmpty()) {
        // The choice of language is made on a screen, so each change of screen tries again. The
        // direct call after it serves a store in which the language is already chosen.
        QObject::connect(&m_screens, &Screens::currentChanged, &m_screens, [this] { tellOfDamagedStore(); });
        tellOfDamagedStore();
    }
    if (const QString& file = m_playerHash.replacedFile(); !file.isEmpty()) {
        m_screens.notify(
            m_translator.translate("The installation's identifier was damaged, so the app gave the "
                                   "installation a new one. Settings and progress are not affected. "
                                   "The damaged file was kept as:") +
            "\n\n" + file);
    }
    if (!m_deployment.unusedFile.isEmpty()) {
        m_screens.notify(m_translator.translate("A settings file could not be read, so the app uses the "
                                                "installation's own settings. The file and line:") +
                         "\n\n" + m_deployment.unusedFile);
    }
    addScreens(surroundings);
}

// The name is emptied by the exchange before notify() runs, so the notice is given once, even if a
// further change of screen calls this again in the meantime.
void Application::tellOfDamagedStore()
{
    if (m_damagedStore.isEmpty() || !m_preferences.has(keys::languageChosen))
        return;
    m_screens.notify(m_translator.translate("The saved settings and progress were damaged, so the app "
                                            "starts afresh. The damaged file was kept as:") +
                     "\n\n" + std::exchange(m_damagedStore, {}));
}

Application::~Application()
{
    // Screens may refer to the statistics and backups, which are declared after m_screens and so
    // destroyed before it. Closing them here happens while every member is still whole.
    m_screens.close();
}

void Application::addScreens(const Surroundings& surroundings)
{
    addHomeScreens(m_screens, m_services);
    addOnboardingScreens(m_screens, m_services);
    // The parents' area gets null when no backups are configured, whereas the restore screens get
    // the backups either way.
    addParentScreens(m_screens, m_services, m_backups.configured() ? &m_parentsBackups : nullptr);
    addRestoreScreens(m_screens, m_services, m_backups);
    addEvaluationScreens(m_screens, m_services);
    addPlayTimeScreens(m_screens, m_services);
    addVideoScreen(m_screens, m_services, surroundings.localVideoStreams);
    addColouringScreens(m_screens, m_services);
    addArcadeScreens(m_screens, m_services);
    // Decided once, at the start: null means that the puzzle screen reports nothing. The lambda
    // keeps a copy of the pointer and makes a new screen each time it is called.
    StatisticsSink* statistics = m_statistics.collecting() ? &m_puzzleStatistics : nullptr;
    m_screens.add(screenName::puzzles,
                  [this, statistics] { return std::make_unique<PuzzleScreen>(m_services, statistics); });
}

void Application::BackupsForParents::setListener(Report report, Question ask)
{
    backups.setListener(std::move(report), std::move(ask));
}

void Application::StatisticsForPuzzles::puzzleShown()
{
    statistics.puzzleShown();
}

// A line that cannot be stored is lost, but the puzzle is not.
void Application::StatisticsForPuzzles::puzzleSolved(const QString& statisticsLine)
{
    try {
        statistics.puzzleSolved(statisticsLine);
    } catch (const Error& error) {
        qCWarning(logApp) << "###STATISTICS:" << error.what();
    }
}

Window& Application::window()
{
    if (!m_window) {
        // The window is made before the scenes are asked for, so the background reading can go on
        // meanwhile. Asking first would make the two wait for each other in turn.
        m_window = std::make_unique<Window>(m_screens, m_pictures, m_translator, m_graphics);
        requireReadable(m_scenes);
    }
    return *m_window;
}

} // namespace oskelund
