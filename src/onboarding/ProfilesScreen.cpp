/*
 * Keeps the names as they are typed and writes them when the user picks a student or leaves.
 * select() has to store them first, because it then looks up the stored name to decide whether the
 * slot may be chosen. An unnamed slot is reported through m_unnamed; a named one becomes the
 * current student.
 */
#include "onboarding/ProfilesScreen.h"

#include "platform/Handover.h"
#include "progress/Student.h"

namespace oskelund {
namespace {

// Long enough to see the choice marked.
constexpr Duration pauseBeforeLeaving{300};

} // namespace

ProfilesScreen::ProfilesScreen(Services& services) : OnboardingScreen(services, "ProfilesPage")
{
    // Each slot gets an entry, named or not, so a slot number is also an index into m_names.
    for (int slot = 0; slot < maxStudents; ++slot)
        m_names << services.preferences.get(keys::studentName(slot));
}

int ProfilesScreen::current() const
{
    return student().index();
}

bool ProfilesScreen::storeNames()
{
    return attempt([this] {
        services().preferences.transact([this] {
            for (int slot = 0; slot < maxStudents; ++slot) {
                // A single space counts as an empty field. Other names lose their outer spaces: "
                // Ann " is stored as "Ann".
                if (!m_names[slot].isEmpty() && m_names[slot] != " ")
                    services().preferences.set(keys::studentName(slot), m_names[slot].trimmed());
            }
        });
    });
}

void ProfilesScreen::select(int slot)
{
    if (!storeNames())
        return;
    const bool named = !Student(services().preferences, slot).name().isEmpty();
    m_unnamed = named ? -1 : slot;
    if (named && attempt([&] { services().preferences.set(keys::currentStudent, slot); })) {
        services().handover.startNewDailySession = true;
        timers().after(pauseBeforeLeaving, [this] { goToParentCorner(); });
    }
    emit changed();
}

void ProfilesScreen::leave()
{
    storeNames();
    goToParentCorner();
}

} // namespace oskelund
