/*
 * Follows the way from the home screen to the questionnaire: whether it is offered, the choice of
 * language and country, the consent, and the checklist itself. The fixture skips the first start,
 * and openOrigin enters at the language screen, where promise() leads on to the consent or, once
 * that is given, straight to the checklist. Tests that take this way first call offerEvaluation,
 * while the others put the deployment and the wording in place step by step.
 */
#include "evaluation/ChecklistScreen.h"
#include "evaluation/EvaluationKeys.h"
#include "evaluation/EvaluationTesting.h"
#include "evaluation/OriginScreen.h"
#include "home/HomeScreen.h"

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

class EvaluationFlow : public testing::Test {
protected:
    EvaluationFlow() { skipFirstStart(app); }

    OriginScreen& openOrigin()
    {
        addBlankScreens(app, {screenName::parentCorner});
        app.open(screenName::evaluationLanguage);
        return app.screen<OriginScreen>();
    }

    TestApp app{true};
};

TEST_F(EvaluationFlow, TheEntryIsOfferedOnlyWhereTheDeploymentAsksAndTheWordingIsThere)
{
    EXPECT_FALSE(app.screens().has(screenName::evaluationLanguage));
    deploy(app, "[evaluation]\noffered=yes\n");
    // The deployment's wish alone is not enough. The entry appears after the wording has been
    // installed and the app restarted.
    EXPECT_FALSE(app.screens().has(screenName::evaluationLanguage));
    installWording(app);
    app.restart();
    EXPECT_TRUE(app.screens().has(screenName::evaluationLanguage));
    app.open(screenName::home);
    EXPECT_TRUE(app.screen<HomeScreen>().hasEvaluation());
}

TEST_F(EvaluationFlow, WithoutItsWordingTheQuestionnaireSaysWhichFileIsMissing)
{
    app.open(screenName::checklist);
    EXPECT_EQ(openScreen(app), screenName::home);
    EXPECT_TRUE(app.screens().notice().endsWith(app.dataDir() + "/evaluation-wording.txt"))
        << app.screens().notice().toStdString();
    // The refused opening must not leave a begun checklist behind.
    EXPECT_FALSE(app.student().has(keys::currentChecklist));

    // Cleared first, so that the notice checked below can only come from the second attempt.
    app.screens().dismissNotice();
    installWording(app, "[English]\n0 = only one question\n");
    app.open(screenName::checklist);
    EXPECT_EQ(openScreen(app), screenName::home);
    EXPECT_TRUE(app.screens().notice().contains("line 1: English lacks \"1\" and 75 more."))
        << app.screens().notice().toStdString();
}

TEST_F(EvaluationFlow, TheLanguageComesFromTheAppAndTheStoredSpellingsStay)
{
    offerEvaluation(app);
    app.preferences().set(keys::evaluationLanguage, "Klingon");
    OriginScreen& screen = openOrigin();
    // An unknown stored name falls back to the first entry, which promise() then stores as
    // "English".
    EXPECT_EQ(screen.language(), 0);
    EXPECT_EQ(screen.languages()[10], "Chinese");
    EXPECT_EQ(screen.languages()[20], "German *");
    EXPECT_EQ(screen.languages()[58], "Swedish");
    screen.setCountry(94);
    screen.promise();
    EXPECT_EQ(app.preferences().get(keys::evaluationLanguage), "English");
    EXPECT_EQ(app.preferences().get(keys::evaluationCountry), "Korea");
    EXPECT_EQ(openScreen(app), screenName::informedConsent);

    // Entry 94 was set and stored as "Korea", but looking that name up again finds entry 93.
    EXPECT_EQ(openOrigin().country(), 93);
    openOrigin().setLanguage(58);
    app.screen<OriginScreen>().promise();
    // Shown as "Swedish" but stored with a space at the end. The checklist looks its tables up by
    // the stored form.
    EXPECT_EQ(app.preferences().get(keys::evaluationLanguage), "Swedish ");

    app.preferences().set(keys::appLanguage, "KR");
    EXPECT_EQ(openOrigin().language(), 32);
    // Stored as soon as the screen opens, without promise(), and in place of the Swedish chosen
    // before. With the app in FA, below, the stored Tatar is kept instead.
    EXPECT_EQ(app.preferences().get(keys::evaluationLanguage), "Korean");
    app.preferences().set(keys::appLanguage, "FA");
    app.preferences().set(keys::evaluationLanguage, "Tatar");
    EXPECT_EQ(openOrigin().language(), 60);
}

TEST_F(EvaluationFlow, EachEvaluatedPersonConsentsOnce)
{
    offerEvaluation(app);
    addBlankScreens(app, {screenName::checklist});
    // Makes the given student the current one, goes through the language screen, and returns the
    // name of the screen it leads to.
    const auto promise = [&](int student) {
        app.preferences().set(keys::currentStudent, student);
        openOrigin().promise();
        return openScreen(app);
    };
    EXPECT_EQ(promise(0), screenName::informedConsent);
    app.screen<ConsentScreen>().agree();
    EXPECT_EQ(openScreen(app), screenName::checklist);
    EXPECT_EQ(app.preferences().get(Key<int>{"InformedConsent"}), 1);
    EXPECT_EQ(promise(0), screenName::checklist);
    // The consent of student 0 does not count for student 3, whose key carries a prefix of its
    // own.
    EXPECT_EQ(promise(3), screenName::informedConsent);
    EXPECT_TRUE(app.screen<ConsentScreen>().text().contains("stored"));
    app.screen<ConsentScreen>().agree();
    EXPECT_EQ(app.preferences().get(Key<int>{"student3_InformedConsent"}), 1);
}

} // namespace
} // namespace oskelund::test
