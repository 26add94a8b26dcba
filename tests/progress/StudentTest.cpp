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
        {QString("A") + QChar(0x0085), false},    // a control character outside ASCII
        {QString::fromUtf8("Anna\u202e"), false}, // turns what follows right to left
        {QString::fromUtf8("\u2067Anna\u2069"), false},
        {QString::fromUtf8("\u200fAnna"), false},
        {QString::fromUtf8("An\u2028na"), false}, // breaks the line
        {QString::fromUtf8("An\u2029na"), false},
        {QString::fromUtf8("\u0645\u062d\u0645\u062f\u200c\u0631\u0636\u0627"),
         true}, // a joiner in a Persian name
    };
    for (const auto& [name, possible] : cases)
        EXPECT_EQ(isPossibleName(name), possible) << name.toStdString();
}

} // namespace
} // namespace oskelund
