/*
 * Writes what one puzzle says to a single sound file, by joining its clips in the order in which
 * they are spoken.
 */
#include "Choice.h"
#include "Commands.h"

#include "platform/audio/Sound.h"
#include "puzzle/Instruction.h"
#include "support/Error.h"

namespace oskelund::inspect {

void say(const QStringList& arguments)
{
    const Choice choice(arguments, {{"out", "The sound to write.", "FILE"}});
    const QString out = requiredOption(choice.parser(), "out");

    QStringList files;
    for (const Clip& clip : clipsToSpeak(choice.rehearse(choice.level()).next(), true)) {
        files << clip.file(choice.language());
        // Checked before anything is written, so that a missing clip is reported by its name.
        if (!soundLength(packageDir() + '/' + files.last()))
            throw Error("the package lacks " + files.last());
    }
    writeSound(out, joinClips(packageDir(), files));
}

} // namespace oskelund::inspect
