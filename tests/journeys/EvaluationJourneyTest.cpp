// Takes the evaluation through the window, from the home screen's entry to the thanks, in five languages and
// with made-up wording for the instrument. With OSKELUND_SHOTS naming a folder, it leaves a picture of each
// step there.

#include "evaluation/ChecklistScreen.h"
#include "evaluation/EvaluationTesting.h"
#include "home/HomeScreen.h"

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;

// The pair holds the app language's code and the name the evaluation uses for the same language,
// as "DE" and "German". The name picks the questionnaire's wording and is what the language screen
// must have stored.
class EvaluationJourney : public testing::TestWithParam<std::pair<const char*, const char*>> {
protected:
    void SetUp() override
    {
        skipFirstStart(app);
        app.preferences().set(keys::appLanguage, GetParam().first);
        offerEvaluation(app);
        // Beyond the three of the file, languages get its English questions in their own words.
        if (QStringList{"EN", "DE", "RU"}.contains(GetParam().first))
            installWording(app);
        else
            installWording(app, madeUpInEveryLanguage());
        addBlankScreens(app, {screenName::parentCorner});
        window = &app.showWindow();
    }

    // The picture is saved only on request, but the check that texts fit runs either way. The
    // trace adds the step's name to a failure, since one test looks at many steps.
    void look(const QString& name)
    {
        app.wait({});
        const QImage picture = window->grabWindow();
        if (qEnvironmentVariableIsSet("OSKELUND_SHOTS"))
            picture.save(qEnvironmentVariable("OSKELUND_SHOTS") + "/evaluation-" + GetParam().first + '-' +
                         name + ".png");
        SCOPED_TRACE(name.toStdString());
        expectTextsFit(window->contentItem(), *window);
    }

    // The gate's question has its two factors as first and third word. For 7 and 8 the product 56
    // is typed as the keys 5 and 6; the cast works because Qt's digit keys have the values of the
    // digit characters.
    void passGate()
    {
        const QStringList words = app.screen<HomeScreen>().gate()->question().split(' ');
        for (const QChar digit : QString::number(words[0].toInt() * words[2].toInt()))
            app.pressKey(Qt::Key(digit.unicode()));
        app.wait(1s);
    }

    ChecklistScreen& checklist() { return app.screen<ChecklistScreen>(); }

    // Reopens the questionnaire at this question, with all before it answered.
    void reopenAt(int question)
    {
        // One character for each of the 159 questions, '0' for an answered one and '9' for an open
        // one: question 52 gives 52 zeros and 107 nines.
        app.student().set(keys::currentChecklist, QString(question, '0') + QString(159 - question, '9'));
        app.open(screenName::checklist);
    }

    int longestQuestion() const
    {
        const Questionnaire& tables =
            Wording::read(packageDir(), app.dataDir() + "/evaluation-wording.txt").of(GetParam().second);
        const auto longest = std::ranges::max_element(
            tables.questions, [](const QString& a, const QString& b) { return a.size() < b.size(); });
        return int(longest - tables.questions.begin());
    }

    TestApp app{true};
    Window* window = nullptr;
};

TEST_P(EvaluationJourney, FromTheEntryToTheThanks)
{
    app.open(screenName::home);
    app.pressKey(Qt::Key_Escape); // the tip of the day
    app.click("evaluation");
    passGate();
    EXPECT_EQ(openScreen(app), screenName::evaluationLanguage);
    look("language");
    app.click("country");
    look("countries");
    app.click("country25");
    app.click("promise");
    EXPECT_EQ(app.preferences().get(keys::evaluationLanguage), GetParam().second);
    EXPECT_EQ(app.preferences().get(keys::evaluationCountry), "Brazil");
    look("consent");
    app.click("agree");

    look("question0");
    app.click("answer2");
    app.click("next"); // ignored while the answer is shown
    look("answered");
    // The chosen answer stays in view for a moment before the next question comes, so the position
    // is read only after this wait.
    app.wait(300ms);
    EXPECT_EQ(checklist().question(), 1);
    app.click("back");
    EXPECT_EQ(checklist().chosen(), 2);
    app.click("next");
    EXPECT_EQ(checklist().question(), 1);

    // From question 52 the answer leads to 53 and the second "back" returns to 52. Had the first
    // "back" counted too, the journey would not end on the question it began with.
    for (const int question : {52, 97, 117, longestQuestion()}) {
        reopenAt(question);
        app.click("answer0");
        app.click("back"); // also ignored
        app.wait(300ms);
        app.click("back");
        EXPECT_EQ(checklist().question(), question);
        look("question" + QString::number(question));
    }

    // Questions count from 0, so this is the last one, and its answer leads to the submit button.
    reopenAt(158);
    app.click("answer1");
    app.wait(300ms);
    look("complete");
    app.click("submit");
    look("thanks");
    EXPECT_TRUE(app.preferences().has(keys::checklist(0)));
    app.click("closeThanks");
    EXPECT_EQ(openScreen(app), screenName::registration);
}

// The code ends each test's name, so the codes must differ.
INSTANTIATE_TEST_SUITE_P(Languages, EvaluationJourney,
                         testing::Values(std::pair("EN", "English"), std::pair("DE", "German"),
                                         std::pair("RU", "Russian"), std::pair("CN", "Chinese"),
                                         std::pair("KR", "Korean")),
                         [](const auto& info) { return info.param.first; });

} // namespace
} // namespace oskelund::test
