#pragma once

#include <QSize>
#include <QString>

namespace oskelund::vocabulary {

// The word lists. The four "balls" are things to carry: cup, ball, car and book.
enum class Topic { Animals, Balls, Colours, Family, Home, Vehicles, Food };

int wordCount(Topic topic);

// One entry of a word list. The lists are in the order of teaching.
struct Word {
    Topic topic;
    int entry;

    // In the names of its clips, and in the grammar's tables.
    int number() const;
    QString picture() const;
    QSize size() const;

    bool operator==(const Word&) const = default;
};

} // namespace oskelund::vocabulary
