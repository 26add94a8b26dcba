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
    const int score = evaluated ? services().handover.verbalScore : 0;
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

QVariantList OtherAppsScreen::links() const
{
    QVariantList links;
    const auto offer = [&](const QString& key, const QString& caption) {
        if (services().deployment.has(key))
            links << QVariantMap{{"key", key}, {"caption", caption}};
    };
    for (int step = 1; step <= speechSteps; ++step)
        offer(stepLink(step), stepName(step));
    offer("links/socialSkillsApp", translate("Social skills"));
    offer("links/readingApp", translate("Reading"));
    offer("links/science", translate("Learn more about the science behind the puzzles"));
    offer("links/socialNetwork", translate("Follow us"));
    offer("links/videoChannel", translate("Video channel"));
    offer("links/book", translate("Book"));
    for (const QString partner : {"links/partner1", "links/partner2"})
        offer(partner, QUrl(services().deployment.value(partner)).host());
    return links;
}

} // namespace oskelund
