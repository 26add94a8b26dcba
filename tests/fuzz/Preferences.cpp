// Random bytes are never a database, so the input is a list of injuries to a sound one.

#include "storage/Preferences.h"

#include "Fuzz.h"
#include "storage/Files.h"

#include <QTemporaryDir>
#include <QtEndian>

namespace oskelund::test {
namespace {

QByteArray soundFile()
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("preferences.sqlite");
    {
        Preferences preferences(path);
        for (int i = 0; i < 12; ++i) {
            preferences.setValue("number" + QString::number(i), i);
            preferences.setValue("text" + QString::number(i), QString(60 * i, u'x'));
        }
    }
    return readFile(path);
}

// Each three bytes give a position and what to put there.
QByteArray injured(QByteArray file, QByteArrayView injuries)
{
    for (; injuries.size() >= 3; injuries = injuries.sliced(3))
        file[qFromBigEndian<quint16>(injuries.data()) % file.size()] = injuries[2];
    return file;
}

} // namespace

void fuzz(const QByteArray& input)
{
    static const QByteArray sound = soundFile();
    const QTemporaryDir folder;
    const QString path = folder.filePath("preferences.sqlite");
    writeFileAtomically(path, injured(sound, input));

    const Key<int> key{"number3"};
    Preferences(path).set(key, 42);
    require(Preferences(path).get(key) == 42, "the store works, mended or afresh");
}

} // namespace oskelund::test
