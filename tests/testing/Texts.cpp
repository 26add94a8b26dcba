/*
 * Reads translation sources straight from the source tree. rowsOf splits a .po file into entries
 * with regular expressions and unescapes their strings, while longTextsOf takes whole text files
 * as they are.
 */
#include "testing/Texts.h"

#include "testing/Folders.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace oskelund::test {

QString contentsOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

QString unescaped(QString text)
{
    return text.replace("\\r", "\r").replace("\\n", "\n").replace("\\\"", "\"");
}

std::vector<TextRow> rowsOf(Language language)
{
    // An empty msgid does not match, which passes over the header. A plural entry fills the third
    // and fourth groups instead of the second.
    static const QRegularExpression entry(
        "\nmsgid \"(.+)\"\n(?:msgstr \"(.*)\"(?=\n)|msgid_plural \"(.+)\"\n((?:msgstr\\[\\d\\] \".*\"\n)+))");
    static const QRegularExpression form("msgstr\\[\\d\\] \"(.*)\"\n");
    const QString file = contentsOf(sourceDir() + "/content/translations/" + languageCode(language) + ".po");
    std::vector<TextRow> rows;
    for (const auto& match : entry.globalMatch(file)) {
        TextRow row{unescaped(match.captured(1)), unescaped(match.captured(2)), unescaped(match.captured(3))};
        for (const auto& each : form.globalMatch(match.captured(4)))
            row.forms << unescaped(each.captured(1));
        if (!row.forms.isEmpty())
            row.translation = row.forms.join('\n');
        rows.push_back(row);
    }
    // The one added is the header. A wrapped msgid starts with an empty string, so the pattern
    // misses it and the counts differ.
    EXPECT_EQ(std::ssize(rows) + 1, file.count("\nmsgid ")) << "an entry is wrapped over several lines";
    return rows;
}

QMap<QString, QString> longTextsOf(Language language)
{
    const QDir folder(sourceDir() + "/content/texts/" + languageCode(language));
    QMap<QString, QString> texts;
    for (const QString& name : folder.entryList({"*.txt"}))
        texts[name] = contentsOf(folder.filePath(name));
    return texts;
}

} // namespace oskelund::test
