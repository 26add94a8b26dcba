#pragma once

#include "language/Clip.h"
#include "storage/ClipIndex.h"
#include "testing/Folders.h"

#include <QStringList>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <source_location>

// Lines as a listener hears them: the wordings of their clips in the package, one after the other. A
// table of them holds the forms that a change to a shared clip could otherwise break.

namespace oskelund::test {

inline QString said(const QStringList& clips, Language language)
{
    static const ClipIndex index(packageDir());
    QStringList words;
    for (const QString& name : clips) {
        const QString file = Clip{name}.file(language);
        const auto clip = index.find(file);
        if (!clip)
            return "(no clip " + file + ")";
        if (!clip->wording.isEmpty())
            words << clip->wording;
    }
    return words.join(' ');
}

struct Line {
    QStringList clips;
    QString heard;
    std::source_location where = std::source_location::current();
};

inline void expectLines(Language language, std::initializer_list<Line> lines)
{
    for (const Line& line : lines)
        EXPECT_EQ(said(line.clips, language), line.heard) << "the line on line " << line.where.line();
}

} // namespace oskelund::test
