#pragma once

#include "progress/Student.h"

namespace oskelund {

enum class EvaluationReminder {
    NotDue,
    ShownToday,
    Skippable,
    Final, // no skips are left
};

EvaluationReminder evaluationReminder(const Student& student, const QDateTime& now);

} // namespace oskelund
