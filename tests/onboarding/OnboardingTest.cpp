/*
 * Drives the first-start and registration screens through a TestApp and checks what they store,
 * what they refuse and which screen they lead to. The screens share the app's preferences, the
 * current student and the handover, a set of values that one screen leaves for another, so most
 * tests first set these and then open the screen. Choices usually stay in the screen until a
 * confirming step stores them, and many tests check that nothing is stored before. The expected
 * ages and refusals depend on the app's clock, which stands at 7 March 2026.
 */
#include "harness/Setup.h"
#include "language/Translator.h"
#include "onboarding/AgeScreen.h"
#include "onboarding/BirthDate.h"
#include "onboarding/ContactScreen.h"
#include "onboarding/DifficultyScreen.h"
#include "onboarding/GeneticsScreen.h"
#include "onboarding/LanguageScreen.h"
#include "onboarding/OtherAppsScreen.h"
#include "onboarding/PermissionScreen.h"
#include "onboarding/ProfilesScreen.h"
#include "onboarding/QuestionScreens.h"
#include "support/Mail.h"

#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;

class Onboarding : public testing::Test {
protected:
    // The home screen and the parents' area are replaced by blank ones before the screen opens, as
    // these are where it may lead; a test can then see the arrival without running their contents.
    template <typename ScreenType>
    ScreenType& open(QStringView name)
    {
        addBlankScreens(app, {screenName::home, screenName::parentCorner});
        app.open(name);
        return app.screen<ScreenType>();
    }

    TestApp app; // on 7 March 2026
};

TEST_F(Onboarding, ALanguageAppliesAtOnceAndLeadsBackToTheParentsAreaOnce)
{
    // The flag holds for one choice only. The second choice below does not set it again and so
    // ends at home instead of the parents' area.
    app.services().handover.languageFromParentCorner = true;
    open<LanguageScreen>(screenName::appLanguage).choose("CA");
    EXPECT_EQ(openScreen(app), screenName::parentCorner);
    EXPECT_EQ(app.services().translator.translate("Next"), "Suivant");

    open<LanguageScreen>(screenName::appLanguage).choose("JP");
    EXPECT_EQ(openScreen(app), screenName::home);
    // The chosen code is stored even though its texts are shown in English, so the choice is not
    // lost.
    EXPECT_EQ(app.preferences().get(keys::appLanguage), "JP");
    EXPECT_EQ(app.services().translator.language(), Language::EN);
}

// A code that the language screen can store is one of ours, and starts in English without a word; any other
// is told of.
TEST_F(Onboarding, EveryCodeTheLanguageScreenStoresStartsWithoutAWarning)
{
    const std::tuple<QString, Language, bool> cases[] = {
        {"DE", Language::DE, false},
        {"JP", Language::EN, false},
        {"XX", Language::EN, true},
    };
    for (const auto& [code, shown, warned] : cases) {
        SCOPED_TRACE(code.toStdString());
        app.preferences().set(keys::appLanguage, code);
        // Must exist before the restart, because the stored code is read, and perhaps warned of,
        // while the app starts.
        const ExpectedWarnings warnings;
        app.restart();
        EXPECT_EQ(app.services().translator.language(), shown);
        EXPECT_EQ(warnings.messages().join('\n').contains("is not one of ours"), warned)
            << warnings.messages().join('\n').toStdString();
    }
}

TEST_F(Onboarding, TheLanguageScreenOffersAWayBackOnceALanguageIsChosen)
{
    app.showWindow();
    app.open(screenName::appLanguage);
    EXPECT_EQ(app.item("back"), nullptr) << "first start has nowhere to go back to";

    app.preferences().set(keys::languageChosen, true);
    app.preferences().set(keys::appLanguage, "DE");
    app.services().handover.languageFromParentCorner = true;
    app.open(screenName::appLanguage);
    app.click("back");
    EXPECT_EQ(openScreen(app), screenName::parentCorner);
    EXPECT_EQ(app.preferences().get(keys::appLanguage), "DE");
    // Going back also uses up the flag, or a later choice of language would lead to the parents'
    // area unasked.
    EXPECT_FALSE(app.services().handover.languageFromParentCorner);
}

