// The questionnaire is answered and submitted in a child process, which is killed at random moments. Each
// victim goes on from what the last one left, so that every answer must survive every blow.

#include "endurance/Routine.h"
#include "evaluation/ChecklistScreen.h"
#include "evaluation/EvaluationTesting.h"

#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <thread>

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;

constexpr int deviceCount = 2;

constexpr char victimFolder[] = "OSKELUND_CHECKLIST_VICTIM";
// A blow from outside comes too late for a submission, which takes a millisecond or two; so the victim
// deals it to itself this many microseconds after it begins to submit.
constexpr char victimDelay[] = "OSKELUND_CHECKLIST_VICTIM_DELAY";

// What the victim says, a line each.
constexpr char answered[] = "answered\n";
constexpr char submitting[] = "submitting\n";
constexpr char submitted[] = "submitted\n";

// The answers of each evaluation differ from those of the one before.
int expectedAnswer(const Preferences& preferences, int question)
{
    return testAnswer(question, nextChecklistIndex(preferences).value_or(0));
}

void answerUntilKilled()
{
    TestApp app(false, qEnvironmentVariable(victimFolder));
    app.open(screenName::checklist);
    auto& screen = app.screen<ChecklistScreen>();
    while (!testing::Test::HasFailure() && !screen.complete()) {
        screen.choose(expectedAnswer(app.preferences(), screen.question()));
        std::cout << answered << std::flush;
        app.wait(300ms);
    }
    std::cout << submitting << std::flush;
    std::thread([delay = qEnvironmentVariableIntValue(victimDelay)] {
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        std::raise(SIGKILL);
    }).detach();
    screen.submit();
    std::cout << submitted << std::flush;
    QThread::sleep(60);
}

// The state of the evaluation as a new start of the app finds it.
struct Found {
    int completed = 0;
    QString answers; // of the running checklist, or empty
    int shown = 0;   // question
};

class ChecklistSuddenDeath : public testing::TestWithParam<int> {
protected:
    // Returns what the victim said.
    QByteArray killVictim(bool duringSubmission)
    {
        const QMap<QString, QString> environment = {
            {victimFolder, folder.path()},
            {victimDelay, QString::number(chance.below(duringSubmission ? 4'000 : 1'000'000))},
        };
        const int answers = chance.between(1, 25);
        const auto due = [&](const QByteArray& said) {
            return duringSubmission ? said.contains(submitting)
                                    : said.count(answered) >= answers || said.contains(submitting);
        };
        // Storing an answer takes about a millisecond, so most blows are aimed within one.
        const auto aim = [&] {
            if (!duringSubmission)
                QThread::usleep(chance.below(chance.below(4) != 0 ? 1'500 : 20'000));
        };
        return strikeVictim("*ChecklistSuddenDeath.*/0", environment, due, aim);
    }

    // On a copy, so that the next victim has to recover by itself.
    Found look()
    {
        QTemporaryDir copy;
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
            QFile::copy(folder.filePath(name), copy.filePath(name));
        TestApp app(false, copy.path());
        Found found{int(completedChecklists(app.preferences()).size()),
                    app.student().get(keys::currentChecklist)};
        for (int question = 0; question < found.answers.size(); ++question) {
            if (found.answers[question] != unanswered) {
                EXPECT_EQ(found.answers[question].digitValue(), expectedAnswer(app.preferences(), question))
                    << "question " << question;
            }
        }
        if (found.completed > 0) {
            const int last = found.completed - 1;
            EXPECT_EQ(app.preferences().get(keys::lastChecklistIndex), last);
            EXPECT_TRUE(
                app.preferences().get(keys::checklistsToSync).startsWith('$' + QString::number(last) + '$'));
            EXPECT_EQ(completedChecklist(app.preferences(), last)->scores.size(), checklistQuestions);
        }
        app.open(screenName::checklist);
        found.shown = app.screen<ChecklistScreen>().question();
        return found;
    }

    QTemporaryDir folder;
    Random chance{std::uint32_t(GetParam())};
};

TEST_P(ChecklistSuddenDeath, NoAnswerIsLostAndASubmissionIsWholeOrAbsent)
{
    if (qEnvironmentVariableIsSet(victimFolder))
        return answerUntilKilled();
    {
        TestApp app(false, folder.path());
        installWording(app);
    }
    const int rounds = runLength(12, 400 / deviceCount);
    Found before{};
    int submissionsCut = 0;  // before they were stored
    int submissionsKept = 0; // stored, but not yet said to be
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const int answeredBefore =
            before.answers.isEmpty() ? 0 : int(checklistQuestions - before.answers.count(unanswered));
        const bool complete = answeredBefore == checklistQuestions;
        const QByteArray said = killVictim(complete);
        const Found after = look();
        if (after.completed == before.completed + 1) {
            EXPECT_TRUE(said.contains(submitting));
            submissionsKept += !said.contains(submitted);
        } else {
            EXPECT_EQ(after.completed, before.completed);
            EXPECT_FALSE(said.contains(submitted));
            submissionsCut += said.contains(submitting);
            const int seen = int(said.count(answered));
            const int now = int(checklistQuestions - after.answers.count(unanswered));
            EXPECT_TRUE(now == answeredBefore + seen || now == answeredBefore + seen + 1)
                << answeredBefore << " before, " << seen << " seen, " << now << " stored";
            EXPECT_EQ(after.answers.left(answeredBefore), before.answers.left(answeredBefore));
            EXPECT_EQ(after.answers.indexOf(unanswered), now == checklistQuestions ? -1 : now);
            EXPECT_EQ(after.shown, now == checklistQuestions ? 0 : now);
        }
        before = after;
    }
    reportFigures(
        QString::asprintf("%d kills of the questionnaire, %d evaluations submitted; %d submissions were cut "
                          "off before they were stored, %d after",
                          rounds, before.completed, submissionsCut, submissionsKept));
}

INSTANTIATE_TEST_SUITE_P(, ChecklistSuddenDeath, testing::Range(0, deviceCount));

} // namespace
} // namespace oskelund::test
