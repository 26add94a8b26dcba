#pragma once

#include <QBasicTimer>
#include <QFont>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>

namespace oskelund {

// What every button of ours is made from: it is pressed by a pointer or the space bar, and clicked when let
// go over it. A view gives it a `background`, which fills it, and a `contentItem`, which fills it less the
// padding. The window presses the focused or primary one for Enter.
//
// A button of Qt's own Quick controls would do as much, but with their whole library loaded and a heavier
// object per button, on a screen that is made of buttons.
class ButtonBase : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QQuickItem* background READ background WRITE setBackground NOTIFY backgroundChanged)
    Q_PROPERTY(QQuickItem* contentItem READ contentItem WRITE setContentItem NOTIFY contentItemChanged)
    // Each side's padding is its own if set, else the direction's, else `padding`.
    Q_PROPERTY(double padding READ padding WRITE setPadding NOTIFY paddingChanged)
    Q_PROPERTY(double horizontalPadding READ horizontalPadding WRITE setHorizontalPadding NOTIFY
                   horizontalPaddingChanged)
    Q_PROPERTY(
        double verticalPadding READ verticalPadding WRITE setVerticalPadding NOTIFY verticalPaddingChanged)
    Q_PROPERTY(double leftPadding READ leftPadding WRITE setLeftPadding NOTIFY leftPaddingChanged)
    Q_PROPERTY(double rightPadding READ rightPadding WRITE setRightPadding NOTIFY rightPaddingChanged)
    Q_PROPERTY(double topPadding READ topPadding WRITE setTopPadding NOTIFY topPaddingChanged)
    Q_PROPERTY(double bottomPadding READ bottomPadding WRITE setBottomPadding NOTIFY bottomPaddingChanged)
    Q_PROPERTY(double availableWidth READ availableWidth NOTIFY availableSizeChanged)
    Q_PROPERTY(double availableHeight READ availableHeight NOTIFY availableSizeChanged)
    Q_PROPERTY(double implicitContentWidth READ implicitContentWidth NOTIFY implicitContentSizeChanged)
    Q_PROPERTY(double implicitContentHeight READ implicitContentHeight NOTIFY implicitContentSizeChanged)
    // Held down by a pointer over it or by the space bar.
    Q_PROPERTY(bool down READ down NOTIFY downChanged)
    // Focused from the keyboard, so that the focus should show.
    Q_PROPERTY(bool visualFocus READ visualFocus NOTIFY visualFocusChanged)
    Q_PROPERTY(Qt::FocusPolicy focusPolicy READ focusPolicy WRITE setFocusPolicy NOTIFY focusPolicyChanged)
    // Clicked again and again while held, after a pause.
    Q_PROPERTY(bool autoRepeat READ autoRepeat WRITE setAutoRepeat NOTIFY autoRepeatChanged)

public:
    explicit ButtonBase(QQuickItem* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    QFont font() const { return m_font; }
    void setFont(const QFont& font);
    QQuickItem* background() const { return m_background; }
    void setBackground(QQuickItem* item);
    QQuickItem* contentItem() const { return m_contentItem; }
    void setContentItem(QQuickItem* item);

    double padding() const { return m_padding; }
    void setPadding(double padding);
    double horizontalPadding() const { return m_horizontalPadding.value_or(m_padding); }
    void setHorizontalPadding(double padding) { setSide(m_horizontalPadding, padding); }
    double verticalPadding() const { return m_verticalPadding.value_or(m_padding); }
    void setVerticalPadding(double padding) { setSide(m_verticalPadding, padding); }
    double leftPadding() const { return m_leftPadding.value_or(horizontalPadding()); }
    void setLeftPadding(double padding) { setSide(m_leftPadding, padding); }
    double rightPadding() const { return m_rightPadding.value_or(horizontalPadding()); }
    void setRightPadding(double padding) { setSide(m_rightPadding, padding); }
    double topPadding() const { return m_topPadding.value_or(verticalPadding()); }
    void setTopPadding(double padding) { setSide(m_topPadding, padding); }
    double bottomPadding() const { return m_bottomPadding.value_or(verticalPadding()); }
    void setBottomPadding(double padding) { setSide(m_bottomPadding, padding); }
    double availableWidth() const;
    double availableHeight() const;
    double implicitContentWidth() const { return m_contentItem ? m_contentItem->implicitWidth() : 0; }
    double implicitContentHeight() const { return m_contentItem ? m_contentItem->implicitHeight() : 0; }

    bool down() const { return m_pointerDown || m_keyDown; }
    bool visualFocus() const { return m_visualFocus; }
    Qt::FocusPolicy focusPolicy() const { return m_focusPolicy; }
    void setFocusPolicy(Qt::FocusPolicy policy);
    bool autoRepeat() const { return m_autoRepeat; }
    void setAutoRepeat(bool autoRepeat);

signals:
    void clicked();
    void textChanged();
    void fontChanged();
    void backgroundChanged();
    void contentItemChanged();
    void paddingChanged();
    void horizontalPaddingChanged();
    void verticalPaddingChanged();
    void leftPaddingChanged();
    void rightPaddingChanged();
    void topPaddingChanged();
    void bottomPaddingChanged();
    void availableSizeChanged();
    void implicitContentSizeChanged();
    void downChanged();
    void visualFocusChanged();
    void focusPolicyChanged();
    void autoRepeatChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void setSide(std::optional<double>& side, double padding);
    std::array<double, 6> paddings() const;
    void paddingsChanged(const std::array<double, 6>& before);
    void place();
    void adopt(QQuickItem* item, double z);
    void setDown(bool& which, bool down);
    void release(bool& which);

    QString m_text;
    QFont m_font;
    QPointer<QQuickItem> m_background;
    QPointer<QQuickItem> m_contentItem;
    double m_padding = 0;
    std::optional<double> m_horizontalPadding, m_verticalPadding;
    std::optional<double> m_leftPadding, m_rightPadding, m_topPadding, m_bottomPadding;
    bool m_pointerDown = false;
    bool m_keyDown = false;
    bool m_visualFocus = false;
    Qt::FocusPolicy m_focusPolicy = Qt::StrongFocus;
    bool m_autoRepeat = false;
    QBasicTimer m_repeat;
    bool m_repeated = false; // clicked by the repeat since it was pressed
};

} // namespace oskelund
