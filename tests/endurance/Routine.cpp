#include "endurance/Routine.h"

#include "home/HomeScreen.h"
#include "onboarding/DifficultyScreen.h"
#include "onboarding/LanguageScreen.h"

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
    names.removeIf(
        [&](const QString& name) { return a.contains(name) && b.contains(name) && a[name] == b[name]; });
    names.removeDuplicates();
    return names;
}

} // namespace oskelund::test
