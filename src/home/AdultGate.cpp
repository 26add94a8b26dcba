/*
 * Asks a multiplication and runs the chosen action once it is answered. open() stores the action
 * and draws the factors, type() collects digits until the product matches or two digits are in,
 * and pass() then carries out the action. A wrong answer stays visible for a while before the gate
 * closes itself.
 */
#include "home/AdultGate.h"

#include "platform/Deployment.h"
#include "platform/Device.h"
#include "platform/Navigator.h"
#include "progress/Keys.h"
#include "storage/PlayerHash.h"
#include "support/Mail.h"
#include "support/Random.h"

namespace oskelund {
namespace {

using Factors = std::pair<int, int>;

constexpr Duration wrongAnswerShown{1000};

Factors easyFactors(Random& random)
{
    // The first factor, and two second ones to choose from.
    constexpr std::array<std::array<int, 3>, 10> questions = {{
        {3, 5, 4},
        {4, 4, 4},
        {5, 3, 5},
        {3, 5, 4},
        {4, 4, 3},
        {5, 3, 5},
        {3, 4, 5},
        {4, 3, 4},
        {5, 5, 3},
        {3, 5, 4},
    }};
    const auto question = random.pick(questions);
    return {question[0], question[random.between(1, 2)]};
}

Factors harderFactors(Random& random)
{
    const int first = random.pick(std::array{6, 7, 2, 3, 4, 5, 6, 7, 8, 9});
    // The repeated numbers make 6 and 7 come up more often. The smallest product is 2 x 6 = 12 and
    // the largest 9 x 9 = 81, so an answer has two digits, as incorrect() assumes.
    const int second = random.pick(std::array{6, 7, 8, 9, 6, 7, 6, 7, 8, 9});
    // Five times an even number would end in a nought.
    return {first, first == 5 && second % 2 == 0 ? second - 3 : second};
}

} // namespace

void AdultGate::open(Action action)
{
    // Cancels the closing timer of an earlier wrong answer, which would otherwise shut the new
    // question, and clears the old input.
    close();
    Services& services = m_screen.services();
    const bool easy = services.preferences.get(keys::calculatorOptions) == 0;
    m_factors = easy ? easyFactors(services.random) : harderFactors(services.random);
    m_action = action;
    m_open = true;
    emit changed();
}

void AdultGate::close()
{
    m_screen.timers().cancel(m_closing);
    m_input.clear();
    m_open = false;
    emit changed();
}

void AdultGate::type(int digit)
{
    // After a wrong answer incorrect() stays true until the gate closes, so further digits are
    // ignored meanwhile.
    if (!m_open || incorrect() || digit < 1 || digit > 9)
        return;
    m_input += QString::number(digit);
    // Must come before the check of incorrect(), which looks at the length alone and would reject
    // the right answer too. For 3 x 5, "1" changes nothing yet and "15" passes.
    if (m_input.toInt() == m_factors.first * m_factors.second) {
        close();
        pass();
        return;
    }
    if (incorrect())
        m_closing = m_screen.timers().after(wrongAnswerShown, [this] { close(); });
    emit changed();
}

QString AdultGate::question() const
{
    return QStringLiteral("%1 x %2 = ").arg(m_factors.first).arg(m_factors.second);
}

void AdultGate::pass()
{
    Navigator& navigator = m_screen.services().navigator;
    switch (m_action) {
    case Action::ParentCorner: return navigator.open(screenName::parentCorner);
    case Action::SupportMail: return writeToSupport();
    case Action::Information: return m_screen.openLink("links/information");
    case Action::Evaluation: return navigator.open(screenName::evaluationLanguage);
    case Action::Tour: return navigator.open(screenName::parentTour);
    case Action::Terms: return m_screen.openLink("links/terms");
    case Action::NewsLink: return m_screen.openLink(m_newsLink);
    case Action::OtherApps: return navigator.open(screenName::otherApps);
    }
}

void AdultGate::writeToSupport()
{
    const Services& services = m_screen.services();
    const QString address = services.deployment.supportMail();
    const QString reference = "KIVO_version" + services.version + "___" + services.playerHash.playerGuid();
    // Without a support address in the deployment nothing opens.
    if (!address.isEmpty())
        services.device.openLink(mailtoLink({.to = address, .subject = reference, .body = reference}));
}

} // namespace oskelund
