#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QTranslator>

#include <memory>

namespace oskelund {

class GraphicsDriver;
class Pictures;
class Screens;
class Translator;

// One of our buttons or one of Qt's (the switches): what Enter presses when it has the focus.
bool isButton(const QQuickItem* item);

// The window's views and its first page, made before the window itself, while the graphics driver is readied.
class FirstPage {
protected:
    FirstPage(Screens& screens, Pictures& pictures, const Translator& translator, GraphicsDriver* graphics,
              QSize size);
    ~FirstPage();

    std::unique_ptr<QTranslator> m_viewTranslator;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQmlComponent> m_frame;
    QObject* m_root; // the frame and its page, which the window takes over
};

// The app's one window. It shows the open screen's view, which finds the package's pictures under
// "image://package/" and its texts through qsTr().
class Window : private FirstPage, public QQuickView {
public:
    // Made once `graphics`, if given, is ready.
    Window(Screens& screens, Pictures& pictures, const Translator& translator,
           GraphicsDriver* graphics = nullptr);
    ~Window() override;

    // The window's first size on a screen whose free area (without its panels) is this large: the 1024x768
    // that every page is laid out for where it fits, or else all of the free area, as the pages take any
    // window, a wider one or a taller one, at a smaller scale. Upright, no taller than 3:4; lying, no wider
    // than 1024.
    static QSize openingSize(QSize freeArea);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void pressEnter();
    void drawAway(QObject& page);

    Screens& m_screens;
    QPointer<QObject> m_page; // the open screen's page, which the frame's loader made
};

} // namespace oskelund
