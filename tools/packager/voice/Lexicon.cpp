/*
 * Reads the lexicon's text files into one map per language, keyed by the clip's file name. The
 * constructor hands each .txt file to read, which parses it line by line and gathers faults
 * instead of stopping at the first. Any faults are thrown together; otherwise languages that
 * borrow from another have their gaps filled, and after that the maps are only looked up.
 */
#include "voice/Lexicon.h"

#include "Files.h"
#include "support/Error.h"

#include <QRegularExpression>

namespace oskelund::packager {
namespace {

Clip::Folder folderOfHeading(const QString& heading)
{
    using enum Clip::Folder;
    for (Clip::Folder folder : {Words, GameInstructions, Praise}) {
        if (heading == '[' + clipFolder(folder, Language::EN).section('/', 1, 1) + ']')
            return folder;
    }
    throw Error("there is no folder of clips " + heading);
}

LexiconEntry parseEntry(const QString& line, Clip::Folder folder)
{
    static const QRegularExpression silence(R"(^<silence (\d{1,5})>$)");

    const QString name = line.section('=', 0, 0).trimmed();
    // Without a "=", section returns the whole line as the name, so the sign has to be checked for
    // itself.
    if (!line.contains('=') || name.isEmpty() || name.contains('/') || line.count('|') > 1)
        throw Error("expected \"name = wording\" or \"name = wording | respelling\"");
    // Only the first "=" divides, so a wording may contain others. "tea = tea | tee" is worded
    // "tea" and spoken "tee"; without a "|" the list has one item, which serves as both.
    const QStringList sides = line.section('=', 1).split('|');
    const QString wording = sides.first().simplified();
    const QString spoken = sides.last().simplified();
    if (wording.isEmpty() || spoken.isEmpty())
        throw Error(name + " has an empty wording");
    if (!wording.startsWith('<'))
        return {.clip = {name, folder}, .wording = wording, .spoken = spoken};

    // A wording that does not match captures nothing, which converts to 0 and is refused just like
    // "<silence 0>".
    const int milliseconds = silence.match(wording).captured(1).toInt();
    if (milliseconds == 0)
        throw Error("expected \"<silence N>\" with N from 1 to 99999 milliseconds");
    return {.clip = {name, folder}, .silence = milliseconds};
}

} // namespace

Lexicon::Lexicon(const QString& folder)
{
    QStringList faults;
    for (const QString& file : filesUnder(folder)) {
        if (!file.endsWith(".txt"))
            continue;
        const QString code = file.section('/', 0, 0);
        // The code must survive the trip to a language and back, which refuses unknown folders and
        // files that lie outside any folder.
        if (const Language language = languageFromCode(code); languageCode(language) == code)
            read(language, folder + '/' + file, faults);
        else
            faults << place(folder + '/' + file, 1) + ": not in the folder of a spoken language";
    }
    if (!faults.isEmpty())
        throw Error(faults.join('\n'));

    // This has to wait until all files are read, because try_emplace keeps what a language lists
    // itself and adds only the rest. A borrowed entry keeps the place of the line it came from,
    // but gets a file name in the borrowing language.
    for (Language language : allLanguages) {
        if (useLang(language) == language)
            continue;
        for (const auto& [file, entry] : entries(useLang(language)))
            m_entries[std::size_t(language)].try_emplace(entry.clip.file(language), entry);
    }
}

const std::map<QString, LexiconEntry>& Lexicon::entries(Language language) const
{
    return m_entries[std::size_t(language)];
}

bool Lexicon::has(Language language, const QString& name) const
{
    return entries(language).contains(Clip{name}.file(language));
}

QString Lexicon::wording(Language language, const QString& name, std::source_location where) const
{
    // Checking first gives an Error that names the calling line, where at() would throw
    // std::out_of_range.
    if (!has(language, name))
        throw Error(
            QStringLiteral("%1: the %2 lexicon has no %3").arg(place(where), languageCode(language), name));
    return entries(language).at(Clip{name}.file(language)).wording;
}

void Lexicon::read(Language language, const QString& path, QStringList& faults)
{
    Clip::Folder folder = Clip::Folder::Words;
    int number = 0;
    for (const QString& untrimmed : QString::fromUtf8(readFile(path)).split('\n')) {
        // Counted before blank lines and comments are skipped, so that places match the line
        // numbers in an editor.
        ++number;
        // A "#" inside a line starts a comment only after a space, so "C#" stays whole.
        const QString line = untrimmed.section(" #", 0, 0).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        try {
            if (line.startsWith('[')) {
                folder = folderOfHeading(line);
                continue;
            }
            LexiconEntry entry = parseEntry(line, folder);
            entry.place = place(path, number);
            const auto [known, added] =
                m_entries[std::size_t(language)].try_emplace(entry.clip.file(language), entry);
            // The map is shared by all files of a language, so a repeat is found across files too,
            // and the first entry stays.
            if (!added)
                throw Error(entry.clip.name + " is already worded at " + known->second.place);
        } catch (const Error& error) {
            faults << place(path, number) + ": " + error.message();
        }
    }
}

} // namespace oskelund::packager