TEST_F(Onboarding, OnlyAConfirmedDifficultyIsAppliedAndToTheCurrentStudent)
{
    app.preferences().set(keys::currentStudent, 3);
    auto& screen = open<DifficultyScreen>(screenName::startingDifficulty);
    screen.select(2);
    // Going back drops the selection, so the confirmation after it has nothing to apply.
    screen.back();
    screen.confirm();
    EXPECT_FALSE(app.preferences().has(keys::startingDifficulty));

    screen.select(1);
    screen.confirm();
    EXPECT_EQ(openScreen(app), screenName::parentCorner);
    EXPECT_EQ(app.student().get(keys::startSet), StartSet::C);
    // Student 3 is current, and the first student must stay without a start set of his own.
    EXPECT_FALSE(Student(app.preferences(), 0).has(keys::startSet));

    // The same class serves the arithmetic screen under another name, where a choice sets the
    // level of one game instead of the start set: the choice 4 gives level 103.
    auto& arithmetic = open<DifficultyScreen>(u"RegistrationSceneMath");
    arithmetic.select(4);
    arithmetic.confirm();
    EXPECT_EQ(app.student().level(catalogue()[12]), 103);
}

TEST_F(Onboarding, OnlyANamedProfileBecomesCurrent)
{
    app.preferences().set(keys::studentName(0), "Ann");
    auto& profiles = open<ProfilesScreen>(screenName::profiles);
    profiles.typeName(0, "");
    // A name of blanks counts as none, so selecting it only marks the profile as unnamed.
    profiles.typeName(5, "   ");
    profiles.select(5);
    // Waits well beyond the 300 ms in which a named profile leaves the screen below, so that a
    // late change of student would show.
    app.wait(1s);
    EXPECT_EQ(profiles.unnamed(), 5);
    EXPECT_EQ(app.student().name(), "Ann");

    // Only the outer blanks are cut. The tag stays in the name as plain characters.
    profiles.typeName(3, "  <b>Bo  ");
    profiles.select(3);
    app.wait(300ms);
    EXPECT_EQ(openScreen(app), screenName::parentCorner);
    EXPECT_EQ(app.student().name(), "<b>Bo");
    EXPECT_TRUE(app.services().handover.startNewDailySession);

    // Leaving by the Escape key keeps a typed name, though the profile was never selected.
    open<ProfilesScreen>(screenName::profiles).typeName(7, "Cy");
    app.pressKey(Qt::Key_Escape);
    EXPECT_EQ(openScreen(app), screenName::parentCorner);
    EXPECT_EQ(app.preferences().get(keys::studentName(7)), "Cy");
}

TEST(MailAddress, SlipsAreRefused)
{
    for (const char* sound : {"a@bc.de", "Ann.Lee+x@mail.example.org", "sixsix@webmail.example"})
        EXPECT_TRUE(isPlausibleAddress(sound, "webmail.example")) << sound;
    for (const char* slip : {"", "ann.example.org", "ann@example", "ann@example.", "ann@e.org",
                             "@example.org", "a nn@example.org", "a@b@example.org", "fivef@WebMail.example"})
        EXPECT_FALSE(isPlausibleAddress(slip, "webmail.example")) << slip;
}

