// Shows every screen and panel of the shell in four scripts. With OSKELUND_SHOTS naming a folder, it leaves a
// picture of each there; OSKELUND_WINDOW, such as "1600x900", gives the window another size.

#include "harness/Setup.h"
#include "home/HomeScreen.h"
#include "onboarding/AgeScreen.h"
#include "onboarding/ContactScreen.h"

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

// Walks the app through its screens and panels, and at each stop draws the window and checks that
// the texts fit. Both tests run once for each language code listed at the end, on an app that
// SetUp() has configured and restarted. Within a test the steps build on each other: preferences
// are set before the screen that shows them is opened, and a click acts on whatever the step
// before left open.
class ShellLook : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        deploy(app, "[links]\nterms=https://example.org/terms\nscience=https://example.org/science\n"
                    "speechStep1=https://example.org/1\nspeechStep3=https://example.org/3\n");
        // Stored before the restart, so that the app comes up with the language already chosen.
        app.preferences().set(keys::appLanguage, GetParam());
        app.restart();
        addBlankScreens(app, {screenName::parentCorner, screenName::parentTour, screenName::startPlayTime,
                              screenName::evaluationLanguage});
        window = &app.showWindow();
        // An unset variable splits into a single part, so the window keeps its size; "1600x900"
        // splits into two and resizes it to 1600 by 900.
        if (const QStringList size = qEnvironmentVariable("OSKELUND_WINDOW").split('x'); size.size() == 2)
            window->resize(size[0].toInt(), size[1].toInt());
    }

    void look(const QString& name)
    {
        app.wait({});
        // This first picture is thrown away: rows and grids place their items as a frame is drawn,
        // so the second one shows them settled.
        window->grabWindow();
        const QImage picture = window->grabWindow();
        if (qEnvironmentVariableIsSet("OSKELUND_SHOTS"))
            picture.save(qEnvironmentVariable("OSKELUND_SHOTS") + '/' + GetParam() + '-' + name + ".png");
        SCOPED_TRACE(name.toStdString());
        // Runs whether or not pictures are saved, so the test can fail without OSKELUND_SHOTS.
        expectTextsFit(window->contentItem(), *window);
    }

    void lookAt(QStringView screen)
    {
        app.open(screen);
        look(screen.toString());
    }

    HomeScreen& home() { return app.screen<HomeScreen>(); }

    TestApp app{true};
    Window* window = nullptr;
};

TEST_P(ShellLook, OnboardingScreensHoldTheirTexts)
{
    app.preferences().set(keys::lastChecklistIndex, 1);
    app.preferences().set(keys::studentName(0), "Margarethe Lindqvist");
    // 213 characters, with a tag and an ampersand in them, try both the room for a name and its
    // display as plain text.
    app.preferences().set(keys::studentName(5), "<b>Bob</b> & " + QString(200, 'W'));
    for (const QStringView screen : {screenName::appLanguage, screenName::profiles, screenName::improvement,
                                     screenName::diagnosis, screenName::otherApps})
        lookAt(screen);
    for (const QString screen :
         {"CongratulationsOnDownloadScene", "FirstScreen", "GeneticResults", "Permissions"})
        lookAt(screen);
    // Acts on Permissions, the last screen that the loop opened.
    app.click("quit");
    look("Permissions-quit");

    for (const QString screen : {"RegistrationSceneRivedoz", "RegistrationSceneMath"}) {
        lookAt(screen);
        app.click("option2");
        look(screen + "-confirm");
    }

    lookAt(u"Registration_Age");
    for (const char* button : {"monthDown", "yearDown", "next"})
        app.click(button);
    look("Registration_Age-confirm");
    // A year with no month over, and a year typed in that is still to come.
    auto& age = app.screen<AgeScreen>();
    age.reconsider();
    age.birth()->stepMonth(1);
    age.birth()->stepMonth(1);
    age.birth()->stepYear(1);
    app.click("next");
    look("Registration_Age-confirm-years");
    age.reconsider();
    age.birth()->setYear(2031);
    look("Registration_Age-futureYear");

    lookAt(screenName::registration);
    // The window of a test never has the keyboard.
    app.item("email")->setProperty("text", "ann@example.org");
    // Qt Quick emits textEdited only when a user edits, not when the text is set from code, so the
    // signal is raised by hand for the screen to take the address over.
    QMetaObject::invokeMethod(app.item("email"), "textEdited");
    app.click("girl");
    app.click("next");
    EXPECT_EQ(app.screen<ContactScreen>().email, "ann@example.org");
    look("RegistrationScene-refused");
}

TEST_P(ShellLook, HomeScreenAndItsPanelsHoldTheirTexts)
{
    // With language and difficulty already answered, home opens itself instead of first start's
    // questions.
    app.preferences().set(keys::languageChosen, true);
    app.preferences().set(keys::startingDifficulty, 1);
    app.open(screenName::home);
    // The names only label the pictures, so they must stand in the order in which nextTip brings
    // the tips up.
    for (const QString tip : {"path", "tour", "adapting", "settings", "thinking"}) {
        look("tip-" + tip);
        app.click("nextTip");
    }
    const auto* tourCaption = app.item("tour")->property("contentItem").value<QQuickItem*>();
    EXPECT_EQ(tourCaption->property("lineCount").toInt(), 1) << "the header has room for the tour's caption";
    app.preferences().set(keys::studentName(0), "<b>Bob</b> & " + QString(200, 'W'));
    app.preferences().set(keys::currentGameStep, 4);
    lookAt(screenName::home);

    app.preferences().set(keys::studentName(0), "Margarethe Lindqvist");
    app.student().set(keys::gamesBeforePlay, 8);
    app.clock.advance(std::chrono::days(1));
    app.open(screenName::home);
    look("tipOfTheDay");
    // Puts the tip away before the news comes up; the next back() does the same for the news
    // before exit is tapped.
    home().back();
    home().notices().showNews();
    look("news");
    home().back();
    app.click("exit");
    look("message");

    home().notices().showSkippableReminder();
    look("reminder");
    app.click("evaluate");
    look("gate");
    home().back();
    home().notices().showNewVersion();
    look("newVersion");
    for (const char* answer : {"no", "yes", "how"}) {
        // Shown anew for each answer, which is pictured twice: at once and two seconds later.
        home().notices().showDeviceLockAdvice();
        app.click(answer);
        look(QString("advice-") + answer);
        app.wait(std::chrono::seconds(2));
        look(QString("advice-") + answer + "-read");
        home().back();
    }

    // The step now equals the session's number of games, 5 of 5, where it was 4 of 8 before; the
    // scores, 85 after 60, are set before home opens too.
    app.student().set(keys::gamesBeforePlay, 5);
    app.preferences().set(keys::currentGameStep, 5);
    app.student().set(keys::sessionProgressScore, 85);
    app.student().set(keys::lastProgressScore, 60);
    app.open(screenName::home);
    look("newSession");
    app.click("close");
    look("report");
    app.click("developer");
    look("developer");
}

// The language code becomes the end of each test's name, which lets a single language be run by a
// filter.
INSTANTIATE_TEST_SUITE_P(Languages, ShellLook, testing::Values("EN", "DE", "RU", "CN"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace oskelund::test
