/*
 * Words a period for display: two dates joined by a dash for a span, or one date for a day, with
 * its own wording for today.
 */
#include "parents/ProgressPeriod.h"

#include "support/WrittenDates.h"

namespace oskelund {

QString ProgressPeriod::label(QDate today, const Translator& translator) const
{
    const QLocale locale = translator.locale();
    const auto date = [&](QDate day) { return writtenDate(day, locale, DateStyle::Abbreviated); };
    if (!isDay())
        return date(oldest()) + QStringLiteral(" \u2014 ") + date(m_newest);
    if (m_newest == today)
        return translator.translate("Today, %1").arg(date(m_newest));
    // Some locales write weekdays in lower case.
    return capitalised(writtenDate(m_newest, locale, DateStyle::AbbreviatedWithWeekday), locale);
}

} // namespace oskelund
