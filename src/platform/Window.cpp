#include "platform/Window.h"

#include "language/Translator.h"
#include "platform/GraphicsDriver.h"
#include "platform/Pictures.h"
#include "platform/Screen.h"
#include "platform/Screens.h"
#include "support/Error.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QMutex>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickTextureFactory>
#include <QQuickWindow>
#include <QScreen>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace oskelund {
namespace {

// A picture that is let go of once the window's texture holds it. Should the window need it again, its scene
// made anew, or anyone ask for its pixels, it is made again from its file.
class ShownPicture final : public QQuickTextureFactory {
public:
    ShownPicture(QImage image, std::function<QImage()> make)
        : m_size(image.size()), m_bytes(int(image.sizeInBytes())), m_image(std::move(image)),
          m_make(std::move(make))
    {
    }

    QSGTexture* createTexture(QQuickWindow* window) const override
    {
        const QMutexLocker lock(&m_mutex);
        QImage image = m_image.isNull() ? m_make() : std::exchange(m_image, {});
        if (image.isNull()) { // its file has gone since: nothing is drawn
            image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
        }
        // A texture of its own, not a place in a shared atlas: the atlas is made whole at its largest size
        // (4 MB) for the first picture put in it, and the home screen's pictures alone would not fill it.
        return window->createTextureFromImage(image);
    }

    QSize textureSize() const override { return m_size; }
    int textureByteCount() const override { return m_bytes; }

    QImage image() const override
    {
        const QMutexLocker lock(&m_mutex);
        return m_image.isNull() ? m_make() : m_image;
    }

private:
    QSize m_size;
    int m_bytes;
    mutable QMutex m_mutex;
    mutable QImage m_image;
    std::function<QImage()> m_make;
};

// Serves "<file>", or "<file>?<rrggbb>" for its shape in one flat colour.
class PackageProvider final : public QQuickImageProvider {
public:
    explicit PackageProvider(Pictures& pictures) : QQuickImageProvider(Texture), m_pictures(pictures) {}

    QQuickTextureFactory* requestTexture(const QString& id, QSize* size, const QSize& requestedSize) override
    {
        QImage image = picture(m_pictures, id, requestedSize, size);
        if (image.isNull())
            return nullptr;
        return new ShownPicture(std::move(image), [&pictures = m_pictures, id, requestedSize] {
            return picture(pictures, id, requestedSize, nullptr);
        });
    }

private:
    static QImage picture(Pictures& pictures, const QString& id, QSize requestedSize, QSize* size)
    {
        QImage image = pictures.shown(id.section('?', 0, 0), requestedSize, size);
        if (const QString tint = id.section('?', 1); !tint.isEmpty() && !image.isNull()) {
            QPainter painter(&image);
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(image.rect(), QColor('#' + tint));
        }
        return image;
    }

    Pictures& m_pictures;
};

// Told by class name, as the app links no 3D library: a page imports it.
bool holdsView3D(const QObject& page)
{
    const QList<QObject*> below = page.findChildren<QObject*>();
    return std::any_of(below.begin(), below.end(),
                       [](const QObject* each) { return each->inherits("QQuick3DViewport"); });
}

// Our texts are keyed by their English alone, whichever view shows them.
class ViewTranslator final : public QTranslator {
public:
    explicit ViewTranslator(const Translator& translator) : m_translator(translator) {}

    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* english, const char*, int) const override
    {
        return m_translator.translate(QString::fromUtf8(english));
    }

private:
    const Translator& m_translator;
};

// The first button within reach that its view has marked `primary`.
QQuickItem* primaryButton(QQuickItem* item)
{
    if (!item->isVisible() || !item->isEnabled())
        return nullptr;
    if (isButton(item) && item->property("primary").toBool())
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* button = primaryButton(child))
            return button;
    }
    return nullptr;
}

constexpr QSize designSize(1024, 768);
constexpr QSize leastSize(640, 480);

// The free area of the screen that the window opens on, without its panels. The offscreen platform, which
// draws for a picture and not for a person, has a screen of a made-up size: there the design's size.
QRect freeArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || QGuiApplication::platformName() == u"offscreen")
        return QRect(QPoint(), designSize);
    return screen->availableGeometry();
}

constexpr char frameView[] = "qrc:/qml/Oskelund/Ui/Frame.qml";

} // namespace

QSize Window::openingSize(QSize freeArea)
{
    if (freeArea.width() >= designSize.width() && freeArea.height() >= designSize.height())
        return designSize;
    if (freeArea.height() > freeArea.width())
        return {freeArea.width(), std::min(freeArea.height(), freeArea.width() * 4 / 3)};
    return {std::min(freeArea.width(), designSize.width()), freeArea.height()};
}

// Told by class name, as our buttons are made in a module above this one.
bool isButton(const QQuickItem* item)
{
    return item && (item->inherits("oskelund::ButtonBase") || item->inherits("QQuickAbstractButton"));
}

