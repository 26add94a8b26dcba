/*
 * Holds the month and year of birth while they are stepped or typed, and writes them to the
 * student's record as soon as they form an acceptable date. Each edit ends in update(), which
 * stores and then signals the change. A year out of range is held as 0, and a typed one is also
 * remembered in m_refusedYear, so that problem() can say what was wrong with it.
 */
#include "onboarding/BirthDate.h"

#include "language/Translator.h"
#include "progress/Student.h"
#include "support/WrittenDates.h"

namespace oskelund {
namespace {

constexpr int firstYear = 1900;
// The day is not asked for, to keep the record less personal.
constexpr int storedDay = 15;

} // namespace

bool writesYearFirst(const QLocale& locale)
{
    // Compares where the two letters first stand: "yyyy-MM-dd" is year first, "d MMMM yyyy" is
    // not.
    const QString format = dateFormat(locale, DateStyle::Written);
    return format.indexOf('y') < format.indexOf('M');
}

void BirthDate::load()
{
    const Student student = m_screen.student();
    const QDate stored =
        student.has(keys::birthDate) ? parseShortDate(student.get(keys::birthDate)) : QDate();
    m_month = stored.isValid() ? stored.month() : -1;
    m_year = stored.isValid() ? stored.year() : -1;
}

void BirthDate::stepMonth(int step)
{
    // Only the sign of the step counts, and the month wraps without touching the year: up from 12
    // is 1, down from 1 is 12.
    m_refusedYear = 0;
    if (step > 0)
        m_month = m_month >= 12 ? 1 : m_month + 1;
    else
        m_month = m_month >= 2 ? m_month - 1 : 12;
    update();
}

bool BirthDate::takes(int year) const
{
    return year >= firstYear && year <= m_screen.services().clock.today().year();
}

void BirthDate::stepYear(int step)
{
    const int thisYear = m_screen.services().clock.today().year();
    // With no year held, a step up starts at last year and a step down at the year before it.
    const int year = m_year != 0 ? m_year + step : thisYear - (step > 0 ? 1 : 2);
    m_year = takes(year) ? year : 0;
    m_refusedYear = 0;
    update();
}

void BirthDate::setYear(int year)
{
    const bool taken = takes(year);
    m_year = taken ? year : 0;
    m_refusedYear = taken ? 0 : year;
    update();
}

void BirthDate::update()
{
    // A date that is incomplete or in the future leaves the record as it was, but the screen must
    // still hear of the change.
    if (isComplete() && !isInFuture())
        m_screen.attempt([this] { store(); });
    emit changed();
}

void BirthDate::store()
{
    m_screen.student().set(keys::birthDate, shortDateString({m_year, m_month, storedDay}));
}

bool BirthDate::isYearFirst() const
{
    return writesYearFirst(m_screen.services().translator.locale());
}

QString BirthDate::month() const
{
    return m_screen.translate(monthName(m_month));
}

QString BirthDate::year() const
{
    return m_year >= 1 ? QString::number(m_year) : m_screen.translate("Year");
}

QString BirthDate::age() const
{
    // The age comes from the record, which may still hold an earlier date while the entry has a
    // problem; hence both conditions.
    const double years = m_screen.student().age(m_screen.services().clock.now()).inYears();
    return problem().isEmpty() && years > 0 ? yearsOfAge(m_screen.services().translator, years) : QString();
}

bool BirthDate::isInFuture() const
{
    // Compares the first of the month, not the stored 15th, so that the current month is accepted
    // even before its 15th.
    return QDate(m_year, m_month, 1) > m_screen.services().clock.today();
}

QString BirthDate::problem() const
{
    // The month and year are checked first, because isInFuture() needs both to build a date.
    if (m_month < 1)
        return m_screen.translate("Please correct the Month of Birth");
    if (m_year < 1)
        return typingProblem().isEmpty() ? m_screen.translate("Please correct the Year of Birth")
                                         : typingProblem();
    return isInFuture() ? m_screen.translate("The date of birth cannot be in the future") : QString();
}

QString BirthDate::typingProblem() const
{
    // Zero means that no typed year was refused. Otherwise a year after this one gets its own
    // message, and one before 1900 the general one.
    if (m_refusedYear == 0)
        return {};
    return m_refusedYear > m_screen.services().clock.today().year()
               ? m_screen.translate("The year of birth cannot be in the future")
               : m_screen.translate("Please correct the Year of Birth");
}

} // namespace oskelund
