/*
 * Sorts the drags of one puzzle into correct, wrong and accidental, then derives the stars and a
 * comma-separated statistics line from them. record() keeps the counted drags in order, because
 * the timings need the first and the last of them; of accidental ones only the number is kept.
 */
#include "puzzle/Scorecard.h"

#include "progress/StarWindow.h"
#include "support/Dates.h"

#include <QStringList>

#include <algorithm>

namespace oskelund {
namespace {

// With a decimal point in every locale, since a comma would split the field.
QString seconds(std::chrono::duration<double> time)
{
    return QString::number(time.count(), 'f', 1);
}

} // namespace

Drop Scorecard::record(const Drag& drag, bool placed)
{
    // A piece that was placed counts as correct however slight the drag. Accidental drags cost no
    // star.
    if (!placed && !drag.wasDeliberate()) {
        ++m_accidental;
        return Drop::Accidental;
    }
    m_counted.push_back(drag);
    if (placed)
        return Drop::Correct;
    ++m_incorrect;
    return Drop::Wrong;
}

int Scorecard::stars() const
{
    // Each wrong drop costs one star, but the last star can't be lost.
    return std::max(1, maxStars - m_incorrect);
}

int Scorecard::hoveringCount() const
{
    int count = int(std::ranges::count_if(m_counted, &Drag::wasHovering));
    if (!m_counted.empty() && m_counted.front().mayHaveBeenHovering()) {
        // The first drag is judged against the last: 7 s against 2 s adds one, as 7 > 6, while 5 s
        // does not. With a single drag the comparison is with zero.
        const Duration last = m_counted.size() > 1 ? m_counted.back().duration : Duration();
        count += m_counted.front().duration > 3 * last;
    }
    return count;
}

QString Scorecard::statisticsLine(const PuzzleIdentity& identity, Duration solved) const
{
    const Drag first = m_counted.empty() ? Drag{.pressed = m_shown} : m_counted.front();
    Duration dragging{};
    for (const Drag& drag : m_counted)
        dragging += drag.duration;
    const Duration total = solved - m_shown;
    const Duration thinking = total - dragging;
    const Duration firstThinking = first.pressed - m_shown;

    const int counted = int(m_counted.size());
    // This is 0 after one drag and -1 after none, and perLaterDrag() then gives zero instead of
    // dividing. For 14 s of thinking, 4 s of it before the first drag, 4 counted and 2 accidental
    // drags give 10 / 5 = 2.0 s.
    const int laterDrags = counted + m_accidental - 1;
    const auto perLaterDrag = [laterDrags](std::chrono::duration<double> time) {
        return laterDrags > 0 ? time / laterDrags : time.zero();
    };

    const QStringList fields{
        shortDateString(m_shownAt.date()),
        sixDigitTime(m_shownAt.time()),
        identity.bundle,
        identity.level,
        QString::number(stars()),
        QString::number(m_incorrect),
        QString::number(hoveringCount()),
        QString::number(counted - m_incorrect),
        seconds(total),
        seconds(thinking),
        seconds(firstThinking),
        seconds(perLaterDrag(thinking - firstThinking)),
        seconds(first.duration),
        seconds(perLaterDrag(dragging - first.duration)),
        QString::number(identity.student),
    };
    Q_ASSERT(fields.size() == statisticsFields);
    return fields.join(',');
}

} // namespace oskelund
