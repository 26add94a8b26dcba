/*
 * Prints puzzles as JSON, one compact object to a line. dump() works out the levels and the count
 * from the options, takes consecutive puzzles from one Rehearsal per level, and hands each to the
 * Describer together with the context it was made in. The Describer adds what the puzzle itself
 * does not spell out: the boxes of the pictures and the wording of the clips.
 */
#include "Choice.h"
#include "Commands.h"

#include "platform/Pictures.h"
#include "puzzle/Geometry.h"
#include "puzzle/Instruction.h"
#include "storage/ClipIndex.h"
#include "support/Error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <iostream>

namespace oskelund::inspect {
namespace {

QJsonArray toJson(const QRectF& box)
{
    // Keeps two decimals: 12.3456 becomes 12.35.
    const auto rounded = [](double value) { return std::round(value * 100) / 100; };
    return {rounded(box.x()), rounded(box.y()), rounded(box.width()), rounded(box.height())};
}

class Describer {
public:
    QJsonObject describe(const Puzzle& puzzle, const PuzzleContext& context, int seed)
    {
        QJsonArray gaps, fixed, pieces, clips;
        for (const FixedPicture& gap : puzzle.gaps)
            gaps << describe(gap);
        for (const FixedPicture& picture : puzzle.fixed)
            fixed << describe(picture);
        for (const Piece& piece : puzzle.pieces)
            pieces << describe(piece);
        // The flag is true for puzzle number 0 alone, while `say` and `sheet` always pass true.
        for (const Clip& clip : clipsToSpeak(puzzle, context.puzzleNumber == 0))
            clips << describeClip(clip.file(context.language));
        return {
            {"game", context.game.index},
            {"level", context.level},
            {"lang", languageCode(context.language)},
            {"seed", seed},
            {"index", context.puzzleNumber},
            {"background", puzzle.background},
            {"gaps", gaps},
            {"fixed", fixed},
            {"pieces", pieces},
            {"clips", clips},
        };
    }

private:
    QJsonObject describe(const FixedPicture& picture)
    {
        // The rect is computed: the Figure is made from the file and its scale, and box() puts it
        // at the given corner.
        const Figure figure(m_pictures, picture.file, picture.scale);
        return {{"file", picture.file}, {"rect", toJson(figure.box(picture.topLeft))}};
    }

    QJsonObject describe(const Piece& piece)
    {
        const Figure figure(m_pictures, piece.file, piece.scale);
        return {
            {"file", piece.file},
            {"rect", toJson(figure.box(piece.home))},
            {"target", piece.target ? toJson(figure.box(*piece.target)) : QJsonValue()},
            {"order", piece.order},
        };
    }

    // A clip that the package lacks has the text null.
    QJsonObject describeClip(const QString& file) const
    {
        const auto clip = m_clips.find(file);
        return {{"file", file}, {"text", clip ? clip->wording : QJsonValue()}};
    }

    Pictures m_pictures{packageDir()};
    ClipIndex m_clips{packageDir()};
};

} // namespace

void dump(const QStringList& arguments)
{
    const Choice choice(arguments, {{"all-levels", "Every level in turn."},
                                    {"count", "Consecutive puzzles at each level.", "N", "1"}});
    const bool allLevels = choice.parser().isSet("all-levels");
    // With --all-levels, --level is not read and may be missing. Otherwise it is required, because
    // the empty value of an absent option is not a number.
    const int firstLevel = allLevels ? 1 : choice.level();
    const int lastLevel = allLevels ? choice.game().maxLevel : firstLevel;
    const int count = choice.number("count", 1, 1'000'000);

    Describer describer;
    for (int level = firstLevel; level <= lastLevel; ++level) {
        // Each level starts a new Rehearsal from the same seed and does not carry on from the
        // level before.
        Rehearsal rehearsal = choice.rehearse(level);
        for (int index = 0; index < count; ++index) {
            // Copied in a statement of its own, because C++ does not fix the order in which the
            // arguments below are evaluated, and next() is one of them.
            const PuzzleContext context = rehearsal.context;
            const QJsonDocument line(describer.describe(rehearsal.next(), context, choice.seed()));
            std::cout << line.toJson(QJsonDocument::Compact).constData() << '\n';
        }
    }
}

} // namespace oskelund::inspect
