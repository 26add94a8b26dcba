/*
 * Reads numbers from names, and compares the answers of a game between languages.
 */
#include "testing/Stories.h"

#include <QRegularExpression>

namespace oskelund::test {

int numberIn(const QString& name)
{
    static const QRegularExpression lastNumber(R"((\d+)\D*$)");
    // A name without digits gives 0, as toInt does for an empty string.
    return lastNumber.match(name).captured(1).toInt();
}

void expectSameAnswersInAllLanguages(int game)
{
    const auto answersIn = [&](Language language) {
        std::vector<std::tuple<QString, std::optional<QPointF>, int>> answers;
        // forEachPuzzle derives its seeds from game and level alone, so the lists can be compared
        // entry by entry.
        forEachPuzzle(game, language, 5, [&](const PuzzleContext&, const Puzzle& puzzle) {
            for (const Piece& piece : puzzle.pieces)
                answers.emplace_back(piece.file, piece.target, piece.order);
        });
        return answers;
    };
    const auto english = answersIn(Language::EN);
    for (const Language language : allLanguages)
        EXPECT_TRUE(answersIn(language) == english)
            << "game " << game << ", " << qPrintable(languageCode(language));
}

} // namespace oskelund::test
