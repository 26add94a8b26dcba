#include "parents/ProgressPeriod.h"

namespace oskelund {

QString ProgressPeriod::label(QDate today, const TranslateMonth& translate) const
{
    if (!isDay())
        return monthDayYear(oldest(), translate) + QStringLiteral(" \u2014 ") +
               monthDayYear(m_newest, translate);
    if (m_newest == today)
        return translate("Today") + ", " + monthDayYear(m_newest, translate);
    return weekdayMonthDayYear(m_newest, translate);
}

} // namespace oskelund
