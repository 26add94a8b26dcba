/*
 * Holds one content at a time and tells the view through a single signal to read it again; a press
 * comes back as a button's name and runs that button's action.
 */
#include "home/Panel.h"

#include "language/RichText.h"

namespace oskelund {

void Panel::show(Content content, bool besidePlayTime)
{
    m_content = std::move(content);
    m_besidePlayTime = besidePlayTime;
    m_open = true;
    emit changed();
}

void Panel::hide()
{
    // The content stays readable while closed, which is why `press` checks the flag as well as the
    // name.
    m_open = false;
    emit changed();
}

QString Panel::markup() const
{
    return richText(m_content.body);
}

QVariantList Panel::buttons() const
{
    QVariantList buttons;
    for (const Button& button : m_content.buttons)
        buttons << QVariantMap{{"name", button.name}, {"caption", button.caption}, {"glyph", button.glyph}};
    return buttons;
}

void Panel::press(const QString& name)
{
    const auto button = std::ranges::find(m_content.buttons, name, &Button::name);
    // A copy, since the action may replace the content that holds it.
    if (m_open && button != m_content.buttons.end())
        m_screen.attempt(std::function(button->action));
}

} // namespace oskelund
