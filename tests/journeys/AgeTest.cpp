// The age beside the birth date and the one that the tips for parents tell are written alike, with the
// decimal separator and the word for years of the app's language.

#include "harness/Setup.h"
#include "home/HomeScreen.h"
#include "onboarding/AgeScreen.h"
#include "progress/StartSets.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

// The month counts from 1 as on a calendar, so 9 is September.
struct Born {
    int month;
    int year;
};

TEST(Age, AgeAsTheLanguageWritesItBesideTheBirthDateAndInTheTips)
{
    // The test's clock stands at 7 March 2026, and the day of birth is taken as the 15th.
    const Born halfPastSeven{9, 2018}, seven{3, 2019};
    // The language, the birth date, the whole text beside the birth date, and a part of the tip.
    // The first text is compared for equality, so the no-break space before the French colon
    // counts; the second need only occur somewhere in the tip.
    const std::tuple<const char*, Born, QString, QString> cases[] = {
        {"EN", halfPastSeven, "Child's Age: 7.5 years", "Since your child is 7.5 years old, 7 games"},
        {"EN", seven, "Child's Age: 7.0 years", "Since your child is 7.0 years old, 7 games"},
        {"ES", halfPastSeven, "Edad del niño: 7,5 años", "Como su hijo tiene 7,5 años, se han elegido 7"},
        {"ES", seven, "Edad del niño: 7,0 años", "Como su hijo tiene 7,0 años, se han elegido 7"},
        {"PT", halfPastSeven, "Idade da criança: 7,5 anos", "Como o seu filho tem 7,5 anos, foram"},
        {"BR", halfPastSeven, "Idade da criança: 7,5 anos", "Como o seu filho tem 7,5 anos, 7 jogos"},
        {"BR", seven, "Idade da criança: 7,0 anos", "Como o seu filho tem 7,0 anos, 7 jogos"},
        {"DE", halfPastSeven, "Alter des Kindes: 7,5 Jahre", "Da Ihr Kind 7,5 Jahre alt ist, wurden 7"},
        {"DE", seven, "Alter des Kindes: 7,0 Jahre", "Da Ihr Kind 7,0 Jahre alt ist, wurden 7"},
        {"FR", halfPastSeven, "Âge de l'enfant\u00a0: 7,5 ans", "Comme votre enfant a 7,5 ans, 7 jeux"},
        {"FR", seven, "Âge de l'enfant\u00a0: 7,0 ans", "Comme votre enfant a 7,0 ans, 7 jeux"},
        {"IT", halfPastSeven, "Età del bambino: 7,5 anni", "Poiché suo figlio ha 7,5 anni, sono stati"},
        {"RU", halfPastSeven, "Возраст ребёнка: 7,5 года", "Поскольку вашему ребёнку 7,5 года, для"},
        {"RU", seven, "Возраст ребёнка: 7,0 года", "Поскольку вашему ребёнку 7,0 года, для"},
        {"CN", halfPastSeven, "孩子的年龄：7.5岁", "由于您的孩子 7.5岁，每日训练"},
        {"CN", seven, "孩子的年龄：7.0岁", "由于您的孩子 7.0岁，每日训练"},
        {"KR", halfPastSeven, "자녀의 나이: 7.5세", "자녀가 7.5세이므로 일일 훈련에 7개의"},
    };
    TestApp app;
    skipFirstStart(app);
    for (const auto& [language, born, picker, tip] : cases) {
        SCOPED_TRACE(language);
        // Stored before the restart, so that the app comes up in the language of the case. One app
        // serves all the cases, and what a case needs is set again in each pass.
        app.preferences().set(keys::appLanguage, QString(language));
        app.restart();
        addBlankScreens(app, {screenName::parentCorner, screenName::parentTour, screenName::startPlayTime,
                              screenName::evaluationLanguage});
        app.showWindow();
        app.open(u"Registration_Age");
        BirthDate& birth = *app.screen<AgeScreen>().birth();
        // The steps count from no month chosen: nine of them reach September, three reach March.
        for (int month = 0; month < born.month; ++month)
            birth.stepMonth(1);
        birth.setYear(born.year);
        app.wait(std::chrono::milliseconds(0));
        EXPECT_EQ(app.item("ageOrProblem")->property("text").toString(), picker);

        // The tip also tells the number of games, 7 in these cases, so the start set is the same
        // for both ages.
        app.student().set(keys::startSet, StartSet::B);
        // Cleared in each pass, so that no mark from an earlier language bears on the tip.
        app.preferences().remove(keys::homeTipsFinished);
        app.open(screenName::home);
        auto& home = app.screen<HomeScreen>();
        home.showTip(HomeScreen::TourTip);
        EXPECT_TRUE(home.tipText().contains(tip)) << home.tipText().toStdString();
    }
}

} // namespace
} // namespace oskelund::test
