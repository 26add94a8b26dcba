#include "progress/Student.h"

#include <gtest/gtest.h>

namespace oskelund {
namespace {

// As the name field takes them: up to its length, in any script, and with nothing that it never takes.
TEST(StudentName, IsWhatTheNameFieldCouldHold)
{
    const std::vector<std::pair<QString, bool>> cases = {
        {"Anna", true},
        {"", true},
        {QString::fromUtf8("Zoë 李 أحمد"), true},
        {QString(maxNameLength, 'a'), true},
        {QString(maxNameLength + 1, 'a'), false},
        {"Jo\nnas", false},
        {"Kim\t", false},
        {QString("A") + QChar(0x0085), false}, // a control character outside ASCII
    };
    for (const auto& [name, possible] : cases)
        EXPECT_EQ(isPossibleName(name), possible) << name.toStdString();
}

} // namespace
} // namespace oskelund
