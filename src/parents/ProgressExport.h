#pragma once

#include "language/Translator.h"
#include "parents/ProgressHistory.h"

namespace oskelund {

// One of the three files that hold every recorded day of every game, in blocks by game index.
struct ExportFile {
    const char* name;
    const char* heading; // of the value column
    Series GameSeries::*series;
};

const std::array<ExportFile, 3>& exportFiles();

// As RFC 4180 has it: quoted only when the field holds a comma, a quote or a line break.
QString csvField(const QString& text);
// Each block: the translated game name, the headings, one line a day from the newest, and an empty line.
QString csvText(const ProgressHistory& history, const ExportFile& file, const Translator& translator);

// Writes the three files into `folder`, each one whole or not at all. Throws Error naming the first file
// that could not be written; those before it are written.
void exportProgress(const ProgressHistory& history, const QString& folder, const Translator& translator);

} // namespace oskelund
