/*
 * Drives the questionnaire screen inside a whole app, with made-up wording and blank screens for
 * the places it can lead to. Progress is stored as a string of 159 digits, one for each question:
 * the position of the chosen answer, or 9 while there is none. A test can store such a string
 * before the screen opens, which then shows the first open question. A choice is held for 300 ms
 * before the next question comes, so tests must let the app's clock run between answers.
 */
#include "evaluation/ChecklistScreen.h"

#include "evaluation/EvaluationTesting.h"
#include "platform/Handover.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;

class Checklist : public testing::Test {
protected:
    Checklist()
    {
        installWording(app);
        addBlankScreens(app, {screenName::home, screenName::parentCorner, screenName::registration});
    }

    ChecklistScreen& open(const QString& stored = {})
    {
        // Without an argument, answers stored earlier stay as they are, so a test may call this
        // repeatedly.
        if (!stored.isEmpty()) {
            app.student().set(keys::currentChecklist, stored);
            app.student().set(keys::currentChecklistDate, shortDateString(app.clock.today()));
        }
        app.open(screenName::checklist);
        return app.screen<ChecklistScreen>();
    }

    // Answers and waits until the next question is shown.
    void answer(ChecklistScreen& screen, int position)
    {
        screen.choose(position);
        // Exactly as long as a choice is held; 299 ms would still show the old question.
        app.wait(300ms);
    }

    // For a count of 2 this is "11" and 157 nines. The count must lie between 0 and 159, or the
    // length is wrong.
    static QString answeredUpTo(int count) { return QString(count, '1') + QString(159 - count, '9'); }

    TestApp app;
};

TEST_F(Checklist, ANewChecklistBeginsAtTheFirstQuestionWithNothingToStepTo)
{
    ChecklistScreen& screen = open();
    EXPECT_EQ(screen.question(), 0);
    EXPECT_EQ(screen.heading(), "Autism Treatment Evaluation Checklist");
    EXPECT_EQ(screen.instruction(), "Please indicate how true each phrase is:");
    EXPECT_EQ(screen.sectionTitle(), "Subsection I - Speech/Language/Communication");
    EXPECT_EQ(screen.questionText(), "1. Made-up question 0");
    EXPECT_EQ(screen.labels(), QStringList({"Not true", "Somewhat true", "Very true"}));
    EXPECT_FALSE(screen.canGoBack());
    EXPECT_FALSE(screen.canGoNext());
    EXPECT_EQ(screen.progressText(), "0% completed");
    // The bar already counts the question being shown, while the text above still says 0%.
    EXPECT_DOUBLE_EQ(screen.progress(), 1.0 / 159);
    EXPECT_EQ(screen.chosen(), -1);
}

TEST_F(Checklist, EachSectionOffersItsOwnAnswers)
{
    ChecklistScreen& screen = open(answeredUpTo(158));
    // Question indexes count from 0 and must fall from case to case, because the loop below can
    // only step back. All earlier questions have answers, so nothing stops it on the way.
    const std::tuple<int, int, QString> cases[] = {
        {134, 3, "Motor Control"},
        {111, 6, "Child's Foods"},
        {107, 5, "Highest education level reached by parents"},
        {101, 6, "Duration of language therapy"},
        {100, 6, "Duration of language therapy"},
        {77, 3, "Complex Language Checklist"},
        {52, 4, "Subsection IV - Health/Physical/Behavior"},
    };
    for (const auto& [question, answers, title] : cases) {
        // Checked before the first step back, while the screen still shows index 158. Its number
        // is 25 and not 159, so the numbers do not run through the whole questionnaire.
        if (question == 134) {
            EXPECT_EQ(screen.questionText(), "25. My child can turn the pages of a book one at a time");
        }
        while (screen.question() > question)
            screen.goBack();
        EXPECT_EQ(screen.question(), question);
        EXPECT_EQ(screen.labels().size(), answers) << question;
        EXPECT_EQ(screen.sectionTitle(), title);
    }
}

