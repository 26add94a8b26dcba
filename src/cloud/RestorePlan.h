#pragma once

#include "cloud/BackupContent.h"

namespace oskelund {

// What a restore will write, worked out in full before anything is written, so that a damaged backup
// changes nothing.
struct RestorePlan {
    std::vector<std::pair<QString, Preferences::Value>> writes; // in the record's order
    QString damaged;                                            // the first unusable key, or empty
    std::vector<int> students;                                  // the further students restored
};

// The record must hold all that every backup writes of the first student and the settings. Integers must be
// decimal and within their range, names what the name field could hold, series made of dated entries; each
// series is merged with this device's own. Evaluations are taken as the record holds them, up to its last
// one.
RestorePlan planRestore(const Preferences& local, const BackupProperties& record);

// Every entry of both, this device's winning on the same day, oldest first.
QString mergeHistories(const QString& local, const QString& backup);

// Whether a series holds dated entries only.
bool isHistory(const QString& series);

} // namespace oskelund