TEST_F(Onboarding, ContactFormNamesItsFirstFaultAndStoresOnlyAWholeAnswer)
{
    auto& form = open<ContactScreen>(screenName::registration);
    BirthDate& birth = *form.birth();
    // The steps build on each other: each settles what the last refusal named, and the form must
    // then name the next fault in its order. They cannot be reordered or run alone. The
    // confirmation differs from the address in capitals only and is accepted.
    const std::pair<std::function<void()>, const char*> steps[] = {
        {[] {}, "Please correct your Contact email"},
        {[&] { form.email = "Ann@Example.org"; }, "Please confirm your email"},
        {[&] { form.confirmation = "ann@example.org"; }, "Please correct the Month of Birth"},
        {[&] { birth.stepMonth(-1); }, "Please correct the Year of Birth"},
        {[&] {
             // From an unset year the first press gives 2024, so three presses reach 2026. The
             // month, stepped back from unset, is December, which lies after the app's date.
             for (int press = 0; press < 3; ++press)
                 birth.stepYear(1);
         },
         "The date of birth cannot be in the future"}, // December 2026
        {[&] { birth.stepYear(-1); }, "Please correct the Gender"},
    };
    for (const auto& [enter, refusal] : steps) {
        enter();
        form.next();
        EXPECT_EQ(form.refusal(), refusal);
    }
    // The birth date is stored as soon as it is valid, before the form is accepted, while the
    // address waits for the whole answer. The form asks for no day, and the fifteenth stands in
    // for it.
    EXPECT_EQ(app.student().get(keys::birthDate), "12/15/2025");
    EXPECT_FALSE(app.preferences().has(keys::registrationEmail));

    form.gender = ContactScreen::Girl;
    form.next();
    EXPECT_EQ(openScreen(app), screenName::diagnosis) << "there is nothing to compare yet";

    auto& again = open<ContactScreen>(screenName::registration);
    // The reopened form is filled from what was stored, with the address as first typed and not as
    // confirmed.
    EXPECT_EQ(again.email, "Ann@Example.org");
    EXPECT_EQ(again.birth()->month(), "December");
    EXPECT_EQ(again.gender, ContactScreen::Girl);
}

// Sends one key press per character to the window, so the field must already have the focus; the
// tests click it first.
void typeInto(QQuickWindow& window, const char* keys)
{
    for (const char* key = keys; *key; ++key)
        QTest::keyClick(&window, *key);
}

// An adult's year of birth is a few keys away, the steppers still take it from there, and a visible button
// leaves the form.
TEST(ContactForm, TakesATypedYearAndHasAWayHome)
{
    TestApp app; // on 7 March 2026
    skipFirstStart(app);
    app.open(screenName::registration);
    auto& form = app.screen<ContactScreen>();
    QQuickWindow& window = app.showWindow();
    app.click("yearTyped");
    typeInto(window, "1956");
    app.wait(0ms);
    EXPECT_EQ(form.birth()->year(), "1956");
    app.click("yearDown");
    EXPECT_EQ(form.birth()->year(), "1955");
    EXPECT_EQ(app.item("yearTyped")->property("text"), "1955");
    // An unset month steps back to December, and the date is stored once both parts are there.
    app.click("monthDown");
    EXPECT_EQ(app.student().get(keys::birthDate), "12/15/1955");

    // Out of the range, the year is not set, and the form says why until the date changes again.
    const std::pair<const char*, const char*> refused[] = {
        {"1850", "Please correct the Year of Birth"},
        {"2027", "The year of birth cannot be in the future"},
    };
    for (const auto& [typed, why] : refused) {
        app.click("yearTyped");
        // Selects the text already in the field, so that the typed year replaces it instead of
        // being added to it.
        QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
        typeInto(window, typed);
        app.wait(0ms);
        // "Year" is the caption of an unset year: a refused entry also removes the year that was
        // set before.
        EXPECT_EQ(form.birth()->year(), "Year");
        EXPECT_EQ(app.item("ageOrProblem")->property("text"), why);
        EXPECT_EQ(form.birth()->problem(), why);
    }
    // A press of the stepper sets a year again and clears the refusal, so the same line can show
    // the age. Only its first 11 characters are compared, as the age itself follows.
    app.click("yearDown");
    EXPECT_EQ(form.birth()->typingProblem(), "");
    EXPECT_EQ(app.item("ageOrProblem")->property("text").toString().left(11), "Child's Age");

    app.click("home");
    EXPECT_EQ(openScreen(app), screenName::home);
}

