/*
 * Lays out the app's texts as its labels do and checks which font Qt chose for each run of glyphs.
 * Both tests first bring up the app and its window, then hand lists of texts to one shared check,
 * which fails on a foreign family or on a character without a glyph.
 */
#include "harness/TestApp.h"
#include "testing/Folders.h"
#include "testing/Texts.h"

#include <QDirIterator>

#include <QGlyphRun>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace oskelund {
namespace {

QStringList everyTextOf(Language language)
{
    QStringList texts = test::longTextsOf(language).values();
    for (const test::TextRow& row : test::rowsOf(language))
        texts << row.english << row.translation;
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

void expectDrawn(const QStringList& texts, bool chinese)
{
    // Fonts keep index 0 for the shape that stands in for a character they lack.
    constexpr quint32 missingGlyph = 0;
    // Matched as a beginning: "Noto Sans CJK JP" passes for other languages, but Chinese must get
    // the SC family, since the regional fonts draw some shared characters differently.
    const QString companion = chinese ? "Noto Sans CJK SC" : "Noto Sans CJK";
    for (const QString& text : texts) {
        for (const QGlyphRun& run : glyphRunsOf(text)) {
            const QString family = run.rawFont().familyName();
            // A failed ASSERT leaves this function only, so it hides the later texts of the same
            // list but not the caller's next list.
            ASSERT_TRUE(family == "Noto Sans" || family.startsWith(companion))
                << family.toStdString() << ": " << text.toStdString();
            ASSERT_FALSE(run.glyphIndexes().contains(missingGlyph)) << text.toStdString();
        }
    }
}

TEST(Fonts, EveryTextIsDrawnInNotoSansWithTheFormsOfItsLanguage)
{
    test::TestApp app;
    app.showWindow();
    for (const Language language : test::textLanguages)
        expectDrawn(everyTextOf(language), language == Language::CN);
    for (const Language language : test::regionalTextLanguages) {
        QStringList texts;
        for (const auto& row : test::rowsOf(language))
            texts << row.translation;
        expectDrawn(texts, false);
    }
}

// The questionnaire's own wording, which is read from the package rather than translated.
TEST(Fonts, EveryQuestionnaireIsDrawnInNotoSans)
{
    test::TestApp app;
    app.showWindow();
    QDirIterator files(test::packageDir() + "/Questionnaire", {"*.txt"});
    int languages = 0;
    for (; files.hasNext(); ++languages) {
        const QString file = files.next();
        QFile questionnaire(file);
        ASSERT_TRUE(questionnaire.open(QIODevice::ReadOnly));
        expectDrawn(QString::fromUtf8(questionnaire.readAll()).split('\n'), file.endsWith("Chinese.txt"));
    }
    // Without this count, a wrong folder would pass with no file read.
    EXPECT_EQ(languages, 10);
}

} // namespace
} // namespace oskelund
