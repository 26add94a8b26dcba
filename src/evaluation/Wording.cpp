/*
 * Builds each language's questionnaire from two files: the instrument's, which holds several
 * languages, and the app's own for that language. parse() turns a file into blocks of keyed
 * entries and refuses a key that is not allowed there or is lacking, so that the two files
 * together give each text exactly once. read() merges the blocks and has assemble() lay them out
 * by section and question; of() then looks the result up. A fault in the contents ends in fail(),
 * which names the file and the line.
 */
#include "evaluation/Wording.h"

#include "storage/Files.h"
#include "support/Error.h"

#include <QFileInfo>
#include <QSet>

namespace oskelund {
namespace {

const QString english = QStringLiteral("English");

// Far above what ten languages of the questionnaire need, and far below what would keep the window waiting.
constexpr qint64 largestFile = 1 << 20;
constexpr qsizetype longestLine = 4000;

// The first four sections, and so the first 77 questions, are the instrument's.
constexpr int instrumentSections = totalledSections;
// Has to equal sections[instrumentSections].first, since titles and labels are divided by section
// but questions by number.
constexpr int instrumentQuestions = 77;

// The line is counted from 1 and kept for messages about a repeated key or a wrong number of
// labels.
struct Entry {
    QString value;
    int line = 0;
};

// The entries of one language by their keys: "heading", "instruction", "title 4", "labels 4", "77".
struct Block {
    QString language;
    int line = 0; // of its heading; 0 in a file of one language
    QHash<QString, Entry> entries;
};

// The end is excluded here, while sectionKeys() includes its last section.
QSet<QString> questionKeys(int first, int end)
{
    QSet<QString> keys;
    for (int question = first; question < end; ++question)
        keys << QString::number(question);
    return keys;
}

QSet<QString> sectionKeys(int first, int last)
{
    QSet<QString> keys;
    for (int section = first; section <= last; ++section)
        keys << "title " + QString::number(section) << "labels " + QString::number(section);
    return keys;
}

const QSet<QString> frameKeys{"heading", "instruction"};

// The English frame and the English titles and answers of the instrument's sections are given with it;
// everything that follows the instrument is the app's own.
QSet<QString> ownKeys(const QString& language)
{
    const QSet<QString> own = sectionKeys(instrumentSections, checklistSections - 1) +
                              questionKeys(instrumentQuestions, checklistQuestions);
    return language == english ? own + frameKeys + sectionKeys(0, instrumentSections - 1) : own;
}

QSet<QString> instrumentKeys(const QString& language)
{
    // Together with ownKeys() this covers every text once: "title 0" comes from the instrument's
    // file in French, but from the app's own in English.
    const QSet<QString> questions = questionKeys(0, instrumentQuestions);
    return language == english ? questions : questions + frameKeys + sectionKeys(0, instrumentSections - 1);
}

[[noreturn]] void fail(const QString& file, int line, const QString& fault)
{
    throw Error(QStringLiteral("%1, line %2: %3").arg(file).arg(line).arg(fault));
}

// Lines of "key = value", with "#" before a comment line; a file of several languages heads each with
// "[Language]".
std::vector<Block> parse(const QString& file, const QString& onlyLanguage,
                         const std::function<QSet<QString>(const QString&)>& allowed)
{
    // Measured before it is read: a file of any size may stand under the wording's name.
    if (const qint64 size = QFileInfo(file).size(); size > largestFile)
        fail(file, 1,
             QStringLiteral("the file holds %1 bytes, more than the %2 that a wording may.")
                 .arg(size)
                 .arg(largestFile));
    const QStringList lines = QString::fromUtf8(readFile(file)).split('\n');
    std::vector<Block> blocks;
    if (!onlyLanguage.isEmpty())
        blocks.push_back({onlyLanguage});
    for (int number = 1; number <= lines.size(); ++number) {
        const QString line = lines[number - 1].trimmed();
        // Counted as a reader counts them: a letter beyond the first plane is one, though it takes two units.
        if (line.toUcs4().size() > longestLine)
            fail(file, number, QStringLiteral("a line may hold up to %1 characters.").arg(longestLine));
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (onlyLanguage.isEmpty() && line.startsWith('[') && line.endsWith(']')) {
            const QString language = line.mid(1, line.size() - 2).trimmed();
            if (!Wording::languages().contains(language))
                fail(file, number, "\"" + language + "\" is not one of the questionnaire's languages.");
            if (std::ranges::any_of(blocks, [&](const Block& block) { return block.language == language; }))
                fail(file, number, language + " was given before.");
            blocks.push_back({language, number});
            continue;
        }
        if (blocks.empty())
            fail(file, number, "a language such as [English] must come first.");
        // Only the first equals sign divides, so the text may hold others.
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            fail(file, number, "a line must read \"key = text\".");
        Block& block = blocks.back();
        // Runs of spaces inside the key are reduced to one, so extra spaces before the number of a
        // title do no harm.
        const QString key = line.left(equals).simplified();
        const QString value = line.mid(equals + 1).trimmed();
        if (!allowed(block.language).contains(key))
            fail(file, number, "\"" + key + "\" does not belong here in " + block.language + '.');
        if (value.isEmpty())
            fail(file, number, "the text is missing.");
        if (block.entries.contains(key))
            fail(file, number,
                 "\"" + key + "\" was given before, on line " + QString::number(block.entries[key].line) +
                     '.');
        block.entries.insert(key, {value, number});
    }
    // What is lacking can be told only after the last line. Each block has to hold exactly the
    // keys allowed for its language, because assemble() takes an absent entry as empty text.
    for (const Block& block : blocks) {
        QStringList lacking =
            (allowed(block.language) - QSet<QString>(block.entries.keyBegin(), block.entries.keyEnd()))
                .values();
        if (lacking.isEmpty())
            continue;
        // A set has no fixed order, so the keys are sorted for a steady message; shorter ones come
        // first, which puts "78" before "100".
        std::ranges::sort(lacking, [](const QString& a, const QString& b) {
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        });
        fail(file, block.line ? block.line : lines.size(),
             block.language + " lacks \"" + lacking.first() + "\"" +
                 (lacking.size() > 1 ? QStringLiteral(" and %1 more.").arg(lacking.size() - 1) : "."));
    }
    return blocks;
}

void checkLabels(const QString& file, const Block& block)
{
    // Each file carries labels for only some sections: an English instrument block has none, and
    // the app's own English file has them all.
    for (int section = 0; section < checklistSections; ++section) {
        const auto found = block.entries.constFind("labels " + QString::number(section));
        if (found == block.entries.cend())
            continue;
        const int given = int(found->value.split('|').size());
        if (given != sections[section].answers)
            fail(file, found->line,
                 QStringLiteral("section %1 offers %2 answers, not %3.")
                     .arg(section)
                     .arg(sections[section].answers)
                     .arg(given));
    }
}

Questionnaire assemble(const QString& language, const QHash<QString, Entry>& entries)
{
    Questionnaire tables{.language = language,
                         .heading = entries.value("heading").value,
                         .instruction = entries.value("instruction").value};
    for (int section = 0; section < checklistSections; ++section) {
        tables.titles[section] = entries.value("title " + QString::number(section)).value;
        for (const QString& label : entries.value("labels " + QString::number(section)).value.split('|'))
            tables.labels[section] << label.trimmed();
    }
    for (int question = 0; question < checklistQuestions; ++question) {
        // Questions count from 0 in the keys but are shown by their place in the section: key "14"
        // gets "1. " before its text.
        tables.questions[question] = QString::number(numberInSection(question)) + ". " +
                                     entries.value(QString::number(question)).value;
    }
    return tables;
}

} // namespace

const QStringList& Wording::languages()
{
    // The names serve as headings in the instrument's file and as file names under Questionnaire,
    // so a spelling here has to match both.
    static const QStringList all{english,  "Chinese", "French",     "German",  "Italian",
                                 "Korean", "Polish",  "Portuguese", "Russian", "Spanish"};
    return all;
}

Wording Wording::read(const QString& packageDir, const QString& instrumentFile)
{
    Wording wording;
    // An absent instrument is no error here: the caller gets a wording without tables that keeps
    // the absent file's name, and of() throws if asked for one.
    if (!QFileInfo::exists(instrumentFile)) {
        wording.m_missing = instrumentFile;
        return wording;
    }
    std::vector<Block> instrument = parse(instrumentFile, {}, instrumentKeys);
    for (Block& block : instrument) {
        checkLabels(instrumentFile, block);
        const QString ownFile = packageDir + "/Questionnaire/" + block.language + ".txt";
        // Given a language, parse() returns exactly one block, so front() has one to take.
        const Block own = parse(ownFile, block.language, ownKeys).front();
        // Checked before the merge, because an entry's line number does not tell which file it
        // came from.
        checkLabels(ownFile, own);
        block.entries.insert(own.entries);
        wording.m_tables.insert(block.language, assemble(block.language, block.entries));
    }
    if (!wording.isComplete())
        fail(instrumentFile, 1, "the questionnaire needs its English wording, under [English].");
    return wording;
}

const Questionnaire& Wording::of(const QString& language) const
{
    auto found = m_tables.constFind(language);
    // A language without a table gets the English one, whose language field says so.
    if (found == m_tables.cend())
        found = m_tables.constFind(english);
    if (found == m_tables.cend())
        throw Error(QStringLiteral("The questionnaire's wording is not installed."));
    return *found;
}

} // namespace oskelund
