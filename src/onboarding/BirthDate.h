#pragma once

#include "platform/Screen.h"

#include <QLocale>

namespace oskelund {

// Whether the language writes a date's year ahead of its month, as Chinese and Korean do: "2020年3月".
bool writesYearFirst(const QLocale& locale);

// The month and year of the student's birth, stepped up and down. It is stored as soon as both are set.
class BirthDate : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen owns its birth date")
    Q_PROPERTY(QString month READ month NOTIFY changed)
    Q_PROPERTY(QString year READ year NOTIFY changed)
    Q_PROPERTY(int yearNumber READ yearNumber NOTIFY changed)
    Q_PROPERTY(QString age READ age NOTIFY changed)
    Q_PROPERTY(QString typingProblem READ typingProblem NOTIFY changed)
    Q_PROPERTY(bool complete READ isComplete NOTIFY changed)
    Q_PROPERTY(bool yearFirst READ isYearFirst CONSTANT)

public:
    explicit BirthDate(Screen& screen) : m_screen(screen) {}

    void load();
    // By 1 or -1. The year passes through "not set" at either end of its range.
    Q_INVOKABLE void stepMonth(int step);
    Q_INVOKABLE void stepYear(int step);
    // A year typed in, so that a year long past takes a few keys rather than dozens of steps. One outside the
    // range leaves the year not set, and typingProblem() says why until the date next changes.
    Q_INVOKABLE void setYear(int year);

    QString month() const;
    QString year() const;
    // 0 while it is not set.
    int yearNumber() const { return std::max(m_year, 0); }
    // In years, as the language writes an age: "7,5 года"; empty until the date is set and lies in the past.
    QString age() const;

    bool isComplete() const { return m_month >= 1 && m_year >= 1; }
    // The year is asked for ahead of the month where the app's language writes it so.
    bool isYearFirst() const;
    // What to tell the user if the date cannot be accepted; otherwise empty.
    QString problem() const;
    // Why the year last typed in was not taken; otherwise empty.
    QString typingProblem() const;
    void store();

signals:
    void changed();

private:
    // A year of birth from 1900 to this year.
    bool takes(int year) const;
    bool isInFuture() const;
    void update();

    Screen& m_screen;
    int m_month = 0; // 0 is "not set", and so is -1, where there was nothing to load
    int m_year = 0;
    int m_refusedYear = 0; // typed in and not taken, or 0
};

} // namespace oskelund
