#pragma once

#include "playtime/BalloonField.h"

#include <QStringList>

namespace oskelund {

// What makes a balloon play time one of its six themes: its pictures, its ground and its sounds.
struct BalloonTheme {
    QString screen;
    QString background; // files of the package
    QString burst;      // the picture of its burst effect
    QString music;
    QStringList pops; // one drawn for each burst
    BalloonRules rules;
};

std::vector<BalloonTheme> balloonThemeSettings();

} // namespace oskelund
