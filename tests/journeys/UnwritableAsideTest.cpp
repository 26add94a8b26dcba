// Where the statistics file holds a line that is no puzzle line and the file beside it, to which such lines
// go, cannot be written, or the file itself cannot be written anew, the person at play never meets a dialog:
// every puzzle shows as it would, the puzzles' lines go to the cloud once, and the other line stays where it
// is.

#include "cloud/Peers.h"
#include "cloud/Statistics.h"
#include "harness/Fakes.h"
#include "harness/Setup.h"
#include "progress/Keys.h"

#include <QDir>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

// On request, a picture of the window for a person to look at.
void photograph(TestApp& app, const QString& blocked, int puzzle)
{
    if (qEnvironmentVariableIsSet("OSKELUND_SHOTS"))
        app.showWindow().grabWindow().save(
            qEnvironmentVariable("OSKELUND_SHOTS") +
            QStringLiteral("/unwritable%1-puzzle-%2.png").arg(blocked).arg(puzzle));
}

// The folder in the place of the aside file, or of the copy that the statistics file is written anew in.
class UnwritableAside : public testing::TestWithParam<const char*> {};

TEST_P(UnwritableAside, PuzzlesShowWithoutADialogAndTheirLinesReachTheCloud)
{
    const QString blocked = GetParam();
    const CloudPeers peers;
    TestApp app;
    deploy(app, peers.ini());
    app.preferences().set(keys::synchedDeviceInfo, true);
    const QString file = app.dataDir() + "/KIVOfull.csv";
    const QString puzzleLine = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,0";
    const QByteArray other = "written by something else\n";
    QFile text(file);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(puzzleLine.toLatin1() + '\n' + other);
    text.close();
    ASSERT_TRUE(QDir().mkdir(file + blocked));

    app.showWindow();
    int solved = 0;
    {
        const ExpectedWarnings notSetAside;
        app.startGame(0, 1);
        while (app.awaitPuzzle()) {
            ASSERT_LT(solved, 20) << "the puzzles do not get solved";
            EXPECT_EQ(app.screens().notice(), "") << "over puzzle " << solved + 1;
            EXPECT_EQ(app.item("dismissNotice"), nullptr) << "over puzzle " << solved + 1;
            photograph(app, blocked, solved + 1);
            app.solvePuzzle();
            if (++solved == 1) {
                EXPECT_TRUE(waitUntil([&] { return app.statistics().canSyncOK(); }));
            }
            EXPECT_TRUE(waitUntil([&] { return !app.statistics().syncBusy(); }));
        }
    }
    ASSERT_GT(solved, 2);
    EXPECT_EQ(app.screens().notice(), "");

    // The file went to the cloud at the second puzzle, all but the line that is none; it waits in the file.
    EXPECT_EQ(app.preferences().get(keys::localFileLastSyncedOn), "3/7/2026");
    const auto sent = [&] {
        QStringList lines;
        for (const QJsonObject& item : peers.items("KIVOfull")) {
            const QJsonObject payload =
                QJsonDocument::fromJson(item.value("Payload").toObject().value("S").toString().toUtf8())
                    .object();
            lines += payload.value("MyList").toString().split(Statistics::delimiter, Qt::SkipEmptyParts);
        }
        return lines;
    };
    EXPECT_EQ(sent(), QStringList{puzzleLine}) << sent().join('\n').toStdString();
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_TRUE(text.readAll().contains(other));
    EXPECT_TRUE(QFileInfo(file + blocked).isDir());

    // A line that reached the cloud but stayed in the file does not go again with the next upload.
    {
        const ExpectedWarnings kept;
        app.statistics().sendStatisticsFromLocalFileToParse();
        EXPECT_TRUE(waitUntil([&] { return !app.statistics().syncBusy(); }));
    }
    EXPECT_EQ(sent().count(puzzleLine), 1);
    EXPECT_EQ(app.screens().notice(), "");
}

INSTANTIATE_TEST_SUITE_P(Folders, UnwritableAside, testing::Values(".aside", ".new"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param + 1) == "aside" ? "Aside" : "Copy";
                         });

} // namespace
} // namespace oskelund::test
