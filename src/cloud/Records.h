#pragma once

#include "cloud/SerializableObject.h"

#include <QByteArray>

namespace oskelund {

class Preferences;
class Student;
struct Game;

// The device as the records describe it. The identifier leaves the device only as a keyed hash.
struct DeviceValues {
    QString identifier;
    QString model;
    QString name;
};

DeviceValues deviceValuesToSend(const DeviceValues& device, const QByteArray& hashKey);

// Registration and device: "REGN".
SerializableObject deviceRecord(Preferences& preferences, const DeviceValues& device);
// Completed checklist number `index`, with the progress of the student it was completed for: "EVAL".
SerializableObject evaluationRecord(Preferences& preferences, const DeviceValues& device, int index);
// The last play time: "PLAY".
SerializableObject playTimeRecord(const Preferences& preferences);

// What the evaluation record says of one game.
struct GameProgress {
    QString level;       // as stored, "0" when absent
    QString performance; // the mean success rate, rounded up; empty without history
    QString puzzles;     // puzzles solved in all; empty without history
    bool graduated = false;
};

GameProgress gameProgress(const Student& student, const Game& game);

} // namespace oskelund
