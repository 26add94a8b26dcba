/*
 * Turns pointer, space bar and timer events into one pressed state and clicks, and lays out a
 * background and a content item. The pointer and the key each have their own flag, and both go
 * through setDown(), which starts and stops the repeat and reports only changes of the two
 * combined. Only release() and the repeat timer click; every other way of letting go just clears a
 * flag. Whatever alters the size or a padding ends in place(), which runs before the new available
 * size is announced.
 */
#include "ui/ButtonBase.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace oskelund {
namespace {

// Held with `autoRepeat`, a button clicks once at once, then after this pause, then at this interval.
constexpr int repeatPause = 300; // ms
constexpr int repeatInterval = 100;

// Decides whether focus should show: a click, or focus given by code for another reason, does not
// count.
bool fromKeyboard(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

} // namespace

ButtonBase::ButtonBase(QQuickItem* parent) : QQuickItem(parent)
{
    // A QQuickItem accepts no mouse buttons by default and would get no presses.
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(m_focusPolicy & Qt::TabFocus);
}

void ButtonBase::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

void ButtonBase::setFont(const QFont& font)
{
    if (font == m_font)
        return;
    m_font = font;
    emit fontChanged();
}

void ButtonBase::setBackground(QQuickItem* item)
{
    if (item == m_background)
        return;
    // An item that has since been given another parent is left where it is.
    if (m_background && m_background->parentItem() == this)
        m_background->setParentItem(nullptr);
    m_background = item;
    adopt(item, -1); // beneath what the view puts in the button
    emit backgroundChanged();
}

void ButtonBase::setContentItem(QQuickItem* item)
{
    if (item == m_contentItem)
        return;
    if (m_contentItem) {
        // Otherwise the old item's size changes would still be passed on as those of the content.
        disconnect(m_contentItem, nullptr, this, nullptr);
        if (m_contentItem->parentItem() == this)
            m_contentItem->setParentItem(nullptr);
    }
    m_contentItem = item;
    adopt(item, 0);
    if (item) {
        connect(item, &QQuickItem::implicitWidthChanged, this, &ButtonBase::implicitContentSizeChanged);
        connect(item, &QQuickItem::implicitHeightChanged, this, &ButtonBase::implicitContentSizeChanged);
    }
    emit contentItemChanged();
    emit implicitContentSizeChanged();
}

void ButtonBase::adopt(QQuickItem* item, double z)
{
    if (!item)
        return;
    item->setParentItem(this);
    // A z that the view has set itself is kept; only the default of 0 is replaced.
    if (qFuzzyIsNull(item->z()))
        item->setZ(z);
    place();
}

void ButtonBase::setPadding(double padding)
{
    if (padding == m_padding)
        return;
    // Taken before the change, as one value can alter several of the effective paddings that fall
    // back on it.
    const std::array<double, 6> before = paddings();
    m_padding = padding;
    emit paddingChanged();
    paddingsChanged(before);
}

void ButtonBase::setSide(std::optional<double>& side, double padding)
{
    // An unset side differs from every number, so it is stored even if it equals the fallback.
    // From then on it no longer follows the fallback, though no signal is sent now.
    if (side == padding)
        return;
    const std::array<double, 6> before = paddings();
    side = padding;
    paddingsChanged(before);
}

std::array<double, 6> ButtonBase::paddings() const
{
    return {horizontalPadding(), verticalPadding(), leftPadding(),
            rightPadding(),      topPadding(),      bottomPadding()};
}

// Each padding tells of its own change alone, as one may be bound to another.
void ButtonBase::paddingsChanged(const std::array<double, 6>& before)
{
    using Signal = void (ButtonBase::*)();
    // In the same order as paddings(), since the loop below pairs the two by index.
    static constexpr std::array<Signal, 6> changed = {
        &ButtonBase::horizontalPaddingChanged, &ButtonBase::verticalPaddingChanged,
        &ButtonBase::leftPaddingChanged,       &ButtonBase::rightPaddingChanged,
        &ButtonBase::topPaddingChanged,        &ButtonBase::bottomPaddingChanged};
    const std::array<double, 6> after = paddings();
    if (after == before)
        return;
    // Placed before the signals, so that their handlers find the items laid out. If
    // horizontalPadding goes from 8 to 12 while leftPadding is set to 4, only the horizontal and
    // the right padding are announced, then the available size.
    place();
    for (std::size_t side = 0; side < after.size(); ++side) {
        if (after[side] != before[side])
            emit(this->*changed[side])();
    }
    emit availableSizeChanged();
}

double ButtonBase::availableWidth() const
{
    // Padding wider than the button gives 0, not a negative size: 10 wide with 8 on each side
    // leaves 0.
    return std::max(0.0, width() - leftPadding() - rightPadding());
}

double ButtonBase::availableHeight() const
{
    return std::max(0.0, height() - topPadding() - bottomPadding());
}

void ButtonBase::place()
{
    if (m_background) {
        m_background->setPosition({0, 0});
        m_background->setSize(size());
    }
    if (m_contentItem) {
        m_contentItem->setPosition({leftPadding(), topPadding()});
        m_contentItem->setSize({availableWidth(), availableHeight()});
    }
}

void ButtonBase::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move needs nothing, as the items are children and move along.
    if (newGeometry.size() != oldGeometry.size()) {
        place();
        emit availableSizeChanged();
    }
}

