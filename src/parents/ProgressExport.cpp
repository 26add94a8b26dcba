/*
 * Turns the recorded history into three CSV files in a folder. The table in exportFiles() drives
 * the work: each row names a file, its value heading and, as a pointer to member, the series to
 * take from every game, so one csvText() serves all three. exportProgress() builds and writes one
 * file before it begins the next, and the first error ends the loop.
 */
#include "parents/ProgressExport.h"

#include "storage/Files.h"
#include "support/Error.h"

#include <ranges>

namespace oskelund {
namespace {

// Spreadsheets read both line ends; RFC 4180 asks for this one.
constexpr char lineEnd[] = "\r\n";

// ISO 8601, which no locale can confuse. A day is stored as its 01:00 wherever the student is, so the time
// has no offset.
QString isoMoment(QDate day)
{
    return storedMoment(day).toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
}

} // namespace

const std::array<ExportFile, 3>& exportFiles()
{
    static const std::array<ExportFile, 3> files = {{
        {"DifficultyLevels_OverTime.csv", "Level", &GameSeries::levels},
        {"SuccessRate_OverTime.csv", "SuccessRate", &GameSeries::successRates},
        {"NumberOfPuzzles_OverTime.csv", "NumberOfPuzzles", &GameSeries::puzzles},
    }};
    return files;
}

QString csvField(const QString& text)
{
    static const QString special = QStringLiteral(",\"\r\n");
    if (std::ranges::none_of(text, [](QChar c) { return special.contains(c); }))
        return text;
    // The field Up, "down" becomes "Up, ""down""": inner quotes are doubled first, so that the
    // enclosing pair is not doubled too.
    return '"' + QString(text).replace('"', "\"\"") + '"';
}

QString csvText(const ProgressHistory& history, const ExportFile& file, const Translator& translator)
{
    QString text;
    for (const Game& game : catalogue()) {
        text += csvField(translator.translate(game.name)) + lineEnd;
        text += QString(file.heading) + ",Date" + lineEnd;
        // A series is kept oldest first, hence the reversal. A game without entries still gets its
        // name and headings.
        for (const HistoryEntry& entry : std::views::reverse(history.games[game.index].*file.series))
            text += QString::number(entry.value) + ',' + isoMoment(entry.date) + lineEnd;
        text += lineEnd;
    }
    return text + lineEnd;
}

void exportProgress(const ProgressHistory& history, const QString& folder, const Translator& translator)
{
    for (const ExportFile& file : exportFiles()) {
        const QString path = folder + '/' + file.name;
        try {
            writeFileAtomically(path, csvText(history, file, translator).toUtf8());
        } catch (const Error& error) {
            // The translated sentence goes in front, and the cause follows as a paragraph of its
            // own.
            throw Error(translator.translate("The progress data could not be saved.") + "\n\n" +
                        error.message());
        }
    }
}

} // namespace oskelund
