/*
 * Checks how the questionnaire is put together from the wording that comes with the app and a
 * separate file for the instrument's own. Each test decides what that file holds: made-up wording
 * in every language, wording with a single fault, or no file at all. A fault must end in an Error
 * that names the file and the line, whereas a missing file gives a Wording that is merely
 * incomplete.
 */
#include "evaluation/Wording.h"

#include "evaluation/EvaluationTesting.h"
#include "support/Error.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

class WordingFile : public testing::Test {
protected:
    // The error that reading this wording gives, or nothing.
    QString errorOf(const QByteArray& wording)
    {
        // The file is replaced on each call, so no case sees the wording of the one before.
        writeFileAtomically(file, wording);
        try {
            Wording::read(packageDir(), file);
        } catch (const Error& error) {
            return error.message();
        }
        return {};
    }

    // The folder must be declared before the file, whose initializer asks it for the path.
    QTemporaryDir folder;
    QString file = folder.filePath("wording.txt");
};

TEST_F(WordingFile, EveryLanguageIsWholeWithTheAppsOwnWording)
{
    writeFileAtomically(file, madeUpInEveryLanguage());
    const Wording wording = Wording::read(packageDir(), file);
    for (const QString& language : Wording::languages()) {
        SCOPED_TRACE(language.toStdString());
        ASSERT_TRUE(wording.has(language));
        const Questionnaire& tables = wording.of(language);
        // The made-up file covers sections 0 to 3 and questions 0 to 76; the rest must come from
        // the package, in each language.
        for (int section = 0; section < checklistSections; ++section) {
            EXPECT_FALSE(tables.titles[section].isEmpty());
            EXPECT_EQ(tables.labels[section].size(), sections[section].answers);
            EXPECT_FALSE(tables.labels[section].contains(""));
        }
        for (int question = 0; question < checklistQuestions; ++question)
            EXPECT_TRUE(
                tables.questions[question].startsWith(QString::number(numberInSection(question)) + ". "));
        EXPECT_EQ(tables.questions[107].section(". ", 0, 0), "11");
    }
    const Questionnaire& english = wording.of("English");
    // Sections 5 and 6 are one to the reader: they share a title, and question 107 goes on as
    // number 11.
    EXPECT_EQ(english.titles[5], english.titles[6]);
    EXPECT_EQ(english.labels[0].last(), "Very true");
    EXPECT_EQ(english.labels[4].last(), "Very True");
    EXPECT_EQ(english.questions[77], "1. Understands simple stories that are read aloud");
    EXPECT_EQ(english.questions[108],
              "1. Gluten-free diet? (gluten is a protein found in many grains; this diet "
              "eliminates such grains)");
    EXPECT_EQ(english.questions[124], "1. Multivitamins?");
    // A language without wording gets the English tables themselves, not a copy, hence the
    // comparison of addresses.
    EXPECT_EQ(&wording.of("Swedish "), &english);
}

TEST_F(WordingFile, AFaultIsNamedWithItsLine)
{
    const QByteArray good = readFile(madeUpWording());
    const auto replaced = [&](const char* before, const char* after) {
        // Works on a copy, so each case has one fault only. If the text to replace were not found,
        // the wording would stay good, give no error and fail the check for the file name below.
        return QByteArray(good).replace(before, after);
    };
    // The line numbers and the size depend on the made-up file: its 8030 bytes and 1048576 line
    // breaks make the 1056606 of the last case. Whoever edits that file must adapt them.
    const std::pair<QByteArray, const char*> cases[] = {
        {replaced("12 = Made-up question 12", "12 Made-up question 12"),
         "line 16: a line must read \"key = text\"."},
        {replaced("12 = Made-up question 12", "12 = "), "line 16: the text is missing."},
        {replaced("13 = Made-up question 13", "12 = Made-up question 13"),
         "line 17: \"12\" was given before, on line 16."},
        {replaced("13 = Made-up question 13", "77 = Made-up question 77"),
         "line 17: \"77\" does not belong here in English."},
        {replaced("title 0 = Erfundener Teil 1\n", ""), "line 82: German lacks \"title 0\"."},
        {replaced("labels 3 = Erfunden A | Erfunden B | Erfunden C | Erfunden D",
                  "labels 3 = Erfunden A | Erfunden B"),
         "line 92: section 3 offers 4 answers, not 2."},
        {replaced("[Russian]", "[Klingon]"),
         "line 171: \"Klingon\" is not one of the questionnaire's languages."},
        {replaced("[Russian]", "[German]"), "line 171: German was given before."},
        {"# Nothing but\n0 = a question\n", "line 2: a language such as [English] must come first."},
        {good.mid(good.indexOf("[German]")), "line 1: the questionnaire needs its English wording"},
        {replaced("12 = Made-up question 12", (QByteArray("12 = ") + QByteArray(4001, 'x')).constData()),
         "line 16: a line may hold up to 4000 characters."},
        {good + QByteArray(1 << 20, '\n'), "line 1: the file holds 1056606 bytes, more than the 1048576"},
    };
    for (const auto& [wording, fault] : cases) {
        const QString error = errorOf(wording);
        EXPECT_TRUE(error.startsWith(file)) << error.toStdString();
        EXPECT_TRUE(error.contains(fault)) << error.toStdString();
    }
    // Unchanged, the wording gives no error, so the faults above come from the replacements.
    EXPECT_EQ(errorOf(good), "");

    // The limit counts characters, though one beyond the first plane takes two units of a string.
    const auto question = [&](int faces) {
        // "12 = " takes 5 characters, so 3995 faces reach 4000 exactly and 3996 exceed it. Counted
        // in units of a string, 3995 faces would already make 7995.
        const QString text = "12 = " + QString::fromUtf8("\U0001F600").repeated(faces);
        return replaced("12 = Made-up question 12", text.toUtf8().constData());
    };
    EXPECT_EQ(errorOf(question(3995)), "");
    EXPECT_TRUE(errorOf(question(3996)).contains("line 16: a line may hold up to 4000 characters."));
}

TEST_F(WordingFile, WithoutItTheQuestionnaireIsIncompleteAndSaysWhatIsMissing)
{
    // No test step has written the file here. Reading must still succeed, and only asking for a
    // language throws.
    const Wording wording = Wording::read(packageDir(), file);
    EXPECT_FALSE(wording.isComplete());
    EXPECT_EQ(wording.missing(), file);
    EXPECT_THROW(wording.of("English"), Error);
}

} // namespace
} // namespace oskelund::test
