#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char* argv[])
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        Window {
            width: 1024; height: 768; visible: true
            Rectangle { anchors.fill: parent; color: "ivory" }
            Text { text: "Oskelund" }
        })");
    return QGuiApplication::exec();
}
