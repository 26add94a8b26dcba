#include "Choice.h"
#include "Commands.h"

#include "platform/audio/Sound.h"
#include "puzzle/Instruction.h"

namespace oskelund::inspect {

void say(const QStringList& arguments)
{
    const Choice choice(arguments, {{"out", "The sound to write.", "FILE"}});
    const QString out = requiredOption(choice.parser(), "out");

    QStringList files;
    for (const Clip& clip : clipsToSpeak(choice.rehearse(choice.level()).next(), true))
        files << clip.file(choice.language());
    writeSound(out, joinClips(packageDir(), files));
}

} // namespace oskelund::inspect
