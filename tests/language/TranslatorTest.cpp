#include "language/Translator.h"
#include "progress/Catalogue.h"
#include "testing/Folders.h"
#include "testing/Printing.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace oskelund {
namespace {

using enum Language;

constexpr std::array textLanguages = {ES, KR, DE, PT, IT, RU, FR, CN};

struct Row {
    QString english;
    QString translation;
};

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

std::vector<Row> rowsOf(Language language)
{
    static const QRegularExpression entry("\nmsgid \"(.+)\"\nmsgstr \"(.*)\"(?=\n)");
    const QString file =
        contentsOf(test::sourceDir() + "/content/translations/" + languageCode(language) + ".po");
    std::vector<Row> rows;
    for (const auto& match : entry.globalMatch(file))
        rows.push_back({unescaped(match.captured(1)), unescaped(match.captured(2))});
    EXPECT_EQ(std::ssize(rows) + 1, file.count("\nmsgid ")) << "an entry is wrapped over several lines";
    return rows;
}

QStringList keysOf(Language language)
{
    QStringList keys;
    for (const Row& row : rowsOf(language))
        keys << row.english;
    return keys;
}

bool tagsBalance(const QString& text)
{
    static const QRegularExpression tag(R"(<(/?)( *(?:b|i|color)\b *)[^<>]*>)");
    QStringList open;
    for (const auto& match : tag.globalMatch(text)) {
        if (match.captured(1).isEmpty())
            open << match.captured(2);
        else if (open.isEmpty() || open.takeLast() != match.captured(2))
            return false;
    }
    return open.isEmpty();
}

// The arguments of translate("...") in C++ and QML, where a long one may be split into adjacent literals.
QStringList literalsTranslatedIn(const QString& code)
{
    static const QRegularExpression call(R"re(\btranslate\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\))re");
    static const QRegularExpression literal(R"re("((?:[^"\\]|\\.)*)")re");
    QStringList texts;
    for (const auto& match : call.globalMatch(code)) {
        QString text;
        for (const auto& piece : literal.globalMatch(match.captured(1)))
            text += piece.captured(1);
        texts << unescaped(text);
    }
    return texts;
}

TEST(Translator, ShowsEnglishWhereItHasNoTranslation)
{
    const std::tuple<Language, QString, QString> cases[] = {
        {ES, "Next", "Siguiente"},
        {ES, " NEXT", "SIGUIENTE"},
        {BR, "Next", "Continuar"},
        {CA, "Next", "Suivant"},
        {ES, "NEXT", "NEXT"},
        {ES, "", ""},
        {AR, "Next", "Next"},
        {languageFromCode(u"JP"), "Next", "Next"},
        {PT, "Use words for number, color and and object", "Use words for number, color and and object"},
    };
    for (const auto& [language, english, shown] : cases)
        EXPECT_EQ(Translator(language).translate(english), shown);
}

TEST(Translator, ComposesTheLevelLine)
{
    EXPECT_EQ(levelLine(Translator(CA), "Selective Attention", 3, 30),
              "Compte les objets demandés: NIVEAU 3 sur 30");
    EXPECT_EQ(levelLine(Translator(CN), "Selective Attention", 3, 30), "选择性注意: 难度级别 3 / 30");
}

TEST(Translator, LongTextsComeFromTheFolderOfTheTextLanguage)
{
    EXPECT_EQ(textFolder(BR), "Texts/PT/");
    EXPECT_EQ(textFolder(FA), "Texts/EN/");
}

TEST(Translations, AllLanguagesHoldTheSameRowsInTheSameOrder)
{
    QStringList keys = keysOf(ES);
    EXPECT_EQ(keys.removeDuplicates(), 0);
    for (const Language language : textLanguages) {
        const QStringList own = keysOf(language);
        ASSERT_EQ(own.size(), keys.size()) << languageCode(language).toStdString();
        for (qsizetype row = 0; row < keys.size(); ++row)
            ASSERT_EQ(own[row], keys[row]) << languageCode(language).toStdString();
    }
}

TEST(Translations, EveryCellReachesTheScreenUnchangedWithItsTagsInPairs)
{
    for (const Language language : textLanguages) {
        const Translator translator(language);
        for (const auto& [english, translation] : rowsOf(language)) {
            const QString shown = translator.translate(english);
            EXPECT_EQ(shown, translation.isEmpty() ? english : translation);
            EXPECT_TRUE(tagsBalance(shown)) << shown.toStdString();
        }
    }
}

TEST(Translations, EveryTextOfTheCatalogueAndTheScreensHasARow)
{
    QStringList texts;
    for (const Game& game : catalogue())
        texts << game.name;
    QDirIterator sources(test::sourceDir() + "/src", {"*.cpp", "*.qml"}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (sources.hasNext())
        texts << literalsTranslatedIn(contentsOf(sources.next()));
    ASSERT_TRUE(texts.contains(" LEVEL ")) << "the search of the sources is broken";

    const QStringList keys = keysOf(ES);
    for (const QString& text : std::as_const(texts))
        EXPECT_TRUE(keys.contains(text)) << "no row for \"" << text.toStdString() << '"';
}

} // namespace
} // namespace oskelund
