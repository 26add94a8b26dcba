#pragma once

#include <QString>

namespace oskelund {

// Turns a whole composed message into markup for Text.StyledText or Text.RichText. The tags are <b>, <i> and
// <color=name> or <color=#rrggbb>; everything else, line breaks and runs of blanks included, shows as
// written.
QString richText(const QString& message);

// Wrap whatever a user typed in this before composing a message from it, so that richText() finds no tag
// there.
QString escapeTyped(QString typed);

} // namespace oskelund
