#pragma once

#include <QStringList>

#include <cstdint>
#include <optional>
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

    // How the last play time ended (see playtime/Record.h): left by the user, until a game says otherwise.
    int playTimeExitType = 2;
    // The pace of games (1 is real time) and the loudness of their sounds. A play time may change them while
    // it runs; its frame puts back what it found.
    double timeScale = 1;
    double volume = 1;
    // How many videos the video play time shows, as its menu decided.
    int videosToPlay = 0;
    // The channel's videos as the last refresh left them, stored or not (a list of twenty or fewer is
    // not); until a refresh, the stored list is the one in use.
    std::optional<QStringList> videoIds;
    // The colouring book's album and page, where it opens again while the app runs.
    int colouringAlbum = 0;
    int colouringPage = 0;
    // The next screen of the colouring book opens behind its loading indicator.
    bool colouringBehindIndicator = false;
    // The time of day that sky flight showed last; each flight shows the next.
    int skyFlightTimeOfDay = 0;
    // What was typed into the restore screen's two fields when it left for the choice of language, taken up
    // when it opens again.
    QString restoreEmail;
    QString restoreConfirmation;
    // A store that cannot write fails again at every change, and the others with it: the user is told once,
    // when the stores had written this many times, and told again only once one has written since and none
    // fails.
    std::optional<std::uint64_t> failedWriteToldAt;
};

} // namespace oskelund
