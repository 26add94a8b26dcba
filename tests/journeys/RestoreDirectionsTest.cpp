// The restore screen tells a family where the old device shows the address of its backup, and where a backup
// can be restored later. A caregiver follows such a way by the words on the screens, so each step must be a
// caption that the screen before it shows, in every language with screen texts of its own.

#include "harness/Setup.h"
#include "language/Translator.h"
#include "restore/RestoreDataFromEmail.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

const QByteArray cloud = "[cloud]\n"
                         "identityPool=us-east-1:00000000-0000-4000-8000-000000000000\n"
                         "databaseRegion=us-east-1\n"
                         "identityEndpoint=http://127.0.0.1:9/\n"
                         "databaseEndpoint=http://127.0.0.1:9/\n";

// A visible item that reads `caption`, or `caption` within the language's exclamation marks as the tour's
// start button does, other than the tab that is open.
const QQuickItem* showing(const QQuickItem* item, const QString& caption)
{
    if (!item->isVisible() || item->property("current").toBool())
        return nullptr;
    const QString text = item->property("text").toString();
    const QRegularExpression exclaimed("^\\x{a1}?" + QRegularExpression::escape(caption) +
                                       "[\\x{a0}\\x{202f}]?[!\\x{ff01}]$");
    if (text == caption || text.contains(exclaimed))
        return item;
    for (const QQuickItem* child : item->childItems()) {
        if (const QQuickItem* found = showing(child, caption))
            return found;
    }
    return nullptr;
}

class RestoreDirections : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        deploy(app, cloud);
        app.preferences().set(keys::appLanguage, QString(GetParam()));
        app.preferences().set(keys::registrationEmail, address);
        skipFirstStart(app);
        app.restart();
        window = &app.showWindow();
        app.open(screenName::restoreFromEmail);
    }

    QString translate(const QString& english) { return app.services().translator.translate(english); }

    // Follows the way that comes after `lead` in `text`, from the parents' area up to its last step, which
    // must be showing there.
    void follow(const QString& text, const QString& lead)
    {
        ASSERT_TRUE(text.startsWith(lead)) << text.toStdString();
        QStringList way = text.mid(lead.size()).split('>');
        for (QString& step : way)
            step = step.trimmed();
        ASSERT_GE(way.size(), 2) << text.toStdString();
        enterParentsArea(way.takeFirst());
        const QString last = way.takeLast();
        for (const QString& step : way)
            press(step);
        expectShowing(last);
    }

    // A tab that opens on a start button of its own name, as the tour's does, is pressed with that button.
    void press(const QString& caption)
    {
        for (bool first = true;; first = false) {
            window->grabWindow();
            const QQuickItem* target = showing(window->contentItem(), caption);
            if (!first && !target)
                return;
            ASSERT_TRUE(target) << "no step reads " << caption.toStdString();
            const bool tab = target->property("text").toString() == caption;
            QTest::mouseClick(window, Qt::LeftButton, {},
                              target->mapToScene(target->boundingRect().center()).toPoint());
            app.wait({});
            if (!tab || openScreen(app) != screenName::parentCorner)
                return;
        }
    }

    void expectShowing(const QString& caption)
    {
        window->grabWindow();
        EXPECT_TRUE(showing(window->contentItem(), caption)) << "nothing reads " << caption.toStdString();
    }

    // The parents' area as the way enters it, by its name on its title bar, on a tab that the way does not
    // name.
    void enterParentsArea(const QString& name)
    {
        app.preferences().set(keys::parentCornerTab, 0);
        app.open(screenName::parentCorner);
        app.click("closeTips");
        expectShowing(name);
    }

    const QString address = "family@example.org";
    TestApp app;
    QQuickWindow* window = nullptr;
};

TEST_P(RestoreDirections, AMistypedAddressIsSentToTheRegistrationFormOfTheOldDevice)
{
    auto& screen = app.screen<RestoreDataFromEmail>();
    screen.email = "family";
    screen.restoreData();
    follow(screen.subtitle(), translate("from your old device:"));
    EXPECT_EQ(openScreen(app), screenName::registration);
    expectShowing(address);
}

TEST_P(RestoreDirections, TheWayToRestoreLaterEndsAtTheDownloadButton)
{
    window->grabWindow();
    const QString lead = translate("You can also restore data later:");
    const QQuickItem* note = nullptr;
    for (const QQuickItem* item : window->contentItem()->findChildren<QQuickItem*>()) {
        if (item->isVisible() && item->property("text").toString().startsWith(lead))
            note = item;
    }
    ASSERT_TRUE(note);
    follow(note->property("text").toString(), lead);
}

INSTANTIATE_TEST_SUITE_P(Languages, RestoreDirections, testing::Values("EN", "ES", "BR", "DE", "CN"));

} // namespace
} // namespace oskelund::test
