/*
 * Checks the text helpers on short strings in which a marker is missing, repeated or at the very
 * edge, where a result could easily be off by one.
 */
#include "support/Text.h"

#include "testing/Printing.h"

#include <gtest/gtest.h>

namespace oskelund {
namespace {

TEST(Text, Cuts)
{
    // A missing end marker is treated differently: textAfter then runs to the end, textBetween
    // returns nothing. A dot or space at the very start does not split a name.
    const std::vector<std::pair<QString, QString>> cases = {
        {fileNameWithoutExtension("images/v1.0/cat.big.png"), "cat.big"},
        {fileNameWithoutExtension("images/.png"), ".png"},
        {firstName("Ann Mary Lee"), "Ann"},
        {lastName("Ann Mary Lee"), "Lee"},
        {firstName(" Ann"), " Ann"},
        {lastName(" Ann"), ""},
        {lastName("Ann"), ""},
        {textAfter("ab.cd", "a", "."), "b"},
        {textAfter("abcd", "a", "."), "bcd"},
        {textAfter("b.cd", "a", "."), ""},
        {textBetween("a$12$b$", "$", "$"), "12"},
        {textBetween("a$12$b$", "$", "$", 2), "b"},
        {textBetween("a$12", "$", "$"), ""},
        {textWithMarkers("x<>y>z", "<", ">"), "<>y>"},
        {textWithMarkers("x<", "<", ">"), ""},
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].first, cases[i].second) << "case " << i;
}

TEST(Text, ListsEndEveryItemWithTheDelimiter)
{
    EXPECT_EQ(joinTerminated({"a", "", "c"}, ";"), "a;;c;");
    EXPECT_EQ(joinTerminated({}, ";"), "");
    // The text after the last delimiter counts as a fragment and is dropped, while an empty item
    // in the middle stays.
    EXPECT_EQ(splitTerminated("a;;c;cut", ";"), (QStringList{"a", "", "c"}));
    EXPECT_TRUE(splitTerminated("", ";").isEmpty());
    // No more than 365 items are returned, however long the list.
    EXPECT_EQ(splitTerminated(QString(400, ';'), ";").size(), 365);
}

} // namespace
} // namespace oskelund