void ButtonBase::setFocusPolicy(Qt::FocusPolicy policy)
{
    if (policy == m_focusPolicy)
        return;
    m_focusPolicy = policy;
    setActiveFocusOnTab(policy & Qt::TabFocus);
    emit focusPolicyChanged();
}

void ButtonBase::setAutoRepeat(bool autoRepeat)
{
    if (autoRepeat == m_autoRepeat)
        return;
    m_autoRepeat = autoRepeat;
    // Switching it on during a press starts nothing, as the timer is started only when the button
    // goes down.
    if (!autoRepeat)
        m_repeat.stop();
    emit autoRepeatChanged();
}

void ButtonBase::setDown(bool& which, bool down)
{
    // `which` is m_pointerDown or m_keyDown. If the other one still holds the button, down() stays
    // the same, so nothing is announced and a running repeat goes on undisturbed.
    const bool was = this->down();
    which = down;
    if (this->down() == was)
        return;
    if (this->down() && m_autoRepeat) {
        m_repeated = false;
        m_repeat.start(repeatPause, this);
    } else if (!this->down()) {
        m_repeat.stop();
    }
    emit downChanged();
}

// Let go by the pointer or the key that held it: a click, unless the repeat has clicked already. Emitted
// last, as a click may take the button away.
void ButtonBase::release(bool& which)
{
    // Already cleared if the pointer was moved off or the hold was broken off, so there is no
    // click then.
    if (!which)
        return;
    const bool repeated = m_repeated;
    setDown(which, false);
    // With pointer and space bar both holding, only the last to let go can click.
    if (!repeated && !down())
        emit clicked();
}

void ButtonBase::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_repeat.timerId())
        return QQuickItem::timerEvent(event);
    m_repeated = true;
    // Replaces the first pause with the shorter interval. Held for 550 ms, the button clicks at
    // about 300, 400 and 500 ms, and letting go adds no click.
    m_repeat.start(repeatInterval, this);
    emit clicked();
}

void ButtonBase::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // The mouse reason keeps visualFocus off in focusInEvent().
    if (m_focusPolicy & Qt::ClickFocus)
        forceActiveFocus(Qt::MouseFocusReason);
    setDown(m_pointerDown, true);
}

// Moved off while held, it is no longer down, and let go there it does not click; moved back, it is down
// again.
void ButtonBase::mouseMoveEvent(QMouseEvent* event)
{
    setDown(m_pointerDown, contains(event->position()));
}

void ButtonBase::mouseReleaseEvent(QMouseEvent* event)
{
    release(m_pointerDown);
    event->accept();
}

void ButtonBase::mouseUngrabEvent()
{
    // Something else has taken over the pointer, so no release will come: the press ends without a
    // click.
    setDown(m_pointerDown, false);
}

void ButtonBase::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Space)
        return QQuickItem::keyPressEvent(event);
    // The key's own repeats are accepted but ignored, here and on release, so that one long hold
    // stays one press.
    if (!event->isAutoRepeat())
        setDown(m_keyDown, true);
    event->accept();
}

void ButtonBase::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Space)
        return QQuickItem::keyReleaseEvent(event);
    if (!event->isAutoRepeat())
        release(m_keyDown);
    event->accept();
}

void ButtonBase::focusInEvent(QFocusEvent* event)
{
    QQuickItem::focusInEvent(event);
    const bool visual = fromKeyboard(event->reason());
    if (visual != m_visualFocus) {
        m_visualFocus = visual;
        emit visualFocusChanged();
    }
}

void ButtonBase::focusOutEvent(QFocusEvent* event)
{
    QQuickItem::focusOutEvent(event);
    // The release of the key will go to whichever item has the focus next, so the hold is dropped
    // here, without a click. A pointer's hold does not depend on focus and stays.
    setDown(m_keyDown, false);
    if (m_visualFocus) {
        m_visualFocus = false;
        emit visualFocusChanged();
    }
}

// Taken away or disabled while held, it lets go without a click.
void ButtonBase::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // For both changes boolValue is the new state, so false means disabled or hidden.
    if ((change == ItemEnabledHasChanged || change == ItemVisibleHasChanged) && !value.boolValue) {
        setDown(m_pointerDown, false);
        setDown(m_keyDown, false);
    }
}

} // namespace oskelund