TEST_F(Checklist, NothingMovesWhileAnAnswerIsShown)
{
    ChecklistScreen& screen = open(answeredUpTo(40));
    EXPECT_EQ(screen.question(), 40);
    // 40 of 159 answers are 25.2 percent, so the expected figure is rounded up.
    EXPECT_EQ(screen.progressText(), "26% completed");
    screen.choose(2);
    EXPECT_TRUE(screen.pending());
    EXPECT_EQ(screen.chosen(), 2);
    EXPECT_FALSE(screen.canGoBack());
    // None of these three calls may have an effect while choice 2 is held. The string compared
    // below has a 2 at index 40; had the later choice counted, it would be a 0.
    screen.goBack();
    screen.goNext();
    screen.choose(0);
    app.wait(299ms);
    EXPECT_EQ(screen.question(), 40);
    app.wait(1ms);
    EXPECT_EQ(screen.question(), 41);
    EXPECT_EQ(app.student().get(keys::currentChecklist), answeredUpTo(40).replace(40, 1, '2'));

    // Back to an answered question, whose answer can be changed, and on again.
    screen.goBack();
    EXPECT_EQ(screen.chosen(), 2);
    EXPECT_TRUE(screen.canGoNext());
    answer(screen, 1);
    EXPECT_EQ(screen.question(), 41);
    // Question 41 has no answer yet, so there is nothing to step on to, although the one before
    // has just been answered again.
    EXPECT_FALSE(screen.canGoNext());
}

TEST_F(Checklist, TheLastAnswerOffersSubmissionAndTheScores)
{
    app.services().handover.evaluationRequired = true;
    ChecklistScreen& screen = open(QString(158, '1') + '9');
    EXPECT_FALSE(screen.hasParentCorner());
    // 158 of 159 is 99.4 percent, rounded up again. The text therefore reaches 100% with one
    // question open, and only complete() tells whether the checklist can be submitted.
    EXPECT_EQ(screen.progressText(), "100% completed");
    EXPECT_FALSE(screen.complete());
    answer(screen, 2);
    // After the last question there is no next one, so the screen stays and keeps showing the
    // choice.
    EXPECT_EQ(screen.question(), 158);
    EXPECT_EQ(screen.chosen(), 2);
    EXPECT_TRUE(screen.complete());
    EXPECT_FALSE(screen.canGoNext());

    screen.submit();
    EXPECT_TRUE(app.preferences().has(keys::checklist(0)));
    EXPECT_TRUE(screen.thanks().contains("77")) << screen.thanks().toStdString();
    EXPECT_FALSE(app.services().handover.evaluationRequired);
    EXPECT_EQ(app.services().handover.verbalScore, 14);
    // Submitting again while the thanks are shown must not store a second checklist.
    screen.submit();
    EXPECT_FALSE(app.preferences().has(keys::checklist(1)));
    screen.closeThanks();
    EXPECT_EQ(openScreen(app), screenName::registration);
}

TEST_F(Checklist, ALongQuestionTakesTheRoomOfTheInstructionOnceItIsGone)
{
    ChecklistScreen& screen = open(answeredUpTo(88));
    // Guards the made-up wording: with a shorter question 88 the rest would prove nothing.
    ASSERT_GE(screen.questionText().size(), 80);
    EXPECT_FALSE(screen.tall());
    // Choosing an answer removes the instruction at once, and the long question gets its room
    // until the next question arrives.
    screen.choose(0);
    EXPECT_EQ(screen.instruction(), "");
    EXPECT_TRUE(screen.tall());
    app.wait(300ms);
    EXPECT_FALSE(screen.tall()); // a short one
}

