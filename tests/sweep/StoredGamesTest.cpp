// Judges the packaged scenes of the two stored games by their pixels and their geometry.

#include "platform/Pictures.h"
#include "puzzle/Geometry.h"
#include "storage/StoredScenes.h"
#include "testing/Folders.h"
#include "testing/Visit.h"

#include <QPainter>

#include <set>

namespace oskelund::test {
namespace {

// Both numbers are positions in catalogue().
constexpr int shapesGame = 0;
constexpr int patternsGame = 1;
constexpr int scenesPerLevel = 10;
constexpr int firstJigsawLevel = 25;

// Pictures are compared at a quarter of their size, where a hairline no longer counts.
constexpr int reduction = 4;

using Differs = bool (*)(QRgb, QRgb);

// Looks at opacity alone: solid against transparent differs by 255, while a soft edge may differ
// by up to 160 unnoticed.
bool differInOutline(QRgb a, QRgb b)
{
    return std::abs(qAlpha(a) - qAlpha(b)) > 160;
}

// Distance between the colours, opacity left aside: (30, 40, 0) apart is 50 and passes as equal,
// (40, 50, 0) is 64 and differs.
bool differInColour(QRgb a, QRgb b)
{
    return std::hypot(qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b)) > 60;
}

// In stage pixels, with the centres of the two pictures one upon the other.
int differingArea(const QImage& a, const QImage& b, Differs differs)
{
    // The smaller width and the smaller height are chosen separately; whatever sticks out beyond
    // them is not counted.
    const QSize size = a.size().boundedTo(b.size());
    const auto at = [&](const QImage& image, int x, int y) {
        return image.pixel(x + (image.width() - size.width()) / 2, y + (image.height() - size.height()) / 2);
    };
    int count = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            count += differs(at(a, x, y), at(b, x, y));
    }
    // Each reduced pixel stands for 4 by 4 stage pixels.
    return count * reduction * reduction;
}

// Walks all puzzles of both games and lends the tests their pictures. The cache of reduced
// pictures lives as long as the fixture, so for one test.
class StoredGames : public testing::Test {
protected:
    void forEachScene(const std::function<void(const PuzzleContext&, const Puzzle&)>& check)
    {
        for (const int game : {shapesGame, patternsGame})
            forEachPuzzle(game, Language::EN, scenesPerLevel, check);
    }

    // Takes a Piece or a FixedPicture, as both have a file and a scale.
    Figure figure(const auto& picture) { return {m_pictures, picture.file, picture.scale}; }

    QImage glimpse(const auto& picture)
    {
        const QSize size = (figure(picture).box({}).size() / reduction).toSize();
        // The cache is keyed by file alone and holds one size; the same file at another scale
        // replaces the entry. Returning a copy keeps an earlier glimpse intact when that happens.
        QImage& image = m_glimpses[picture.file];
        if (image.size() != size)
            image =
                m_pictures.image(picture.file).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return image;
    }

