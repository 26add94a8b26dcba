/*
 * Compares dates written in eight languages with the exact text expected, and checks how a
 * sentence start is capitalised. Locales are passed explicitly, so the settings of the machine
 * play no part.
 */
#include "support/WrittenDates.h"

#include "testing/Printing.h"

#include <gtest/gtest.h>

namespace oskelund {
namespace {

const QDate newYearsEve(2026, 12, 30);

TEST(WrittenDates, EachLanguageHasItsOwnOrderAndNames)
{
    using enum DateStyle;
    // The differences are easy to lose: Russian puts the month in the genitive, Spanish
    // abbreviates without a dot, Korean places the weekday last, and Chinese looks alike in both
    // styles.
    const std::vector<std::tuple<const char*, DateStyle, QString>> cases = {
        {"en_US", Abbreviated, "Dec 30, 2026"},
        {"de_DE", Abbreviated, "30. Dez. 2026"},
        {"ru_RU", Abbreviated, "30 дек. 2026"},
        {"es_ES", Abbreviated, "30 dic 2026"},
        {"pt_BR", Abbreviated, "30 dez. 2026"},
        {"fr_CA", Abbreviated, "30 déc. 2026"},
        {"zh_CN", Abbreviated, "2026年12月30日"},
        {"ko_KR", Abbreviated, "2026년 12월 30일"},
        {"en_US", AbbreviatedWithWeekday, "Wednesday, Dec 30, 2026"},
        {"de_DE", AbbreviatedWithWeekday, "Mittwoch, 30. Dez. 2026"},
        {"ru_RU", AbbreviatedWithWeekday, "среда, 30 дек. 2026"},
        {"ko_KR", AbbreviatedWithWeekday, "2026년 12월 30일 수요일"},
        {"en_US", Written, "December 30, 2026"},
        {"ru_RU", Written, "30 декабря 2026 г."},
        {"es_ES", Written, "30 de diciembre de 2026"},
        {"zh_CN", Written, "2026年12月30日"},
    };
    for (const auto& [name, style, shown] : cases)
        EXPECT_EQ(writtenDate(newYearsEve, QLocale(name), style), shown) << name;
}

TEST(WrittenDates, AStartIsCapitalisedInTheLocalesOwnWay)
{
    EXPECT_EQ(capitalised("среда, 30 дек. 2026", QLocale("ru_RU")), "Среда, 30 дек. 2026");
    // Turkish turns i into a dotted capital, which a conversion without the locale would miss.
    EXPECT_EQ(capitalised("istanbul", QLocale("tr_TR")), "İstanbul");
    EXPECT_EQ(capitalised("", QLocale("ru_RU")), "");
}

} // namespace
} // namespace oskelund