// Where a text's lines are drawn in the window: as far as they reach, cut by every item above it that clips.
QRectF drawnText(const QQuickItem* text)
{
    // Every rectangle is brought into scene coordinates first, since each item measures in its
    // own. The result is empty if the text lies wholly outside a clipping item.
    QRectF drawn = text->mapRectToScene(text->boundingRect());
    for (const QQuickItem* above = text->parentItem(); above; above = above->parentItem()) {
        if (above->clip())
            drawn &= above->mapRectToScene(above->clipRect());
    }
    return drawn;
}

// A translation may make a question far longer than the card: it is read by scrolling the card, and covers
// neither the heading nor the buttons below.
TEST_F(Checklist, ALongQuestionScrollsWithinItsCard)
{
    QString question = "12 =";
    for (int word = 0; question.size() < 3000; ++word)
        question += QStringLiteral(" word%1").arg(word);
    // Replaces the fixture's wording, and must happen before the screen is opened. The new text
    // begins with "12 =", so it takes the place of the whole entry, key included.
    installWording(app, readFile(madeUpWording()).replace("12 = Made-up question 12", question.toUtf8()));
    QQuickWindow& window = app.showWindow();
    open(answeredUpTo(12));
    app.wait(0ms);
    const QQuickItem* text = app.item("question");
    ASSERT_NE(text, nullptr);
    const QRectF drawn = drawnText(text);
    EXPECT_GE(drawn.top(), app.item("section")->mapRectToScene(app.item("section")->boundingRect()).bottom());
    EXPECT_LE(drawn.bottom(), app.item("answer0")->mapRectToScene(app.item("answer0")->boundingRect()).top());

    const auto shoot = [&](const QString& name) {
        // Pictures are saved only if the variable is set; it names the folder.
        if (qEnvironmentVariableIsSet("OSKELUND_SHOTS"))
            window.grabWindow().save(qEnvironmentVariable("OSKELUND_SHOTS") + "/checklist-" + name + ".png");
    };
    shoot("long-question");

    // The wheel over the card brings the end of the question into it.
    const QPointF card = drawn.center();
    // 40 notches of 120 units each. A negative angle scrolls down, and surplus notches at the end
    // do no harm. The wait lets the view handle each event before the next.
    for (int notch = 0; notch < 40; ++notch) {
        QWheelEvent wheel(card, window.mapToGlobal(card), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        wheel.setTimestamp(ulong(1000 + notch * 100)); // the view takes no two at one moment
        QGuiApplication::sendEvent(&window, &wheel);
        QTest::qWait(20);
    }
    const QRectF end = drawnText(text);
    // The lower edge of the whole text must coincide, within 2 pixels, with that of its visible
    // part. If the end were still cut off, the whole text would reach further down.
    EXPECT_NEAR(text->mapRectToScene(text->boundingRect()).bottom(), end.bottom(), 2) << "the end is shown";
    EXPECT_GE(end.top(), drawn.top());
    EXPECT_LE(end.bottom(), drawn.bottom());
    shoot("long-question-end");
}

TEST_F(Checklist, TheEvaluationLanguageChoosesTheTables)
{
    // The space after "Swedish" belongs to the stored spelling. Swedish and Polish both come out
    // with the English heading.
    const std::pair<const char*, const char*> cases[] = {
        {"Russian", "Выдуманный опросник"},
        {"German", "Erfundener Fragebogen"},
        {"Swedish ", "Autism Treatment Evaluation Checklist"},
        {"Polish", "Autism Treatment Evaluation Checklist"}, // the made-up wording has no Polish
    };
    for (const auto& [language, heading] : cases) {
        app.preferences().set(keys::evaluationLanguage, language);
        EXPECT_EQ(open().heading(), heading) << language;
    }
    app.preferences().set(keys::evaluationLanguage, "German");
    ChecklistScreen& screen = open(answeredUpTo(102));
    EXPECT_EQ(screen.questionText(), "6. Wie viel dieser Zeit macht ein Erwachsener dabei mit?");
    EXPECT_EQ(screen.labels().first(), "0");
}

} // namespace
} // namespace oskelund::test
