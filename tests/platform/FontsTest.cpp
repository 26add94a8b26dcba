#include "harness/TestApp.h"
#include "testing/Texts.h"

#include <QGlyphRun>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace oskelund {
namespace {

QStringList everyTextOf(Language language)
{
    QStringList texts = test::longTextsOf(language).values();
    for (const auto& [english, translation] : test::rowsOf(language))
        texts << english << translation;
    return texts;
}

// As a label draws them: in the theme's family, with whatever Qt falls back on.
QList<QGlyphRun> glyphRunsOf(const QString& text)
{
    QTextLayout layout(text.simplified(), QFont("Noto Sans"));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

TEST(Fonts, EveryTextIsDrawnInNotoSansWithTheFormsOfItsLanguage)
{
    constexpr quint32 missingGlyph = 0;
    test::TestApp app;
    app.showWindow();
    for (const Language language : test::textLanguages) {
        const QString companion = language == Language::CN ? "Noto Sans CJK SC" : "Noto Sans CJK";
        for (const QString& text : everyTextOf(language)) {
            for (const QGlyphRun& run : glyphRunsOf(text)) {
                const QString family = run.rawFont().familyName();
                ASSERT_TRUE(family == "Noto Sans" || family.startsWith(companion))
                    << family.toStdString() << ": " << text.toStdString();
                ASSERT_FALSE(run.glyphIndexes().contains(missingGlyph)) << text.toStdString();
            }
        }
    }
}

} // namespace
} // namespace oskelund
