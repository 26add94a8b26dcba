#pragma once

#include "evaluation/Wording.h"
#include "harness/Setup.h"
#include "storage/Files.h"
#include "testing/Folders.h"

// Made-up wording in the place of the instrument's, which tests must never need.
namespace oskelund::test {

inline QString madeUpWording()
{
    return sourceDir() + "/tests/evaluation/made-up-wording.txt";
}

// Made-up wording of the instrument in every language that the questionnaire has.
inline QByteArray madeUpInEveryLanguage()
{
    QString text = QString::fromUtf8(readFile(madeUpWording())).section("[German]", 0, 0);
    for (const QString& language : Wording::languages()) {
        if (language == "English")
            continue;
        text += '[' + language + "]\nheading = Made-up heading\ninstruction = Made-up instruction\n";
        for (int section = 0; section < 4; ++section) {
            text += QStringLiteral("title %1 = Made-up part %1\n").arg(section);
            text += QStringLiteral("labels %1 = A | B | C%2\n").arg(section).arg(section == 3 ? " | D" : "");
        }
        for (int question = 0; question < 77; ++question)
            text += QStringLiteral("%1 = Made-up %2 question %1\n").arg(question).arg(language);
    }
    return text.toUtf8();
}

// Where the app looks for the instrument's wording unless told otherwise.
inline void installWording(TestApp& app, const QByteArray& wording = readFile(madeUpWording()))
{
    writeFileAtomically(app.dataDir() + "/evaluation-wording.txt", wording);
}

inline void offerEvaluation(TestApp& app)
{
    installWording(app);
    deploy(app, "[evaluation]\noffered=yes\n");
}

// The answer that the tests give to each question: always one that its section offers.
inline int testAnswer(int question, int seed = 0)
{
    return (question * 7 + seed) % 3;
}

} // namespace oskelund::test
