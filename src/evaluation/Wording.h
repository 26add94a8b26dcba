#pragma once

#include "evaluation/Sections.h"

#include <QHash>

namespace oskelund {

// What the questionnaire says in one language.
struct Questionnaire {
    QString language; // as the evaluation language is stored, such as "German"
    QString heading;
    QString instruction;
    std::array<QString, checklistSections> titles;
    std::array<QStringList, checklistSections> labels; // as many as the section offers answers
    std::array<QString, checklistQuestions> questions; // each begins with its number in the section
};

// The questionnaire in every language that has it whole. Its first four sections are a published
// instrument whose wording this app does not carry: an installation that may use it supplies it in a
// file of its own (see content/README.md). The rest is the app's own, in the package.
class Wording {
public:
    // The languages that have tables of their own; any other is asked in English.
    static const QStringList& languages();

    // The instrument's file is read only if it exists. Throws Error naming the file and the line at fault.
    static Wording read(const QString& packageDir, const QString& instrumentFile);

    // Whether the instrument's wording is there, in English at least, so that the evaluation can be taken.
    bool isComplete() const { return m_tables.contains(QStringLiteral("English")); }
    bool has(const QString& language) const { return m_tables.contains(language); }
    // That language's tables, or else the English ones. Only if complete.
    const Questionnaire& of(const QString& language) const;

    // What is wrong with an incomplete wording, for the developers: the file that is missing.
    const QString& missing() const { return m_missing; }

private:
    QHash<QString, Questionnaire> m_tables;
    QString m_missing;
};

} // namespace oskelund
