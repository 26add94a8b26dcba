/*
 * Builds clips and picture paths from bare names, without checking that such files exist.
 */
#include "games/Puzzle.h"

namespace oskelund {

std::vector<Clip> words(const QStringList& names)
{
    std::vector<Clip> clips;
    for (const QString& name : names)
        clips.push_back({name});
    return clips;
}

QString imageFile(const QString& name)
{
    return "images/" + name + ".png";
}

} // namespace oskelund