    // What would be seen in a piece's place, were nothing cut out of the picture.
    QImage underneath(const Puzzle& puzzle, const Piece& piece)
    {
        // The piece must have a target; the caller skips those without.
        const QRectF place = figure(piece).box(*piece.target);
        QImage image(place.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined content, which would show wherever no picture is painted.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // Painted in the order of the list, so later pictures cover earlier ones.
        for (const FixedPicture& picture : puzzle.fixed) {
            const QRectF box = figure(picture).box(picture.topLeft);
            if (box.intersects(place) && !picture.file.contains("_hole_") && !picture.file.contains("_veil"))
                painter.drawImage(box.translated(-place.topLeft()), m_pictures.image(picture.file));
        }
        // Keeps the painted scene only where the piece is opaque, which cuts it to the piece's
        // shape.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, m_pictures.image(piece.file));
        painter.end();
        // Brought to the size of the glimpse, so that both line up pixel by pixel.
        return image.scaled(glimpse(piece).size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    // Decides how pieces are judged: by outline where this holds, by colour in later levels and in
    // the other game.
    static bool hasSilhouettes(const PuzzleContext& context)
    {
        return context.game.index == shapesGame && context.level < firstJigsawLevel;
    }

private:
    Pictures m_pictures{packageDir()};
    QHash<QString, QImage> m_glimpses;
};

TEST_F(StoredGames, EveryLevelHasTenScenesWithNamesOfTheirOwn)
{
    for (const int index : {shapesGame, patternsGame}) {
        const Game& game = catalogue()[index];
        for (int level = 1; level <= game.maxLevel; ++level)
            EXPECT_EQ(scenes().countInBundle(bundleOf(game, level)), scenesPerLevel) << index << '/' << level;
    }
    std::set<QString> names;
    for (const StoredScene& scene : scenes().scenes())
        EXPECT_TRUE(names.insert(scene.name).second) << qPrintable(scene.name);
}

TEST_F(StoredGames, AnyTwoPiecesDifferVisibly)
{
    forEachScene([this](const PuzzleContext& context, const Puzzle& puzzle) {
        const bool beginner = context.level <= 8;
        // After reduction these are 625 differing pixels for beginners and 57 for the others.
        const int least = beginner ? 100 * 100 : 30 * 30;
        const Differs differs = hasSilhouettes(context) ? differInOutline : differInColour;
        for (auto a = puzzle.pieces.begin(); a != puzzle.pieces.end(); ++a) {
            // Stops before a, so each pair is compared once and no piece with itself.
            for (auto b = puzzle.pieces.begin(); b != a; ++b) {
                EXPECT_GE(differingArea(glimpse(*a), glimpse(*b), differs), least)
                    << qPrintable(a->file + " and " + b->file);
            }
        }
    });
}

TEST_F(StoredGames, EachPieceMatchesItsPlace)
{
    forEachScene([this](const PuzzleContext& context, const Puzzle& puzzle) {
        for (const Piece& piece : puzzle.pieces) {
            if (!piece.target)
                continue;
            SCOPED_TRACE(qPrintable(piece.file));
            constexpr int rim = 25 * 25;
            if (hasSilhouettes(context)) {
                // The hollow is found by position: it is the fixed picture whose top left corner
                // is the piece's target.
                const auto hollow = std::ranges::find(puzzle.fixed, *piece.target, &FixedPicture::topLeft);
                // Leaves just the callback, so the remaining pieces of this puzzle are skipped and
                // the next puzzle still runs.
                ASSERT_NE(hollow, puzzle.fixed.end());
                EXPECT_LT(differingArea(glimpse(piece), glimpse(*hollow), differInOutline), rim);
            } else {
                const QImage image = glimpse(piece);
                // Allows a border one reduced pixel wide all round: a 50 by 40 glimpse may differ
                // in fewer than 180 pixels, or 2880 in stage pixels.
                const int outline = 2 * (image.width() + image.height()) * reduction * reduction;
                EXPECT_LT(differingArea(image, underneath(puzzle, piece), differInColour), outline);
            }
        }
    });
}

TEST_F(StoredGames, ADropOnAnotherPlaceIsNeverAccepted)
{
    forEachScene([this](const PuzzleContext&, const Puzzle& puzzle) {
        constexpr double unsteadiness = 20;
        for (const Piece& piece : puzzle.pieces) {
            // Covers both directions, since each piece has a marker of its own size.
            for (const Piece& other : puzzle.pieces) {
                if (&piece == &other || !piece.target || !other.target)
                    continue;
                // Grows the box by 40 each way; once centred below, it reaches 20 further on every
                // side and so covers any drop up to 20 off the centre.
                QRectF dropped = figure(piece).box({}).adjusted(0, 0, 2 * unsteadiness, 2 * unsteadiness);
                dropped.moveCenter(figure(other).box(*other.target).center());
                EXPECT_FALSE(dropped.intersects(figure(piece).marker(*piece.target, piece.targetScale)))
                    << qPrintable(piece.file + " on the place of " + other.file);
            }
        }
    });
}

TEST_F(StoredGames, TheMascotAndTheControlsCoverNothing)
{
    forEachScene([this](const PuzzleContext&, const Puzzle& puzzle) {
        const QRectF mascot = squareAround(puzzle.mascot.value(), 240);
        // Areas the controls occupy, in stage coordinates and the same for every scene.
        const QRectF menuButton(0, 0, 130, 130), levelLine(0, 0, 2048, 50), starBar(774, 1446, 500, 90);
        EXPECT_TRUE(QRectF({}, stageSize).contains(mascot));

        const auto expectClear = [&](const auto& picture, QPointF topLeft) {
            for (const QRectF& control : {mascot, menuButton, levelLine, starBar})
                EXPECT_FALSE(control.intersects(figure(picture).ink(topLeft))) << qPrintable(picture.file);
        };
        for (const FixedPicture& picture : puzzle.fixed)
            expectClear(picture, picture.topLeft);
        // Pieces are checked where they start, not at their targets.
        for (const Piece& piece : puzzle.pieces)
            expectClear(piece, piece.home);
    });
}

} // namespace
} // namespace oskelund::test
