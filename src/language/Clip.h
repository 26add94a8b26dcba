#pragma once

#include "language/Language.h"

#include <QString>

namespace oskelund {

// One recorded word or phrase, in whichever language is being spoken.
struct Clip {
    enum class Folder { Words, GameInstructions, Praise };

    QString name;
    Folder folder = Folder::Words;

    // Relative to the package.
    QString file(Language language) const;

    bool operator==(const Clip&) const = default;
};

QString clipFolder(Clip::Folder folder, Language language);

} // namespace oskelund
