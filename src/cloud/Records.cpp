/*
 * Builds the statistics records for registration and device, for a completed evaluation and for
 * the last play time, out of the stored preferences. The order of the addField() calls is the
 * order of the fields in the text that is sent. Device values are copied in as they are given, so
 * deviceValuesToSend() has to run first, or the plain identifier would go into the record. For an
 * evaluation, gameProgress() is worked out anew for each game of the catalogue from the student's
 * stored level and histories.
 */
#include "cloud/Records.h"

#include "progress/Evaluations.h"
#include "progress/History.h"
#include "progress/Keys.h"

#include <QMessageAuthenticationCode>

#include <cmath>
#include <numeric>

namespace oskelund {
namespace {

// A text preference that is missing is sent as an empty text.
QString text(const Preferences& preferences, const Key<QString>& key)
{
    return preferences.find(key).value_or(QString());
}

QString text(const Student& student, const StudentKey<QString>& key)
{
    return text(student.preferences(), student.key(key));
}

// The student whose checklist it is; the first student when that cannot be read.
Student evaluatedStudent(Preferences& preferences, int index)
{
    // An index outside 0 to maxStudents - 1 counts as unreadable too, so a stored student equal to
    // maxStudents gives student 0.
    const auto checklist = completedChecklist(preferences, index);
    const int student = checklist ? checklist->student : 0;
    return Student(preferences, student >= 0 && student < maxStudents ? student : 0);
}

void addDevice(SerializableObject& record, const DeviceValues& device)
{
    record.addField("deviceUniqueID", device.identifier);
    record.addField("deviceModel", device.model);
    record.addField("deviceName", device.name);
}

} // namespace

DeviceValues deviceValuesToSend(const DeviceValues& device, const QByteArray& hashKey)
{
    // The same identifier and key give the same 64 hexadecimal digits each time, so records of one
    // device can still be matched; another key would make it look like a new device.
    const QByteArray hash =
        QMessageAuthenticationCode::hash(device.identifier.toUtf8(), hashKey, QCryptographicHash::Sha256);
    // Neither model nor name keeps a comma: "Tab 5,1" becomes "Tab 5_1".
    const auto plain = [](QString value) { return value.replace(',', '_'); };
    return {QString::fromLatin1(hash.toHex()), plain(device.model), plain(device.name)};
}

SerializableObject deviceRecord(Preferences& preferences, const DeviceValues& device)
{
    SerializableObject record("DeviceInfo");
    const Student student = Student::current(preferences);
    // A preference that was never stored leaves its field out here, whereas evaluationRecord()
    // sends an empty text for it; the number of fields therefore varies.
    const auto addIfStored = [&](const QString& field, const Key<QString>& key) {
        if (const auto value = preferences.find(key))
            record.addField(field, *value);
    };
    addIfStored("RegistrationEmail", keys::registrationEmail);
    addIfStored("RegistrationDate", keys::registrationDate);
    addIfStored("RegistrationBirth", student.key(keys::birthDate));
    addIfStored("RegistrationDiagnosis", student.key(keys::diagnosis));
    addIfStored("RegistrationDateDiagnosis", student.key(keys::diagnosisDate));
    addIfStored("RegistrationGenderBoy", student.key(keys::genderBoy));
    addDevice(record, device);
    record.addField("appLanguage", text(preferences, keys::appLanguage));
    return record;
}

GameProgress gameProgress(const Student& student, const Game& game)
{
    // The key is rebuilt by name with a default of 0, so a missing level reads as 0 whatever
    // default the original key carries.
    const int level = student.preferences().get(Key<int>{student.key(keys::level(game)).name, 0});
    const auto performance = parseHistory(student.get(keys::performanceHistory(game)));
    const auto puzzles = parseHistory(student.get(keys::puzzlesSolvedHistory(game)));
    const auto sum = [](const std::vector<HistoryEntry>& series) {
        return std::accumulate(series.begin(), series.end(), 0LL,
                               [](qint64 total, const HistoryEntry& entry) { return total + entry.value; });
    };
    // Dividing as doubles keeps the fraction that ceil() rounds up: rates of 80 and 81 average
    // 80.5 and give 81. Without history the division is skipped.
    const qint64 mean =
        performance.empty() ? 0 : qint64(std::ceil(double(sum(performance)) / double(performance.size())));
    const qint64 solved = sum(puzzles);
    // Graduation takes three things at once: a level within 3 of the highest, enough puzzles and a
    // mean of at least 81 after rounding, so 80.5 passes. The puzzle limit is an integer division:
    // at level 7 it is 35 / 2 = 17, and 18 solved puzzles are needed. An empty text for
    // performance or puzzles tells a missing history from a real total of 0.
    return {
        .level = QString::number(level),
        .performance = performance.empty() ? QString() : QString::number(mean),
        .puzzles = puzzles.empty() ? QString() : QString::number(solved),
        .graduated = game.maxLevel - level <= 3 && solved > level * 5 / 2 && mean >= 81,
    };
}

SerializableObject evaluationRecord(Preferences& preferences, const DeviceValues& device, int index)
{
    SerializableObject record("Evaluation_checklist");
    // The student comes from the checklist, not from the current choice, since someone else may be
    // selected by the time it is sent.
    const Student student = evaluatedStudent(preferences, index);
    addDevice(record, device);
    record.addField("RegistrationEmail", text(preferences, keys::registrationEmail));
    record.addField("RegistrationDiagnosis", text(student, keys::diagnosis));
    record.addField("GeneticVariations", text(student, keys::geneticVariations));
    record.addField("RegistrationDate", text(preferences, keys::registrationDate));
    record.addField("RegistrationBirth", text(student, keys::birthDate));
    record.addField("RegistrationDateDiagnosis", text(student, keys::diagnosisDate));
    record.addField("RegistrationGenderBoy", text(student, keys::genderBoy));
    record.addField("RegistrationImprovement", text(student, keys::improvement));
    record.addField("NativeLanguage", text(preferences, keys::evaluationLanguage));
    record.addField("Country", text(preferences, keys::evaluationCountry));
    record.addField("Checklist_content", text(preferences, keys::checklist(index)));
    record.addField("Checklist_date", text(preferences, keys::checklistDate(index)));
    record.addField("Checklist_consecutiveNumber", QString::number(index));
    // This is the stored value itself, even where evaluatedStudent() fell back to student 0.
    record.addField("Checklist_StudentIndex", preferences.get(keys::checklistStudent(index)));
    record.addField("EvalDurMilliSeconds", text(preferences, keys::checklistDuration(index)));
    int graduated = 0;
    // Each game adds four fields that end in its bundle number, so a bundle of 3 gives
    // "LevCurr_3". Two games with one bundle number would repeat field names.
    for (const Game& game : catalogue()) {
        const QString bundle = QString::number(game.bundle);
        const GameProgress progress = gameProgress(student, game);
        record.addField("LevCurr_" + bundle, progress.level);
        record.addField("PerfAvg_" + bundle, progress.performance);
        record.addField("nPuzTot_" + bundle, progress.puzzles);
        record.addField("Gradutd_" + bundle, progress.graduated ? "1" : "0");
        graduated += progress.graduated;
    }
    record.addField("nGamesGraduated", QString::number(graduated));
    record.addField("Checklist_TotScore", text(preferences, keys::checklistTotalScore(index)));
    for (int section = 1; section <= 5; ++section)
        record.addField("Checklist_ScoreSec" + QString::number(section),
                        text(preferences, keys::checklistSectionScore(section, index)));
    return record;
}

SerializableObject playTimeRecord(const Preferences& preferences)
{
    SerializableObject record("PlayTimeInfo");
    record.addField("sPlaytimeName", text(preferences, keys::lastPlayTimeName));
    record.addField("durationInMinutes", text(preferences, keys::lastPlayTimeDuration));
    record.addField("auto_or_manualExit", text(preferences, keys::lastPlayTimeExit));
    return record;
}

} // namespace oskelund
