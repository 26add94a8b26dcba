#include "harness/Setup.h"

#include "storage/Files.h"

namespace oskelund::test {

void skipFirstStart(TestApp& app)
{
    app.preferences().set(keys::languageChosen, true);
    app.preferences().set(keys::startingDifficulty, 3);
    app.preferences().set(keys::homeTipsFinished, 1);
}

void deploy(TestApp& app, const QByteArray& ini)
{
    writeFileAtomically(app.dataDir() + "/oskelund.ini", ini);
    app.restart();
}

void addBlankScreens(TestApp& app, std::initializer_list<QStringView> names)
{
    for (const QStringView name : names)
        app.screens().add(name, [&app] { return std::make_unique<Screen>(app.services(), QString()); });
}

QString openScreen(TestApp& app)
{
    app.screens().settle();
    return app.screens().currentName();
}

} // namespace oskelund::test
