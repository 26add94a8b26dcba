#pragma once

#include <QPointer>
#include <QQuickView>
#include <QTranslator>

namespace oskelund {

class Pictures;
class Screens;
class Translator;

// The app's one window. It shows the open screen's view, which finds the package's pictures under
// "image://package/" and its texts through qsTr().
class Window : public QQuickView {
public:
    Window(Screens& screens, Pictures& pictures, const Translator& translator);
    ~Window() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void pressEnter();
    void drawAway(QObject& page);

    Screens& m_screens;
    QPointer<QObject> m_page; // the open screen's page, which the frame's loader made
    std::unique_ptr<QTranslator> m_viewTranslator;
};

} // namespace oskelund
