#pragma once

#include "harness/Setup.h"
#include "platform/Handover.h"
#include "platform/Navigator.h"
#include "playtime/PlayTimeKeys.h"
#include "playtime/Record.h"

#include <gtest/gtest.h>

namespace oskelund::test {

// The play time ended this way and is in the end transition, which records it once and goes home.
inline void expectRecordedOnce(TestApp& app, ExitType exit)
{
    using namespace std::chrono_literals;
    EXPECT_EQ(openScreen(app), screenName::endPlayTime);
    EXPECT_EQ(app.services().handover.playTimeExitType, int(exit));
    // The developer's exit leaves the kind of the last ending as it was.
    if (exit != ExitType::DeveloperKey) {
        EXPECT_EQ(app.preferences().get(keys::lastPlayTimeExit), exit == ExitType::Finished ? "a" : "m");
    }
    EXPECT_EQ(app.preferences().get(keys::todayPlayTimeCompleted), exit == ExitType::Finished ? 1 : 0);
    EXPECT_TRUE(app.preferences().get(keys::playTimeToSync));
    app.preferences().set(keys::playTimeToSync, false);
    app.wait(7s);
    EXPECT_EQ(openScreen(app), screenName::home);
    EXPECT_FALSE(app.preferences().get(keys::playTimeToSync)) << "recorded once";
}

} // namespace oskelund::test