TEST(BirthDate, AsksForTheYearFirstWhereTheLanguageWritesItFirst)
{
    using enum Language;
    const std::pair<Language, bool> cases[] = {
        {CN, true}, {KR, true}, {EN, false}, {DE, false}, {RU, false}, {FR, false}, {BR, false}, {AR, false},
    };
    for (const auto& [language, yearFirst] : cases)
        EXPECT_EQ(writesYearFirst(Translator(language).locale()), yearFirst)
            << languageCode(language).toStdString();
}

TEST_F(Onboarding, AgeIsConfirmedAndChoosesTheStartSet)
{
    auto& screen = open<AgeScreen>(u"Registration_Age");
    // One step forward from an unset month gives January. Five steps back from an unset year give
    // 2024, 2023, 2022, 2021 and 2020.
    screen.birth()->stepMonth(1);
    for (int press = 0; press < 5; ++press)
        screen.birth()->stepYear(-1);
    screen.next(); // January 2020
    // From 15 January 2020 to 7 March 2026 is six years and one full month, as the second ends
    // only on 15 March. next() merely asks; confirm() stores the start set.
    EXPECT_EQ(screen.ageToConfirm(), "6 years 1 month old");
    screen.confirm();
    EXPECT_EQ(app.student().get(keys::startSet), StartSet::B);
}

TEST_F(Onboarding, AStoredBirthInTheFutureIsRefusedAsSuch)
{
    // The stored date is loaded into the form and judged again, so a complete answer is still
    // refused and the address is not kept.
    app.student().set(keys::birthDate, "12/15/2026");
    auto& form = open<ContactScreen>(screenName::registration);
    form.email = form.confirmation = "ann@example.org";
    form.gender = ContactScreen::Girl;
    form.next();
    EXPECT_EQ(form.refusal(), "The date of birth cannot be in the future");
    EXPECT_FALSE(app.preferences().has(keys::registrationEmail));
}

// Each count takes its own form, a count of none is left out, and Chinese writes the line without blanks.
TEST(AgeLine, CountsYearsAndMonthsAsEachLanguageWritesThem)
{
    using enum Language;
    // The number is an age in days, and the cases agree with years of 365 days and months of 30.
    // 2220 less six years of 365 leaves 30, one month; 2200 leaves 10, so the month is dropped;
    // 2155 is five years and 330 days, eleven months. When there are no years, the months are
    // written even if they are 0.
    const std::tuple<Language, int, QString> cases[] = {
        {EN, 2220, "6 years 1 month old"},
        {AR, 395, "1 year 1 month old"},
        {CN, 2220, "6岁1个月"},
        {KR, 2220, "6세 1개월"},
        {RU, 790, "2 года и 2 месяца"},
        {RU, 2155, "5 лет и 11 месяцев"},
        {DE, 395, "1 Jahr und 1 Monat alt"},
        {FR, 760, "2 ans et 1 mois"},
        {BR, 395, "1 ano e 1 mês"},
        {ES, 2220, "6 años y 1 mes"},
        // No month beyond the years.
        {EN, 365, "1 year old"},
        {EN, 2200, "6 years old"},
        {DE, 2200, "6 Jahre alt"},
        {RU, 2200, "6 лет"},
        {CN, 2200, "6岁"},
        {KR, 24455, "67세"},
        // Under a year, and born this month.
        {EN, 40, "1 month old"},
        {EN, 10, "0 months old"},
        {DE, 10, "0 Monate alt"},
        {RU, 160, "5 месяцев"},
        {CN, 70, "2个月"},
        {FR, 10, "0 mois"},
    };
    for (const auto& [language, days, shown] : cases)
        EXPECT_EQ(ageLine(Translator(language), Age{days}), shown)
            << qPrintable(languageCode(language)) << ' ' << days;
}

