#pragma once

#include "storage/Preferences.h"

#include <QMap>

#include <functional>

namespace oskelund {

// One preference of the full backup, and how it travels.
struct BackupEntry {
    enum class Form { Text, Name, Integer, Series }; // a name is text that the name field could hold

    QString name;
    Form form = Form::Text;
    // Written whether stored or not, so that every backup holds it; otherwise only when stored.
    bool always = false;
    int fallback = 0; // what an absent integer reads as, and is written as
    int minimum = 0;  // an integer outside these is damaged
    int maximum = 0;
};

using BackupProperties = QMap<QString, QString>;

// What the keys of student `student` begin with: nothing for the device's first.
QString studentPrefix(int student);

constexpr int backupSeriesEntries = 20;
// The evaluations that a backup carries, newest first.
constexpr int backupChecklists = 5;
// Reads a preference by its name.
using ValueOf = std::function<std::optional<Preferences::Value>(const QString& name)>;
// Whether a further student travels in a backup, and is restored from one: they have a name, and have solved
// more than four puzzles.
bool studentTravels(int student, const ValueOf& valueOf);

// Student 0 and the settings of the device, in the record's order, without the evaluations.
std::vector<BackupEntry> sharedBackupEntries();
// What one evaluation leaves in the record.
std::vector<BackupEntry> checklistBackupEntries(int index);
const BackupEntry& lastChecklistBackupEntry();
// A further student, 1 to 19.
std::vector<BackupEntry> studentBackupEntries(int student);

// The record's property map of everything the backup holds of this device.
BackupProperties backupProperties(const Preferences& preferences);

// The record's size as the database counts it, whose limit is 400 KB.
qsizetype backupItemSize(const QString& email, const QString& information,
                         const BackupProperties& properties);
constexpr qsizetype backupItemLimit = 400 * 1024;

} // namespace oskelund
