/*
 * Shows the links that the deployment holds and suggests a step of speech exercises by the verbal
 * score. start() goes home at once if links() comes up empty. A link is known by its key
 * throughout: links() filters by it, caption() finds its text and follow() opens it.
 */
#include "onboarding/OtherAppsScreen.h"

#include "platform/Deployment.h"
#include "platform/Handover.h"
#include "progress/Student.h"

namespace oskelund {
namespace {

constexpr int speechSteps = 6;

QString stepLink(int step)
{
    return "links/speechStep" + QString::number(step);
}

} // namespace

void OtherAppsScreen::start()
{
    if (links().isEmpty())
        goHome();
}

QString OtherAppsScreen::stepName(int step) const
{
    return translate("Speech exercises, step") + ' ' + QString::number(step);
}

QString OtherAppsScreen::recommendation() const
{
    const bool evaluated = services().preferences.get(keys::lastChecklistIndex) >= 0;
    // Without an evaluation the handover's score is not read; 0 takes its place and leads to step
    // 3.
    const int score = evaluated ? services().handover.verbalScore : 0;
    // The higher the score, the lower the step: 20 and more give step 1, 15 to 19 give step 2, and
    // 14 or less gives step 3.
    const int step = score > 19 ? 1 : score > 14 ? 2 : 3;
    if (!services().deployment.has(stepLink(step)))
        return {};
    if (!evaluated)
        return translate("Based on your performance, we suggest starting with:") + ' ' + stepName(step);
    return translate(
               "We recommend speech exercises in addition to the comprehension exercises of this app.") +
           '\n' + translate("Based on the evaluation score, we suggest starting with:") + ' ' +
           stepName(step);
}

QString OtherAppsScreen::caption(const QString& key) const
{
    for (int step = 1; step <= speechSteps; ++step) {
        if (key == stepLink(step))
            return stepName(step);
    }
    // Partners are named by their host.
    if (key.startsWith("links/partner"))
        return QUrl(services().deployment.value(key)).host();
    // Built once, on the first call. The texts stay in English here and are translated on return,
    // so they follow a change of language. A key that is neither a speech step nor a partner needs
    // an entry, since value() yields a null pointer for one it does not find.
    static const QHash<QString, const char*> captions = {
        {"links/socialSkillsApp", "Social skills"},
        {"links/readingApp", "Reading"},
        {"links/science", "Learn more about the science behind the puzzles"},
        {"links/socialNetwork", "Follow us"},
        {"links/videoChannel", "Video channel"},
        {"links/book", "Book"},
    };
    return translate(captions.value(key));
}

QVariantList OtherAppsScreen::links() const
{
    QVariantList links;
    for (const QString& key : otherAppsLinks) {
        if (services().deployment.has(key))
            links << QVariantMap{{"key", key}, {"caption", caption(key)}};
    }
    return links;
}

} // namespace oskelund
