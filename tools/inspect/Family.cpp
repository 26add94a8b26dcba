/*
 * Draws a contact sheet of the pictures that match the given prefixes or globs. family() collects
 * the paths, thins them to a sample if there are too many, and has contactSheet() paint them in a
 * grid. layOut() first settles one scale and one cell size from the dimensions of all the files,
 * and drawCell() relies on that scale to fit each picture into its cell.
 */
#include "Commands.h"

#include "support/Error.h"

#include <QCollator>
#include <QDir>
#include <QImageReader>
#include <QPainter>

#include <cmath>
#include <random>

namespace oskelund::inspect {
namespace {

constexpr int sheetWidth = 1900;
constexpr int labelHeight = 22;
constexpr int gap = 8;
constexpr int mostPictures = 5000;

// A pattern without a folder is looked for in images/.
QStringList picturesMatching(const QString& pattern)
{
    const QString path = packageDir() + (pattern.contains('/') ? "/" : "/images/") + pattern;
    const QDir folder(path.section('/', 0, -2));
    // "flex_a" becomes "flex_a*.png" and "op0?_0*" becomes "op0?_0*.png". "words/EN/" ends in an
    // empty section, which becomes "*.png" and takes the whole folder.
    QString glob = path.section('/', -1);
    if (!glob.endsWith(".png"))
        glob += glob.contains('*') || glob.contains('?') || glob.contains('[') ? ".png" : "*.png";

    // Without CaseSensitive, QDir would match names regardless of case.
    QStringList files = folder.entryList({glob}, QDir::Files | QDir::CaseSensitive);
    if (files.isEmpty())
        throw Error("no picture matches " + pattern);
    QCollator numerically{QLocale(QLocale::English)};
    // Numeric mode puts "op2" before "op10".
    numerically.setNumericMode(true);
    std::ranges::sort(files, numerically);
    for (QString& file : files)
        file = folder.filePath(file);
    return files;
}

// At random, because even steps would keep meeting the same value of an attribute.
QStringList sample(const QStringList& files, int most)
{
    QStringList chosen;
    // The generator has its default seed, so the same files give the same sample on each run. The
    // sample keeps the order of the input, and takes everything if there are no more than `most`.
    std::ranges::sample(files, std::back_inserter(chosen), most, std::mt19937());
    return chosen;
}

// All pictures are shown at one scale, so that their sizes can be compared.
struct Layout {
    QSize picture; // the largest, as shown
    QSize step;    // from one cell to the next
    int columns;
    double scale;
};

Layout layOut(const QStringList& files, std::optional<int> cellWidth)
{
    // Starting from 1 by 1 keeps the divisions below valid even if the size of a file cannot be
    // read.
    QSize largest(1, 1);
    for (const QString& file : files)
        largest = largest.expandedTo(QImageReader(file).size());
    // c columns make a sheet c * width across and n / c * height down, which is square when c is
    // the root of n * height / width; the 1.2 adds some columns. For 120 pictures of 200 by 200
    // the root of 144 gives 12 columns, so roomy is 1900 / 12 - 8 = 150 and the scale 0.75.
    const double acrossForSquareSheet =
        std::sqrt(1.2 * double(files.size()) * largest.height() / largest.width());
    const int roomy = sheetWidth / int(std::ceil(acrossForSquareSheet)) - gap;
    // Without --cell the scale is at most 1, so small pictures are not enlarged. With it they can
    // be.
    const double scale = double(cellWidth.value_or(std::min(largest.width(), roomy))) / largest.width();

    const QSize step = largest * scale + QSize(gap, gap + labelHeight);
    // A cell of 1900 has a step of 1908, and the clamp turns 0 columns into 1. It needs at least
    // one file, which family() ensures.
    return {.picture = largest * scale,
            .step = step,
            .columns = std::clamp(sheetWidth / step.width(), 1, int(files.size())),
            .scale = scale};
}

// The picture stands on the bottom of its cell, above its name.
void drawCell(QPainter& painter, const QString& file, const QRect& cell, double scale)
{
    QImage picture(file);
    picture = picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QRect box(cell.topLeft() +
                        QPoint((cell.width() - picture.width()) / 2, cell.height() - picture.height()),
                    picture.size());
    painter.fillRect(box, QColor(0xee, 0xeb, 0xe3));
    painter.drawImage(box.topLeft(), picture);
    const QString name = QFileInfo(file).completeBaseName();
    // A name too long for its cell loses its start and keeps its end.
    painter.drawText(QRect(cell.bottomLeft(), QSize(cell.width(), labelHeight)), Qt::AlignCenter,
                     painter.fontMetrics().elidedText(name, Qt::ElideLeft, cell.width()));
}

QImage contactSheet(const QStringList& files, std::optional<int> cellWidth)
{
    const Layout layout = layOut(files, cellWidth);
    const int count = int(files.size());
    // Rounds up: 25 pictures in 12 columns take (25 + 11) / 12 = 3 rows.
    const int rows = (count + layout.columns - 1) / layout.columns;
    QImage sheet(layout.columns * layout.step.width() + gap, rows * layout.step.height() + gap,
                 QImage::Format_RGB32);
    sheet.fill(Qt::white);

    QPainter painter(&sheet);
    QFont font("Noto Sans");
    font.setPixelSize(13);
    painter.setFont(font);
    for (int i = 0; i < count; ++i) {
        const QPoint corner(gap + i % layout.columns * layout.step.width(),
                            gap + i / layout.columns * layout.step.height());
        drawCell(painter, files[i], QRect(corner, layout.picture), layout.scale);
    }
    // The painter must let go of the sheet before it is returned.
    painter.end();
    return sheet;
}

} // namespace

void family(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addPositionalArgument("patterns", "Prefixes or globs: flex_a, 'op0?_0*', words/EN/.");
    parser.addOptions({
        {"out", "The contact sheet to write.", "file"},
        {"most", "Show a sample if more pictures match.", "count", "120"},
        {"cell", "The width at which the widest picture is shown.", "pixels"},
    });
    parser.process(arguments);
    const QString out = requiredOption(parser, "out");

    QStringList files;
    // A picture that two patterns match is listed and counted twice.
    for (const QString& pattern : parser.positionalArguments())
        files << picturesMatching(pattern);
    // A pattern that matches nothing has already thrown, so an empty list means that no pattern
    // was given.
    if (files.isEmpty())
        throw Error("name the pictures to show");
    const QStringList shown = sample(files, numberBetween(parser.value("most"), "most", 1, mostPictures));
    std::optional<int> cell;
    if (parser.isSet("cell"))
        cell = numberBetween(parser.value("cell"), "cell", 1, sheetWidth);
    save(contactSheet(shown, cell), out);
    std::printf("%d of %d pictures\n", int(shown.size()), int(files.size()));
}

} // namespace oskelund::inspect
