/*
 * Checks how a message with a few simple tags becomes markup for display, with unknown tags and
 * special characters shown as text.
 */
#include "language/RichText.h"
#include "testing/Printing.h"

#include <gtest/gtest.h>

namespace oskelund {
namespace {

TEST(RichText, ConvertsTagsAndShowsEverythingElseAsWritten)
{
    // A space stays plain after a visible character but becomes &nbsp; at the start, after a break
    // or after another space, even with a tag between.
    const std::pair<QString, QString> cases[] = {
        {"<b>Dear</b> <i>all</i>", "<b>Dear</b> <i>all</i>"},
        {"<color=green>up</color><color=#a85400>", "<font color=\"green\">up</font><font color=\"#a85400\">"},
        {"Tools & symbols: >, =, <", "Tools &amp; symbols: &gt;, =, &lt;"},
        {"<img src=x>", "&lt;img src=x&gt;"},
        {"one\r\n\r\n two\nthree", "one<br><br>&nbsp;two<br>three"},
        {" a   b <i> c</i>", "&nbsp;a &nbsp;&nbsp;b <i>&nbsp;c</i>"},
        {"<b>" + escapeTyped("</b>Al &amp; <i>Jo") + "</b>", "<b>&lt;/b&gt;Al &amp;amp; &lt;i&gt;Jo</b>"},
    };
    for (const auto& [message, markup] : cases)
        EXPECT_EQ(richText(message), markup);
}

} // namespace
} // namespace oskelund
