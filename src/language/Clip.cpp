/*
 * Builds the path of a recording; the folder names must keep the order of `Clip::Folder`, whose
 * value is the index.
 */
#include "language/Clip.h"

namespace oskelund {

QString clipFolder(Clip::Folder folder, Language language)
{
    static constexpr std::array folders = {"lang_game", "game_instr", "SmilikSounds"};
    return QStringLiteral("Audio/%1/%2/").arg(folders[std::size_t(folder)], languageCode(language));
}

QString Clip::file(Language language) const
{
    return clipFolder(folder, language) + name + ".ogg";
}

} // namespace oskelund
