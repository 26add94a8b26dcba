// A full disk spoils every write of the data folder at once: the settings store and the player's file at each
// puzzle. The person at play hears of it in one notice, and again only once the disk has had room again.

#include "journeys/fulldisk/FullDisk.h"
#include "harness/Fakes.h"
#include "harness/Setup.h"
#include "progress/Keys.h"

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;

class FullDisk : public testing::Test {
protected:
    FullDisk()
    {
        skipFirstStart(app);
        app.showWindow();
        app.startGame(0, 1);
    }

    ~FullDisk() override { emptyFolder(); }

    // Solves the puzzles, and dismisses through the window each notice that shows meanwhile. The notices
    // shown, in their order.
    QStringList solve(int puzzles)
    {
        QStringList notices;
        for (int puzzle = 0; puzzle < puzzles; ++puzzle) {
            if (!app.awaitPuzzle()) {
                ADD_FAILURE() << "the game ended";
                break;
            }
            app.solvePuzzle();
            app.wait(3s);
            for (int shown = 0; !app.screens().notice().isEmpty(); ++shown) {
                if (shown == 5) {
                    ADD_FAILURE() << "the notices do not go";
                    break;
                }
                notices << app.screens().notice();
                look(notices.size());
                app.click("dismissNotice");
                app.wait(0ms);
            }
        }
        return notices;
    }

    // With OSKELUND_SHOTS naming a folder, a picture of the notice there.
    void look(int notice)
    {
        if (qEnvironmentVariableIsSet("OSKELUND_SHOTS"))
            app.showWindow().grabWindow().save(QString("%1/full-disk-notice-%2.png")
                                                   .arg(qEnvironmentVariable("OSKELUND_SHOTS"))
                                                   .arg(notice));
    }

    int solvedSoFar() { return app.preferences().get(keys::totalSolvedPuzzles); }

    TestApp app;
};

TEST_F(FullDisk, OneNoticeTellsOfIt)
{
    const ExpectedWarnings failures;
    ASSERT_TRUE(app.awaitPuzzle());
    const int solvedBefore = solvedSoFar();
    fillFolder(app.dataDir());
    const QStringList notices = solve(3);
    ASSERT_EQ(notices.size(), 1) << notices.join("\n---\n").toStdString();
    EXPECT_TRUE(notices[0].startsWith("That did not work, and the last change was not saved."));
    EXPECT_TRUE(notices[0].contains(app.dataDir())) << notices[0].toStdString();
    EXPECT_GE(refusedWrites(), 6) << "both stores tried at each puzzle";
    EXPECT_EQ(solvedSoFar(), solvedBefore);

    // With room again, the puzzles are kept, and no notice shows. Full once more, the next failure is told.
    emptyFolder();
    EXPECT_EQ(solve(1), QStringList());
    EXPECT_EQ(solvedSoFar(), solvedBefore + 1);
    fillFolder(app.dataDir());
    EXPECT_EQ(solve(2).size(), 1);
}

} // namespace
} // namespace oskelund::test