// The graphics driver takes a while to ready, and the window needs it from the start: made first, the window
// would wait for it before making its first page. So the page comes first, while another thread readies it.
FirstPage::FirstPage(Screens& screens, Pictures& pictures, const Translator& translator,
                     GraphicsDriver* graphics, QSize size)
    : m_viewTranslator(std::make_unique<ViewTranslator>(translator)), m_engine(std::make_unique<QQmlEngine>())
{
    // The theme's family has no Chinese, and the system's first fallback draws the Japanese forms.
    QFont::insertSubstitution("Noto Sans", "Noto Sans CJK SC");
    QCoreApplication::installTranslator(m_viewTranslator.get());
    m_engine->addImportPath("qrc:/qml");
    m_engine->addImageProvider("package", new PackageProvider(pictures));

    m_frame = std::make_unique<QQmlComponent>(m_engine.get(), QUrl(frameView));
    std::optional<QQmlComponent> page; // kept until the frame has made it, so that it is read once
    if (screens.current())
        page.emplace(m_engine.get(), screens.current()->view());
    if (!m_frame->isReady())
        throw oskelund::Error("The window cannot be shown: " + m_frame->errorString());
    // Made at the window's size, the first page is laid out once; sized afterwards, one side at a time, it
    // would be laid out first at a passing size (10240 x 0), asking for its pictures at that size too.
    m_root = m_frame->createWithInitialProperties(
        {{"screens", QVariant::fromValue(&screens)}, {"width", size.width()}, {"height", size.height()}});
    if (!m_root)
        throw oskelund::Error("The window cannot be shown: " + m_frame->errorString());
    if (graphics)
        graphics->waitUntilReady();
}

FirstPage::~FirstPage() = default;

Window::Window(Screens& screens, Pictures& pictures, const Translator& translator, GraphicsDriver* graphics)
    : FirstPage(screens, pictures, translator, graphics, openingSize(freeArea().size())),
      QQuickView(m_engine.get(), nullptr), m_screens(screens)
{
    setResizeMode(SizeRootObjectToView);
    const QRect free = freeArea();
    const QSize size = openingSize(free.size());
    setMinimumSize(leastSize.boundedTo(size));
    resize(size);
    // Where the design's size does not fit, the window is put within the free area, which it then fills.
    if (size != designSize)
        setPosition(free.topLeft() + QPoint(free.width() - size.width(), free.height() - size.height()) / 2);
    setContent(m_frame->url(), m_frame.get(), m_root);

    // A Loader only schedules the end of its page, whose lists might go on making rows for a model that is
    // gone, so the page ends at once. A page with a 3D view is drawn away first, while the loader still holds
    // it: the render thread may still be drawing its scene, most likely in the view's first frame, which
    // makes its shaders and takes a while.
    connect(&screens, &Screens::aboutToClose, this, [this] {
        if (m_page && holdsView3D(*m_page))
            drawAway(*m_page);
    });
    // What the open screen read ahead and its page did not take up is no longer wanted.
    pictures.prefetch({});
    connect(&screens, &Screens::currentChanged, this, [this, &pictures] {
        pictures.prefetch({});
        if (m_screens.current())
            m_page = rootObject()->findChild<QObject*>("pageLoader")->property("item").value<QObject*>();
        else if (m_page)
            QCoreApplication::sendPostedEvents(m_page, QEvent::DeferredDelete);
    });
    connect(this, &QWindow::activeChanged, &screens, [this] { m_screens.setFocused(isActive()); });
    connect(&screens, &Screens::currentChanged, this,
            [this, &translator, shown = translator.language()]() mutable {
                if (shown != translator.language())
                    engine()->retranslate();
                shown = translator.language();
            });
}

// The page is hidden and one frame drawn at once without it. The render thread takes that frame only once it
// has finished the one under way, and the window waits for it: from then on the page's scene is never drawn
// again, and no frame begins before the window asks for one. The page then ends with the screen's change,
// before that next frame, which frees the drawing of a 3D view drawn inline once the view has left the
// window; after every frame the render thread has each 3D view that still lives, in the window or not, tidy
// its scene through that drawing. A page kept on any longer broke the heap now and then.
void Window::drawAway(QObject& page)
{
    page.setProperty("visible", false);
    if (isExposed())
        grabWindow();
}

Window::~Window()
{
    disconnect(this, nullptr, &m_screens, nullptr);
}

void Window::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
    QQuickView::keyPressEvent(event);
    if (event->isAccepted() || event->isAutoRepeat())
        return;
    if (event->key() == Qt::Key_F11)
        setVisibility(visibility() == FullScreen ? Windowed : FullScreen);
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        pressEnter();
    else
        m_screens.pressKey(Qt::Key(event->key()));
}

void Window::keyReleaseEvent(QKeyEvent* event)
{
    event->ignore();
    QQuickView::keyReleaseEvent(event);
    if (!event->isAccepted() && !event->isAutoRepeat())
        m_screens.releaseKey(Qt::Key(event->key()));
}

// Buttons answer only to the space bar, and only once Tab has reached them.
void Window::pressEnter()
{
    QQuickItem* focused = activeFocusItem();
    if (focused && focused->inherits("QQuickTextInput"))
        focused->nextItemInFocusChain()->forceActiveFocus(Qt::TabFocusReason);
    else if (QQuickItem* button = isButton(focused) ? focused : primaryButton(contentItem()))
        QMetaObject::invokeMethod(button, "clicked");
}

} // namespace oskelund
