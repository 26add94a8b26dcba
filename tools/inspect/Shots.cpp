/*
 * Takes pictures of puzzles with a PuzzleCamera. subjectOf() translates the options into what the
 * camera is to show. shot() saves one picture, solved if asked, while sheet() places several
 * levels in two columns and has drawLevel() shoot each one before and after it is solved, with the
 * wording of its clips below.
 */
#include "Choice.h"
#include "Commands.h"

#include "camera/PuzzleCamera.h"
#include "puzzle/Instruction.h"
#include "puzzle/PuzzleScreen.h"
#include "storage/ClipIndex.h"
#include "support/Error.h"

#include <QPainter>

namespace oskelund::inspect {
namespace {

using namespace std::chrono_literals;

// The camera of the package's thumbnails, on the puzzle that the options name.
PuzzleCamera::Subject subjectOf(const Choice& choice, int level)
{
    // The scene index comes from a new Rehearsal on which next() has not been called.
    return {.game = choice.game(),
            .level = level,
            .language = choice.language(),
            .seed = std::uint32_t(choice.seed()),
            .sceneIndex = choice.rehearse(level).context.sceneIndex};
}

// Levels given with --levels keep their order and repeats. Otherwise five are spread in whole
// numbers: a top level of 12 gives 1, 3, 6, 9 and 12, and a top of 3 gives 1, 1, 2, 2 and 3.
// Multiplying before dividing is what makes the last one land on the top.
std::vector<int> sheetLevels(const Choice& choice)
{
    constexpr int count = 5;
    const int top = choice.game().maxLevel;
    std::vector<int> levels;
    for (const QString& level : choice.parser().value("levels").split(',', Qt::SkipEmptyParts))
        levels.push_back(numberBetween(level, "levels", 1, top));
    if (levels.empty()) {
        for (int i = 0; i < count; ++i)
            levels.push_back(1 + (top - 1) * i / (count - 1));
    }
    return levels;
}

QString caption(int level, const Puzzle& puzzle, Language language, const ClipIndex& clips)
{
    QStringList words;
    for (const Clip& clip : clipsToSpeak(puzzle, true)) {
        const auto found = clips.find(clip.file(language));
        // A missing clip is named in the caption and does not stop the sheet, whereas `say`
        // throws.
        words << (found ? found->wording : "[" + clip.name + " is missing]");
    }
    return QStringLiteral("Level %1\n%2").arg(level).arg(words.join(' ').simplified());
}

constexpr QSize shotSize(480, 360);
// 988 by 452: two shots of 480 with 4 pixels between them, and 24 pixels left over, which are
// twice sheetMargin. The caption in drawLevel() is narrowed by the same 24, so it is as wide as
// the pair.
constexpr QSize sheetCell(2 * shotSize.width() + 28, shotSize.height() + 92);
constexpr int sheetMargin = 12;

// The puzzle before and after it is solved, above what is said.
void drawLevel(QPainter& painter, QPoint corner, const Choice& choice, int level, const ClipIndex& clips)
{
    PuzzleCamera camera(packageDir(), subjectOf(choice, level));
    const auto draw = [&](int x) {
        painter.drawImage(corner + QPoint(x, 0),
                          camera.shoot().scaled(shotSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    };
    draw(0);
    // solve() changes the puzzle that the camera holds, so the unsolved picture has to be taken
    // first.
    camera.solve();
    draw(shotSize.width() + 4);
    painter.drawText(QRect(corner, sheetCell).adjusted(0, shotSize.height() + 2, -2 * sheetMargin, 0),
                     Qt::TextWordWrap, caption(level, camera.puzzle(), choice.language(), clips));
}

} // namespace

void shot(const QStringList& arguments)
{
    const Choice choice(
        arguments, {{"solved", "With every piece in its place."}, {"out", "The picture to write.", "FILE"}});
    const QString out = requiredOption(choice.parser(), "out");
    PuzzleCamera camera(packageDir(), subjectOf(choice, choice.level()));
    if (choice.parser().isSet("solved"))
        camera.solve();
    save(camera.shoot(), out);
}

void sheet(const QStringList& arguments)
{
    const Choice choice(arguments, {{"levels", "In place of five from first to last.", "L,L..."},
                                    {"out", "The sheet to write.", "FILE"}});
    const QString out = requiredOption(choice.parser(), "out");
    const std::vector<int> levels = sheetLevels(choice);
    const ClipIndex clips(packageDir());

    constexpr int columns = 2;
    // Five levels take 6 / 2 = 3 rows, and a height of 12 + 3 * 452 = 1368. Adding 1 rounds up
    // correctly for two columns only.
    QImage sheet(columns * sheetCell.width(),
                 sheetMargin + int(levels.size() + 1) / columns * sheetCell.height(), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont font("Noto Sans");
    font.setPixelSize(17);
    painter.setFont(font);
    for (int i = 0; i < std::ssize(levels); ++i) {
        const QPoint corner(sheetMargin + i % columns * sheetCell.width(),
                            sheetMargin + i / columns * sheetCell.height());
        drawLevel(painter, corner, choice, levels[i], clips);
    }
    painter.end();
    save(sheet, out);
}

} // namespace oskelund::inspect
