#include <QGuiApplication>
#include <QQmlApplicationEngine>

namespace {

// For start-up.
constexpr char emptyWindow[] = R"(
    import QtQuick
    Window {
        width: 1024; height: 768; visible: true
        Rectangle { anchors.fill: parent; color: "ivory" }
        Text { text: "Oskelund" }
    })";

// For a screen at rest: one button swells and sinks as the current step of the path does.
constexpr char breathingButton[] = R"(
    import QtQuick
    Window {
        width: 1024; height: 768; visible: true
        Rectangle { anchors.fill: parent; color: "ivory" }
        Rectangle {
            anchors.centerIn: parent
            width: 180; height: 180; radius: 90
            color: "goldenrod"
            Text { anchors.centerIn: parent; text: "Play"; font.pixelSize: 28 }
            SequentialAnimation on scale {
                loops: Animation.Infinite
                NumberAnimation { to: 1.04; duration: 250; easing.type: Easing.OutSine }
                NumberAnimation { to: 0.96; duration: 500; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1; duration: 250; easing.type: Easing.InSine }
            }
        }
    })";

} // namespace

// The yardsticks, windows of the app's size; with --breathing, that for a screen at rest.
int main(int argc, char* argv[])
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(application.arguments().contains("--breathing") ? breathingButton : emptyWindow);
    return QGuiApplication::exec();
}
