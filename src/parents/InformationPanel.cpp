/*
 * Holds one text and an open flag, and derives markup and a size class from the text when read.
 */
#include "parents/InformationPanel.h"

#include "language/RichText.h"

namespace oskelund {

void InformationPanel::show(const QString& text)
{
    m_text = text;
    m_open = true;
    emit changed();
}

void InformationPanel::close()
{
    m_open = false;
    emit changed();
}

QString InformationPanel::markup() const
{
    return richText(m_text);
}

InformationPanel::Size InformationPanel::size() const
{
    // Tags count as characters too: 39 is Short, 40 to 99 Medium, 100 and more Long.
    if (m_text.size() < 40)
        return Short;
    return m_text.size() < 100 ? Medium : Long;
}

} // namespace oskelund
