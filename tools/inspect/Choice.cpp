/*
 * Turns the command line into a choice of puzzle. The constructor parses all options at once, but
 * a value is checked only when an accessor asks for it, so a command that never asks for the level
 * also works without one.
 */
#include "Choice.h"

#include "Commands.h"
#include "support/Error.h"

namespace oskelund::inspect {

Choice::Choice(const QStringList& arguments, const QList<QCommandLineOption>& ownOptions)
    : m_pictures(packageDir() + "/images.sqlite"), m_scenes(StoredScenes::load(packageDir() + "/scenes.xml"))
{
    m_parser.addHelpOption();
    m_parser.addOptions({
        {"game", "The game's index in the catalogue.", "G"},
        {"level", "The level.", "L"},
        {"lang", "The language.", "CODE", "EN"},
        {"seed", "The seed of the visit.", "N", "1"},
    });
    m_parser.addOptions(ownOptions);
    // On --help or an unknown option, process() ends the program itself and does not throw.
    m_parser.process(arguments);
}

int Choice::number(const QString& option, int least, int most) const
{
    return numberBetween(m_parser.value(option), option, least, most);
}

Language Choice::language() const
{
    const QString code = m_parser.value("lang").toUpper();
    const Language language = languageFromCode(code);
    // Comparing the codes catches an unknown one whatever language languageFromCode() gives for
    // it.
    if (languageCode(language) != code)
        throw Error("there is no language " + code);
    return language;
}

Rehearsal Choice::rehearse(int level) const
{
    return {{.game = game(), .level = level, .language = language()},
            std::uint32_t(seed()),
            m_pictures,
            m_scenes};
}

} // namespace oskelund::inspect
