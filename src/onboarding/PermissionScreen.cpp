/*
 * Shows one title with one explanation and replaces both through say() as the user answers. A
 * granted request and a second press on quit both end in quitSoon(), which closes the app after a
 * pause; a refused request keeps the screen open for another try. The texts do not go through
 * translate().
 */
#include "onboarding/PermissionScreen.h"

#include "platform/Device.h"

namespace oskelund {
namespace {

constexpr char storagePermission[] = "android.permission.WRITE_EXTERNAL_STORAGE";
// How long the last message stays up before the app closes.
constexpr Duration readingTime{3000};

} // namespace

PermissionScreen::PermissionScreen(Services& services)
    : OnboardingScreen(services, "PermissionPage"), m_title("May Oskelund use this device's storage?"),
      m_explanation("The app keeps its pictures and voices there.")
{
}

void PermissionScreen::request()
{
    if (!services().device.requestPermission(storagePermission)) {
        say("I was not able to set permissions.",
            "Please try again or go to Device Settings -> Apps -> Oskelund -> Permissions and set all "
            "permissions On. Restart the app after changing permissions.");
        return;
    }
    // The title is in English, and the explanation repeats the request in seven other languages.
    say("Please restart the app to complete installation",
        "- Reinicie la aplicación para completar la instalación. \r\n"
        "- Por favor, reinicie o aplicativo para concluir a instalação. \r\n"
        "- Bitte starte die App neu, um die Installation abzuschließen. \r\n"
        "- Veuillez redémarrer l'application pour terminer l'installation. \r\n"
        "- Riavvia l'app per completare l'installazione. \r\n"
        "- Пожалуйста, перезапустите приложение, чтобы завершить установку. \r\n"
        "-请重新启动应用程序以完成安装.");
    quitSoon();
}

void PermissionScreen::quit()
{
    // exchange() returns the old value while it sets the flag: the first press reads false and
    // explains, the second reads true and goes on to quit. Nothing resets the flag, so a refused
    // request in between does not bring the explanation back.
    if (!std::exchange(m_warned, true)) {
        say("Are you sure you want to quit?",
            "You have not allowed the storage permission. The app data is structured in two files: APK and "
            "OBB. The OBB file is stored on the SD card. Without the OBB file, the app cannot operate. To "
            "access the OBB file, please grant permission to read and write data on the SD card by tapping "
            "the YES button below.");
        return;
    }
    say("To complete intallation:",
        "You can change permissions later in the Device Settings -> Apps -> Oskelund -> Permissions");
    quitSoon();
}

void PermissionScreen::say(const QString& title, const QString& explanation)
{
    m_title = title;
    m_explanation = explanation;
    emit changed();
}

void PermissionScreen::quitSoon()
{
    // Quitting directly would take away the text that say() has just set before anyone could read
    // it.
    timers().after(readingTime, [this] { services().device.quit(); });
}

} // namespace oskelund
