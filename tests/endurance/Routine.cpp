/*
 * Brings the app to where an endurance test can begin, kills a second run of the test program at a
 * chosen moment, and compares stored preferences. passFirstStart ends on a home screen without
 * tips, from which beginNextGame can be called until it returns false. strikeVictim starts this
 * same executable, so a test that uses it must tell from its environment that it is the victim and
 * not start another.
 */
#include "endurance/Routine.h"

#include "home/HomeScreen.h"
#include "onboarding/DifficultyScreen.h"
#include "onboarding/LanguageScreen.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>

namespace oskelund::test {

int runLength(int brief, int full)
{
    return qEnvironmentVariableIsSet("OSKELUND_LONG_RUN") ? full : brief;
}

void reportFigures(const QString& figures)
{
    std::cout << "Figures: " << figures.toStdString() << '\n';
}

void passFirstStart(TestApp& app, int difficulty)
{
    app.open(screenName::home);
    app.screen<LanguageScreen>().choose("EN");
    app.screen<DifficultyScreen>().select(difficulty);
    app.screen<DifficultyScreen>().confirm();
    while (app.screen<HomeScreen>().tip() != HomeScreen::NoTip)
        app.screen<HomeScreen>().nextTip();
}

bool beginNextGame(TestApp& app)
{
    HomeScreen& home = app.screen<HomeScreen>();
    if (home.path()->isCompleted())
        return false;
    if (home.panel()->isOpen())
        home.back();
    home.path()->play(app.preferences().get(keys::currentGameStep));
    app.screen<PuzzleScreen>(); // throws unless the game has opened
    return true;
}

QByteArray strikeVictim(const QString& filter, const QMap<QString, QString>& environment,
                        const std::function<bool(const QByteArray& said)>& due,
                        const std::function<void()>& aim)
{
    QProcessEnvironment victimsEnvironment = QProcessEnvironment::systemEnvironment();
    for (auto entry = environment.begin(); entry != environment.end(); ++entry)
        victimsEnvironment.insert(entry.key(), entry.value());
    QProcess victim;
    victim.setProcessEnvironment(victimsEnvironment);
    victim.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + filter});

    QByteArray said;
    // `due` is asked before the first wait, so a condition that holds for empty output never
    // blocks. The wait has no time limit, but it fails once the victim has ended, which also ends
    // the loop.
    while (!due(said) && victim.waitForReadyRead(-1))
        said += victim.readAll();
    aim();
    victim.kill();
    victim.waitForFinished(-1);
    said += victim.readAll();
    // On Unix, Qt reports death by a signal as CrashExit, with the signal's number as the exit
    // code.
    EXPECT_TRUE(victim.exitStatus() == QProcess::CrashExit && victim.exitCode() == SIGKILL)
        << "it ended by itself:\n"
        << said.constData() << victim.readAllStandardError().constData();
    return said;
}

Snapshot snapshot(const Preferences& preferences)
{
    Snapshot values;
    for (const QString& name : preferences.names())
        values[name] = *preferences.value(name);
    return values;
}

QStringList differingNames(const Snapshot& a, const Snapshot& b)
{
    QStringList names = a.keys() + b.keys();
    // A name found on one side only counts as differing. One found on both sides with two values
    // is listed twice until the duplicates go.
    names.removeIf(
        [&](const QString& name) { return a.contains(name) && b.contains(name) && a[name] == b[name]; });
    names.removeDuplicates();
    return names;
}

} // namespace oskelund::test
