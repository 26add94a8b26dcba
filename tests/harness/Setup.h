#pragma once

#include "harness/TestApp.h"

#include <QSize>

#include <string>
#include <vector>

// Situations that tests of several screens start from.
namespace oskelund::test {

// As if the language and the easiest start had been chosen and the first-use tips read.
void skipFirstStart(TestApp& app);

// Restarts the app with this text as its "oskelund.ini".
void deploy(TestApp& app, const QByteArray& ini);

// Puts screens without a view in the place of other features, for a test to see where it has been sent.
void addBlankScreens(TestApp& app, std::initializer_list<QStringView> names);

// A touch that begins on the named item and moves up by `upwards` pixels, or down for a negative number.
void swipeFrom(TestApp& app, const QString& item, int upwards);

// The name of the open screen, once any change has been carried out.
QString openScreen(TestApp& app);

// Every visible text below the item is whole and inside the window, unless a clipping item scrolls it.
void expectTextsFit(const QQuickItem* item, const QQuickWindow& window);

// A language and a window size that a look test shows its screens in.
struct Look {
    const char* language;
    QSize window;
};
// Four scripts, and Spanish for its long words, in the window's first size and in a large one.
std::vector<Look> looks();
// Such as "DE_1920x1200", for a test's name and its pictures.
std::string nameOf(const Look& look);

} // namespace oskelund::test
