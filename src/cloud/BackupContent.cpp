/*
 * Turns the stored preferences into the property map of the cloud record. Lists of BackupEntry say
 * which keys belong to it, in what form and within what range; addProperties() walks such a list
 * and writes each value as text. backupProperties() joins the shared list, the newest evaluations
 * and the further students that qualify. The size of the result can then be worked out before it
 * is sent.
 */
#include "cloud/BackupContent.h"

#include "progress/Evaluations.h"
#include "progress/History.h"
#include "progress/Student.h"
#include "support/Log.h"

#include <limits>

namespace oskelund {
namespace {

using Form = BackupEntry::Form;
// The count of solved puzzles has no upper bound of its own, so the range of int serves.
constexpr int most = std::numeric_limits<int>::max();
// Compared with greater-than: a student with 4 solved puzzles stays behind, one with 5 travels.
constexpr int solvedBeforeTravelling = 4;

// For keys that exist once per student: the prefix "student3_" goes directly before the key's
// name, and an empty prefix leaves the name as it is.
template <typename T>
BackupEntry text(const QString& prefix, const StudentKey<T>& key, bool always = true)
{
    return {.name = prefix + key.name, .form = Form::Text, .always = always};
}

// For names that are already complete and take no prefix.
BackupEntry text(const QString& name, bool always)
{
    return {.name = name, .form = Form::Text, .always = always};
}

// The fallback is cast to int, so settings kept as enumerations can share this form. The range is
// recorded in the entry and not applied to the value here.
template <typename T>
BackupEntry integer(const QString& name, T fallback, int minimum, int maximum, bool always = true)
{
    return {.name = name,
            .form = Form::Integer,
            .always = always,
            .fallback = int(fallback),
            .minimum = minimum,
            .maximum = maximum};
}

// Entries made this way keep the default of being written even when nothing is stored.
template <typename T>
BackupEntry integer(const QString& prefix, const StudentKey<T>& key, int minimum, int maximum)
{
    return integer(prefix + key.name, key.fallback, minimum, maximum);
}

void addRegistration(std::vector<BackupEntry>& entries, const QString& prefix)
{
    // The list holds pointers, so the keys are not copied, and they must all be of one type for
    // the loop to compile.
    for (const auto* key : {&keys::birthDate, &keys::diagnosis, &keys::geneticVariations,
                            &keys::diagnosisDate, &keys::genderBoy, &keys::improvement})
        entries.push_back(text(prefix, *key));
}

// Gives six entries for each game in the catalogue, three integers and three series, for each
// student it is called for. A new game therefore makes the record grow by that much per student.
void addGames(std::vector<BackupEntry>& entries, const QString& prefix)
{
    for (const Game& game : catalogue()) {
        entries.push_back(integer(prefix, keys::selection(game), -1, 1));
        entries.push_back(integer(prefix, keys::level(game), 0, game.maxLevel));
        entries.push_back(integer(prefix, keys::puzzlesPerVisit(game), 0, maxPuzzlesPerVisit));
        for (const auto& series :
             {keys::levelHistory(game), keys::performanceHistory(game), keys::puzzlesSolvedHistory(game)})
            entries.push_back({.name = prefix + series.name, .form = Form::Series, .always = true});
    }
}

QString textOf(const std::optional<Preferences::Value>& value)
{
    if (!value)
        return {};
    if (const auto* number = std::get_if<int>(&*value))
        return QString::number(*number);
    if (const auto* text = std::get_if<QString>(&*value))
        return *text;
    // What is neither an int nor a text is taken to be a double. A further type in
    // Preferences::Value needs its own case above, or std::get would throw.
    return QString::number(std::get<double>(*value));
}

void addProperties(BackupProperties& properties, const Preferences& preferences,
                   const std::vector<BackupEntry>& entries)
{
    for (const BackupEntry& entry : entries) {
        const std::optional<Preferences::Value> value = preferences.value(entry.name);
        // An absent value is left out unless the entry is marked as always written; then it goes
        // in as an empty text or as the integer's fallback.
        if (!value && !entry.always)
            continue;
        switch (entry.form) {
        case Form::Text:
        case Form::Name: properties[entry.name] = textOf(value); break;
        case Form::Integer: {
            // A value stored under another type than int is treated like an absent one and written
            // as the fallback.
            const int* number = value ? std::get_if<int>(&*value) : nullptr;
            properties[entry.name] = QString::number(number ? *number : entry.fallback);
            break;
        }
        case Form::Series: {
            const QString series = textOf(value).trimmed();
            // A series of fewer than two characters is written as empty. Longer ones are cut to
            // backupSeriesEntries, which keeps the record from growing with use.
            properties[entry.name] =
                series.size() < 2 ? QString() : lastHistoryEntries(series, backupSeriesEntries);
            break;
        }
        }
    }
}

// QString counts UTF-16 units, not bytes: "é" is one unit but two bytes in UTF-8.
qsizetype utf8Size(const QString& text)
{
    return text.toUtf8().size();
}

} // namespace

// Student 0 gives an empty prefix and student 3 gives "student3_".
QString studentPrefix(int student)
{
    return student < 1 ? QString() : "student" + QString::number(student) + '_';
}

// Takes a lookup function, so the rule does not depend on where the values are kept. The name need
// only be present, but the count must be an int: a text "7" does not qualify.
bool studentTravels(int student, const ValueOf& valueOf)
{
    const auto solved = valueOf(studentPrefix(student) + keys::solvedPuzzles.name);
    return valueOf(keys::studentName(student).name) && solved && std::holds_alternative<int>(*solved) &&
           std::get<int>(*solved) > solvedBeforeTravelling;
}

std::vector<BackupEntry> sharedBackupEntries()
{
    std::vector<BackupEntry> entries{text(keys::registrationDate.name, true)};
    addRegistration(entries, {});
    entries.push_back(integer({}, keys::startSet, 0, int(StartSet::D)));
    entries.push_back(integer({}, keys::gamesBeforePlay, 0, maxGamesInPath));
    // These settings belong to the device, so they are written under their bare names and have no
    // counterpart in studentBackupEntries().
    entries.push_back(integer(keys::playTimesAllowed.name, keys::playTimesAllowed.fallback, 0, 100));
    entries.push_back(integer(keys::playTimeSurprise.name, keys::playTimeSurprise.fallback, 0, 100));
    entries.push_back(integer(keys::videosAllowed.name, keys::videosAllowed.fallback, 0, 100));
    entries.push_back(integer(keys::mascotReactions.name, keys::mascotReactions.fallback, 0,
                              int(MascotReactions::ThumbsUpOnly)));
    entries.push_back(text(keys::evaluationLanguage.name, false));
    entries.push_back(text(keys::evaluationCountry.name, false));
    // Names and solved counts of all students are listed here, when stored, even for those whose
    // other entries stay behind. They are the two values that studentTravels() asks for.
    for (int i = 0; i < maxStudents; ++i) {
        entries.push_back({.name = keys::studentName(i).name, .form = Form::Name});
        entries.push_back(integer(studentPrefix(i) + keys::solvedPuzzles.name, 0, 0, most, false));
    }
    addGames(entries, {});
    entries.push_back(text({}, keys::lastChecklistDate, false));
    return entries;
}

// Kept out of the shared list because backupProperties() writes the index itself, after checking
// that it is in range. The entry is built once, so the reference stays valid.
const BackupEntry& lastChecklistBackupEntry()
{
    static const BackupEntry entry = integer(keys::lastChecklistIndex.name, keys::lastChecklistIndex.fallback,
                                             -1, maxChecklists - 1, false);
    return entry;
}

// Nine texts, each written only if stored: three for the evaluation, five section scores and the
// student. Sections count from 1, while evaluations count from 0.
std::vector<BackupEntry> checklistBackupEntries(int index)
{
    std::vector<BackupEntry> entries{text(keys::checklist(index).name, false),
                                     text(keys::checklistDate(index).name, false),
                                     text(keys::checklistTotalScore(index).name, false)};
    for (int section = 1; section <= 5; ++section)
        entries.push_back(text(keys::checklistSectionScore(section, index).name, false));
    entries.push_back(text(keys::checklistStudent(index).name, false));
    return entries;
}

// Leaves out the name and the solved count, which sharedBackupEntries() already lists for every
// student.
std::vector<BackupEntry> studentBackupEntries(int student)
{
    const QString prefix = studentPrefix(student);
    std::vector<BackupEntry> entries;
    addRegistration(entries, prefix);
    entries.push_back(integer(prefix, keys::startSet, 0, int(StartSet::D)));
    entries.push_back(integer(prefix, keys::gamesBeforePlay, 0, maxGamesInPath));
    addGames(entries, prefix);
    entries.push_back(text(prefix, keys::lastChecklistDate, false));
    return entries;
}

BackupProperties backupProperties(const Preferences& preferences)
{
    BackupProperties properties;
    addProperties(properties, preferences, sharedBackupEntries());
    const std::optional<int> last = preferences.find(keys::lastChecklistIndex);
    // An absent or out-of-range index leaves out all evaluations, so no key is formed from a
    // number that cannot belong to one.
    if (last && *last >= 0 && *last < maxChecklists) {
        properties[keys::lastChecklistIndex.name] = QString::number(*last);
        // Goes back from the newest and stops at five or at index 0: a last index of 7 takes 7, 6,
        // 5, 4 and 3, and one of 2 takes 2, 1 and 0.
        for (int k = *last; k >= 0 && k > *last - backupChecklists; --k)
            addProperties(properties, preferences, checklistBackupEntries(k));
    }
    // Starts at 1 because student 0 is part of the shared entries.
    for (int student = 1; student < maxStudents; ++student) {
        if (!studentTravels(student, [&](const QString& name) { return preferences.value(name); }))
            continue;
        qCInfo(logApp) << "Backing up student number" << student;
        addProperties(properties, preferences, studentBackupEntries(student));
    }
    return properties;
}

// Attribute names and texts count in bytes of UTF-8; a map counts three bytes and one a member besides.
qsizetype backupItemSize(const QString& email, const QString& information, const BackupProperties& properties)
{
    // The three attribute names and the map take 5 + 11 + 10 + 3 = 29 bytes. With an email of 20
    // bytes and the information "V1" that makes 51 before the first property.
    qsizetype size = utf8Size("Email") + utf8Size(email) + utf8Size("Information") + utf8Size(information) +
                     utf8Size("properties") + 3;
    // A property "level" with the value "3" adds 1 + 5 + 1 = 7 bytes.
    for (auto entry = properties.cbegin(); entry != properties.cend(); ++entry)
        size += 1 + utf8Size(entry.key()) + utf8Size(entry.value());
    return size;
}

} // namespace oskelund
