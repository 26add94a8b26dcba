/*
 * Stores the variations typed into the form as one string, then leaves the registration if that
 * succeeded.
 */
#include "onboarding/GeneticsScreen.h"

#include "progress/Student.h"

namespace oskelund {

void GeneticsScreen::next(QStringList variations)
{
    const QString separator = " | ";
    // Separators within an entry count too: "A,B" and "C" are stored as "A | B | C".
    for (QString& variation : variations)
        variation = variation.trimmed().replace(',', separator).replace(';', separator);
    if (attempt([&] { student().set(keys::geneticVariations, variations.join(separator)); }))
        leaveRegistration();
}

} // namespace oskelund
