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
    static const QRegularExpression entry("\nmsgid \"(.+)\"\nmsgstr \"(.*)\"(?=\n)");
    const QString file = contentsOf(sourceDir() + "/content/translations/" + languageCode(language) + ".po");
    std::vector<TextRow> rows;
    for (const auto& match : entry.globalMatch(file))
        rows.push_back({unescaped(match.captured(1)), unescaped(match.captured(2))});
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
