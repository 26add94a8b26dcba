#include "playtime/VideoScreen.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

namespace {

// A warning from our code or from a view means that something went wrong, even if the test did not notice.
void failOnWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool ours = qstrcmp(context.category, "oskelund") == 0 || message.contains(".qml:");
    if (ours && type != QtDebugMsg && type != QtInfoMsg)
        ADD_FAILURE() << "Logged: " << message.toStdString();
}

} // namespace

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    oskelund::chooseVideoBackend();
    const QGuiApplication application(argc, argv);
    qInstallMessageHandler(failOnWarning);
    return RUN_ALL_TESTS();
}
