#pragma once

#include <QStringList>

// The ways of cutting text that QString does not offer.
namespace oskelund {

// "images/animals/cat.png" gives "cat".
QString fileNameWithoutExtension(const QString& path);

// The first and the last word of a name. A single word is a first name.
QString firstName(const QString& name);
QString lastName(const QString& name);

// What follows the first `start`, up to the next `end` or else the end of the text. Empty without `start`.
QString textAfter(const QString& text, const QString& start, const QString& end);
// The same, but empty unless there is an `end`. The search begins at `from`.
QString textBetween(const QString& text, const QString& start, const QString& end, qsizetype from = 0);
// From the first `start` to the next `end` that leaves something in between, both included; or empty.
QString textWithMarkers(const QString& text, const QString& start, const QString& end);

// Stored lists have the delimiter after every item, so an item that was cut short is recognised and
// dropped. At most a year's worth of items is read.
QString joinTerminated(const QStringList& items, const QString& delimiter);
QStringList splitTerminated(const QString& text, const QString& delimiter);

} // namespace oskelund
