#pragma once

#include <vector>

namespace oskelund {

// What one screen leaves for another. None of it is stored: every start of the app begins with these values.
struct Handover {
    // The games that were selected when the home screen last looked, so that it notices a change.
    std::vector<int> knownSelection;
    // Another student or other games were chosen. The home screen clears it and starts a new session.
    bool startNewDailySession = false;
    // The daily path cannot be played until an evaluation is submitted.
    bool evaluationRequired = false;
    // Of the evaluation that was submitted or read last.
    int verbalScore = 0;
    // The language screen leads back to the parents' area, once.
    bool languageFromParentCorner = false;
    // The page of the parents' list of games, kept while the app runs.
    int parentCornerGamePage = 0;
    bool userAccountNeedsBackup = false;
    // The pages that the caregivers' lists were left on, where they open again.
    int tourPage = 0;
    int progressPage = 0;
};

} // namespace oskelund