TEST_F(Onboarding, QuestionsNeedAnAnswerAndStoreItInEnglish)
{
    app.preferences().set(keys::lastChecklistIndex, 1);
    // From 21 January to 7 March are 45 days, shown as 1.5 months. With the last checklist at
    // index 1, the date of the one before it, at 0, is used.
    app.preferences().set(keys::checklistDate(0), "1/21/2026");
    EXPECT_TRUE(open<QuestionScreen>(screenName::improvement).title().contains("(1.5 months ago)"));

    app.services().translator = Translator(Language::DE);
    for (const int answer : {3, 11}) {
        // The screen is fetched anew in each round, because the first answer leads from the
        // question of improvement to that of diagnosis, which is of the same class.
        auto& question = app.screen<QuestionScreen>();
        question.next();
        EXPECT_TRUE(question.refused());
        question.choose(answer);
        question.next();
    }
    EXPECT_EQ(openScreen(app), screenName::home);
    // The app has been in German since before the answers were given, so these English values show
    // that the language of the screen does not reach the store.
    EXPECT_EQ(app.student().get(keys::improvement), "a little bit improved");
    EXPECT_EQ(app.student().get(keys::diagnosis), "Down Syndrome");
}

TEST_F(Onboarding, EachQuestionOfTheRegistrationLeadsBackToTheOneBeforeIt)
{
    struct Case {
        QStringView screen;
        int evaluations;
        QStringView before;
    };
    // With no earlier evaluation to compare, the improvement is never asked, and the way back from
    // the diagnosis must pass over it too.
    const Case cases[] = {
        {screenName::diagnosis, 0, screenName::registration}, // the improvement was passed over
        {screenName::diagnosis, 2, screenName::improvement},
        {screenName::improvement, 2, screenName::registration},
    };
    app.preferences().set(keys::checklistDate(1), "1/21/2026");
    app.showWindow();
    for (const auto& [screen, evaluations, before] : cases) {
        SCOPED_TRACE(screen.toString().toStdString());
        app.preferences().set(keys::lastChecklistIndex, evaluations);
        app.open(screen);
        // An answer is chosen first, to show that going back leaves it unstored.
        app.click("answer1");
        app.click("back");
        EXPECT_EQ(openScreen(app), before);
        EXPECT_FALSE(app.student().has(keys::improvement) || app.student().has(keys::diagnosis));
    }
}

TEST_F(Onboarding, GeneticVariationsHoldNoFieldSeparators)
{
    open<GeneticsScreen>(u"GeneticResults").next({" a,b ", "c;d", "", "", ""});
    // A comma or semicolon within an answer becomes the same " | " that joins the five answers.
    // The empty ones keep their places, which leaves three separators at the end.
    EXPECT_EQ(app.student().get(keys::geneticVariations), "a | b | c | d |  |  | ");
    EXPECT_EQ(openScreen(app), screenName::home) << "there are no other apps to show";
}

TEST_F(Onboarding, OtherAppsRecommendsByTheVerbalScoreOnlyWhatItCanOpen)
{
    deploy(app, "[links]\nspeechStep1=https://example.org/1\nspeechStep2=https://example.org/2\n");
    app.preferences().set(keys::lastChecklistIndex, 0);
    auto& screen = open<OtherAppsScreen>(screenName::otherApps);
    EXPECT_EQ(screen.links().size(), 2);
    // These are the edges of the score: 20 recommends the first step, 15 to 19 the second, and 14
    // nothing. Both links end in their step's number, so the last character tells them apart.
    for (const auto& [score, step] : {std::pair{20, "1"}, {19, "2"}, {15, "2"}, {14, ""}}) {
        app.services().handover.verbalScore = score;
        EXPECT_EQ(screen.recommendation().right(1), step);
    }
}

TEST_F(Onboarding, PermissionScreenQuitsOnlyAfterItsLastWord)
{
    auto& screen = open<PermissionScreen>(u"Permissions");
    // While the permission is refused, quit() must leave the app running, even after five seconds.
    // Once it is granted, the request alone ends the app within three, without another quit().
    app.device.grantsPermissions = false;
    screen.request();
    screen.quit();
    app.wait(5s);
    EXPECT_FALSE(app.device.hasQuit);

    app.device.grantsPermissions = true;
    screen.request();
    app.wait(3s);
    EXPECT_TRUE(app.device.hasQuit);
}

} // namespace
} // namespace oskelund::test
