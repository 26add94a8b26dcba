#pragma once

#include "harness/Setup.h"
#include "storage/Files.h"
#include "testing/Folders.h"

// Made-up wording in the place of the instrument's, which tests must never need.
namespace oskelund::test {

inline QString madeUpWording()
{
    return sourceDir() + "/tests/evaluation/made-up-wording.txt";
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
