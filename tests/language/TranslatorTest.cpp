/*
 * Tests the lookup of short texts, counts, decimals and long texts by language, then holds the
 * translation files themselves to the rules that the lookup and the screens rely on. rowsOf and
 * longTextsOf supply what the files contain, Translator what a screen would show, and many tests
 * compare the two. The English text of a row is its key, so the tests of keys and order carry the
 * others: withoutARow asks only the Spanish file, which stands for the rest because another test
 * holds the text languages to the same rows in the same order.
 */
#include "language/Translator.h"
#include "progress/GameTexts.h"
#include "testing/Folders.h"
#include "testing/Printing.h"
#include "testing/Texts.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <algorithm>

#include <gtest/gtest.h>

namespace oskelund {
namespace {

using enum Language;
using namespace test;

QStringList keysOf(Language language)
{
    QStringList keys;
    for (const TextRow& row : rowsOf(language))
        keys << row.english;
    return keys;
}

// Returns the texts that still need a row, each once and without the empty ones, so a caller
// compares the result with an empty list and a failure prints just what is lacking. The Spanish
// keys can speak for all text languages only while AllLanguagesHoldTheSameRowsInTheSameOrder
// passes.
QStringList withoutARow(QStringList texts)
{
    const QStringList keys = keysOf(ES);
    texts.removeIf([&](const QString& text) { return text.isEmpty() || keys.contains(text); });
    texts.removeDuplicates();
    return texts;
}

// Keeps the open tags on a stack, and each closing tag must match the latest one. In "<b><i>x</b>"
// the closing b meets i, so the text fails; a tag left open at the end fails too. The captured
// name includes the blanks around it, so "<b >" is not closed by "</b>". What follows the name,
// such as a colour, is ignored, and other tags such as "<br>" are passed over.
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

// The arguments of translate("...") and qsTr("..."), where a long one may be split into several literals,
// and the singular of a count, translate("...", "...", n).
QStringList literalsTranslatedIn(const QString& code)
{
    // The first pattern takes a call whose whole argument is literals, parted by blanks or plus
    // signs, up to the closing bracket; a call that passes a variable does not match. The second
    // needs a comma after the second literal and captures the singular alone, since that is the
    // key of a counted row.
    static const QRegularExpression call(R"re(\b(?:translate|qsTr)\(\s*((?:"(?:[^"\\]|\\.)*"[\s+]*)+)\))re");
    static const QRegularExpression count(R"re(\btranslate\(\s*"((?:[^"\\]|\\.)*)",\s*"(?:[^"\\]|\\.)*",)re");
    static const QRegularExpression literal(R"re("((?:[^"\\]|\\.)*)")re");
    QStringList texts;
    // The outer match yields the whole run of literals, and the inner search joins their contents,
    // so that "Next " "page" becomes the single key "Next page". Escapes are resolved only after
    // the joining, to give the text as the running program would look it up.
    for (const auto& match : call.globalMatch(code)) {
        QString text;
        for (const auto& piece : literal.globalMatch(match.captured(1)))
            text += piece.captured(1);
        texts << unescaped(text);
    }
    for (const auto& match : count.globalMatch(code))
        texts << unescaped(match.captured(1));
    return texts;
}

TEST(Translator, ShowsEnglishWhereItHasNoTranslation)
{
    // A key is looked up exactly as it stands, blanks included: " of " has a Spanish translation,
    // while "of" has none and comes back unchanged. AR and the unknown code JP show English. The
    // last two cases show that English too can word a text otherwise than its key, and that the
    // key must then stay as it is for every language.
    const std::tuple<Language, QString, QString> cases[] = {
        {ES, "Next", "Siguiente"},
        {ES, " of ", " de "},
        {BR, "Next", "Continuar"},
        {CA, "Next", "Suivant"},
        // Brazil and Canada word a few texts their own way.
        {PT, "Settings", "Definições"},
        {BR, "Settings", "Configurações"},
        {FR, "Contact email", "E-mail de contact"},
        {CA, "Contact email", "Courriel de contact"},
        {ES, "of", "of"},
        {ES, "", ""},
        {AR, "Next", "Next"},
        {languageFromCode(u"JP"), "Next", "Next"},
        {BR, "Use words for number, color and and object",
         "Use palavras que digam o número, o objeto, o tamanho e a cor"},
        {EN, "Use words for number, color and and object", "Use words for number, size, color and object"},
    };
    for (const auto& [language, english, shown] : cases)
        EXPECT_EQ(Translator(language).translate(english), shown);
}

TEST(Translator, WritesDecimalsInTheAppsLanguageWhateverTheDesktops)
{
    // An American default writes a decimal point, so a German or Russian locale that leaned on the
    // default would show 72.5 and fail.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const std::pair<Language, QString> cases[] = {{EN, "72.5"}, {DE, "72,5"}, {RU, "72,5"}, {AR, "72.5"}};
    for (const auto& [language, shown] : cases)
        EXPECT_EQ(Translator(language).locale().toString(72.5, 'f', 1), shown)
            << qPrintable(languageCode(language));
    // The default locale belongs to the whole process, and the American one would otherwise reach
    // the tests that run later.
    QLocale::setDefault(QLocale::c());
}

TEST(Translator, CountsInTheFormsOfEachLanguage)
{
    // Russian has three forms: 1 takes уровень, 3 and 22 take уровня, 11 and -5 take уровней, so
    // neither the last digit alone nor the sign decides. French counts 0 as singular where English
    // has "0 Levels". The German 1234 shows that the number is also grouped in the manner of the
    // language.
    const std::tuple<Language, int, QString> cases[] = {
        {EN, 1, "1 Level"},  {EN, 0, "0 Levels"},       {EN, -1, "-1 Level"},  {RU, 1, "1 уровень"},
        {RU, 3, "3 уровня"}, {RU, 11, "11 уровней"},    {RU, 22, "22 уровня"}, {RU, -5, "-5 уровней"},
        {FR, 0, "0 niveau"}, {FR, 2, "2 niveaux"},      {BR, 2, "2 níveis"},   {CN, 2, "2 级"},
        {AR, 1, "1 Level"},  {DE, 1234, "1.234 Level"},
    };
    for (const auto& [language, n, shown] : cases)
        EXPECT_EQ(Translator(language).translate("%n Level", "%n Levels", n), shown)
            << qPrintable(languageCode(language)) << ' ' << n;
}

// A decimal takes the form that its language gives it: the translations' forms are chosen by whole counts.
TEST(Translator, WritesAnAgeAsTheLanguageWritesIt)
{
    // The form follows the number as written with one decimal, not the raw value: Brazilian 1.96
    // is shown as 2,0 and takes anos, though 1.5 takes ano. English has years even for 1.0,
    // Spanish has año for 1.0 alone, and Russian has года for every decimal, even 21.0, where the
    // whole number 21 would take год.
    const std::tuple<Language, double, QString> cases[] = {
        {EN, 7.5, "7.5 years"}, {EN, 1.04, "1.0 years"}, {EN, 0.5, "0.5 years"},  {DE, 1.5, "1,5 Jahre"},
        {IT, 1.0, "1,0 anni"},  {PT, 1.5, "1,5 anos"},   {BR, 1.5, "1,5 ano"},    {BR, 0.5, "0,5 ano"},
        {BR, 1.96, "2,0 anos"}, {FR, 1.5, "1,5 an"},     {CA, 0.5, "0,5 an"},     {FR, 2.0, "2,0 ans"},
        {ES, 1.0, "1,0 año"},   {ES, 1.5, "1,5 años"},   {ES, 0.5, "0,5 años"},   {RU, 1.0, "1,0 года"},
        {RU, 7.5, "7,5 года"},  {RU, 21.0, "21,0 года"}, {RU, 11.5, "11,5 года"}, {CN, 7.5, "7.5岁"},
        {KR, 7.5, "7.5세"},     {AR, 7.5, "7.5 years"},
    };
    for (const auto& [language, years, shown] : cases)
        EXPECT_EQ(yearsOfAge(Translator(language), years), shown)
            << qPrintable(languageCode(language)) << ' ' << years;
}

TEST(Translator, CountsAFractionRoundedToAWholeNumberAsThatNumber)
{
    // With no decimals asked for, rounding comes before the choice of form. French 1.8 is shown as
    // 2 and takes ans, though 1.8 itself would be singular; Russian 21.2 becomes 21 and takes год,
    // not the года of a decimal.
    const std::tuple<Language, double, QString> cases[] = {
        {RU, 21.2, "21 год"}, {RU, 2.6, "3 года"}, {RU, 4.7, "5 лет"},
        {FR, 1.8, "2 ans"},   {EN, 0.8, "1 year"},
    };
    for (const auto& [language, n, shown] : cases)
        EXPECT_EQ(Translator(language).translate("%n year", "%n years", n, 0), shown)
            << qPrintable(languageCode(language)) << ' ' << n;
}

TEST(Translator, ComposesTheLevelLine)
{
    // The three languages order the parts differently, so the line cannot be glued together from
    // left to right: Korean names the total of 30 before the level 3. The French colon needs the
    // no-break space before it.
    EXPECT_EQ(levelLine(Translator(CA), "Selective Attention", 3, 30),
              "Compte les objets demandés\u00a0: NIVEAU 3 sur 30");
    EXPECT_EQ(levelLine(Translator(CN), "Selective Attention", 3, 30), "选择性注意（难度级别 3 / 30）");
    EXPECT_EQ(levelLine(Translator(KR), "Selective Attention", 3, 30), "선택적 주의집중: 30단계 중 3단계");
}

TEST(Translator, LongTextsComeFromTheRegionalFolderThenThatOfTheTextLanguageThenEnglish)
{
    // FA has no long texts of its own and goes straight to the English folder, while a regional
    // language first passes through that of its base.
    const std::pair<Language, QStringList> cases[] = {
        {BR, {"Texts/BR/", "Texts/PT/", "Texts/EN/"}},
        {CA, {"Texts/CA/", "Texts/FR/", "Texts/EN/"}},
        {PT, {"Texts/PT/", "Texts/EN/"}},
        {EN, {"Texts/EN/"}},
        {FA, {"Texts/EN/"}},
    };
    for (const auto& [language, folders] : cases)
        EXPECT_EQ(textFolders(language), folders) << qPrintable(languageCode(language));
}

// Brazil's folder holds a text only where it words it otherwise, line for line as Portugal's, and what Brazil
// reads of either names its screens as they read in Brazil and has none of Portugal's own words.
TEST(Translations, BrazilReadsItsOwnLongTextsWherePortugalWordsThemOtherwise)
{
    const QMap<QString, QString> portugal = longTextsOf(PT);
    const QMap<QString, QString> brazil = longTextsOf(BR);
    EXPECT_FALSE(brazil.isEmpty());
    for (const auto& [name, text] : brazil.asKeyValueRange()) {
        SCOPED_TRACE(name.toStdString());
        // Stops here for a name that Portugal lacks, because value() would give an empty text and
        // the comparisons below would mean nothing.
        ASSERT_TRUE(portugal.contains(name)) << "not a text of Portugal";
        EXPECT_NE(text, portugal.value(name));
        EXPECT_EQ(text.count('\n'), portugal.value(name).count('\n'));
        EXPECT_TRUE(tagsBalance(text));
    }
    const QString portugalsTab = Translator(PT).translate("Settings");
    // The search below forbids Portugal's caption of the tab in all that Brazil reads. Were the
    // two captions alike, it would forbid Brazil's own word.
    ASSERT_NE(Translator(BR).translate("Settings"), portugalsTab);
    for (const auto& [name, text] : portugal.asKeyValueRange()) {
        // Takes Brazil's text where there is one and Portugal's otherwise, which is what a
        // Brazilian reader gets from the order of the folders. A European word in a text that
        // Brazil does not override is thus found as well.
        const QString shown = brazil.value(name, text);
        // The blank after "prima" keeps longer words such as primavera from being caught.
        for (const QString& word : {portugalsTab, QStringLiteral("ecrã"), QStringLiteral("prima "),
                                    QStringLiteral("contacto"), QStringLiteral("«")})
            EXPECT_FALSE(shown.contains(word, Qt::CaseInsensitive))
                << name.toStdString() << ": " << word.toStdString();
    }
}

TEST(Translations, AllLanguagesHoldTheSameRowsInTheSameOrder)
{
    QStringList keys = keysOf(ES);
    // removeDuplicates returns how many it took out, so 0 means that each key occurs once.
    EXPECT_EQ(keys.removeDuplicates(), 0);
    for (const Language language : textLanguages) {
        const QStringList own = keysOf(language);
        // The sizes must agree before the rows are compared one by one, since the loop uses one
        // index for both lists.
        ASSERT_EQ(own.size(), keys.size()) << languageCode(language).toStdString();
        for (qsizetype row = 0; row < keys.size(); ++row)
            ASSERT_EQ(own[row], keys[row]) << languageCode(language).toStdString();
    }
}

// A regional file that kept a row of its base language word for word, or a row that the base has lost,
// would hide a later change to the base.
TEST(Translations, ARegionalFileHoldsOnlyWhatItWordsOtherwiseInTheOrderOfItsBase)
{
    for (const Language language : regionalTextLanguages) {
        SCOPED_TRACE(languageCode(language).toStdString());
        const Translator translator(language);
        const std::vector<TextRow> base = rowsOf(useLang(language));
        auto next = base.begin();
        const std::vector<TextRow> own = rowsOf(language);
        EXPECT_FALSE(own.empty());
        for (const TextRow& row : own) {
            const std::string english = row.english.toStdString();
            // The search starts at the row found last and never goes back, which is how the order
            // is checked. With a base of A, B, C, a regional file of A, C passes, while C, A stops
            // at A because nothing after C matches.
            next = std::find_if(next, base.end(),
                                [&](const TextRow& each) { return each.english == row.english; });
            // Must stop the test, as the found row is read just below.
            ASSERT_NE(next, base.end()) << "not a row of the base, or out of its order: " << english;
            EXPECT_FALSE(row.translation.trimmed().isEmpty()) << english;
            EXPECT_NE(row.translation, next->translation) << english;
            // A counted row is checked with a count of 1, which takes the first form. The form is
            // copied first, because replace changes the string it is called on.
            if (row.forms.isEmpty())
                EXPECT_EQ(translator.translate(row.english), row.translation);
            else
                EXPECT_EQ(translator.translate(row.english, row.plural, 1),
                          QString(row.forms.front()).replace("%n", "1"));
            EXPECT_TRUE(tagsBalance(row.translation)) << row.translation.toStdString();
        }
    }
}

// Brazil quotes with “ ”: the guillemets of Portugal mark a text as European there.
TEST(Translations, BrazilQuotesAsBrazilDoes)
{
    const Translator brazil(BR);
    // Goes through Portugal's rows and not Brazil's, so that the texts which Brazil takes over
    // unchanged are searched too. A counted row is asked for with 2, which brings its plural.
    for (const TextRow& row : rowsOf(PT)) {
        const QString shown = row.plural.isEmpty() ? brazil.translate(row.english)
                                                   : brazil.translate(row.english, row.plural, 2);
        EXPECT_FALSE(shown.contains(u'«') || shown.contains(u'»')) << shown.toStdString();
    }
}

// English shows its key but for the few that it words otherwise, and so do the languages that read English.
TEST(Translations, EnglishWordsOtherwiseOnlyRowsOfTheOtherFilesInTheirOrder)
{
    const QStringList keys = keysOf(ES);
    qsizetype next = 0;
    const std::vector<TextRow> own = rowsOf(EN);
    EXPECT_FALSE(own.empty());
    for (const TextRow& row : own) {
        const std::string english = row.english.toStdString();
        // As in the regional files, searching onward from the last place found checks the order
        // along with the presence of the row.
        next = keys.indexOf(row.english, next);
        ASSERT_NE(next, -1) << "not a row of the others, or out of their order: " << english;
        EXPECT_FALSE(row.translation.trimmed().isEmpty()) << english;
        EXPECT_NE(row.translation, row.english) << english;
        EXPECT_TRUE(tagsBalance(row.translation)) << english;
        // AR and FA have no rows of their own and must show the wording of the English file, not
        // the bare key.
        for (const Language language : {EN, AR, FA})
            EXPECT_EQ(Translator(language).translate(row.english), row.translation) << english;
    }
}

// A caregiver follows a path by the words on the screen: the area, its tab, the button that turns to the
// play-time settings and the entry must read as it says.
TEST(Translations, ThePathsToThePlayTimeSettingsNameWhatTheScreensShow)
{
    // These are keys, so each must equal the text in the sources to the letter; the pieces are
    // joined by the compiler and the breaks between them mean nothing.
    const QString notes[] = {
        "Video PlayTime is disabled. If you want to reward your child with videos, go to <i>Parent's Corner "
        "> "
        "Settings > PlayTime Settings</i>.",
        "*We only recommend the Video Playtime reward if your child is not motivated otherwise. If you find "
        "that "
        "your child is satisfied with the other Playtimes, please disable the Video Playtime: <i>Parent's "
        "Corner "
        "> Settings > PlayTime Settings</i>",
    };
    const QString surprise =
        "Skip this screen and surprise your child with a random PlayTime. Go to: Setting > "
        "PlayTime Settings > Surprise with Random PlayTime";
    for (const Language language : allLanguages) {
        SCOPED_TRACE(languageCode(language).toStdString());
        const Translator translator(language);
        const QString area = translator.translate("Tools & Settings");
        EXPECT_EQ(translator.translate("Parent's Corner"), area)
            << "the back button names the area otherwise";
        // The path is built from the captions as each language shows them. Whoever rewords the
        // area, the tab or the button in one language must reword both notes and the surprise text
        // along with it. The separator " > " is the same everywhere.
        const QString way = area + " > " + translator.translate("Settings") + " > " +
                            translator.translate("Switch to PlayTime Settings");
        for (const QString& note : notes)
            EXPECT_TRUE(translator.translate(note).contains(way)) << translator.translate(note).toStdString();
        const QString shown = translator.translate(surprise);
        EXPECT_TRUE(shown.contains(way)) << shown.toStdString();
        // The entry must come last, with nothing after it, not even a full stop.
        EXPECT_TRUE(shown.endsWith(way + " > " + translator.translate("Surprise: any PlayTime")))
            << shown.toStdString();
    }
}

// In the list of games a caregiver tells the three visual-integration games apart by their names.
TEST(Translations, TheVisualIntegrationGamesHaveNamesOfTheirOwn)
{
    for (const Language language : textLanguages) {
        const Translator translator(language);
        QStringList names;
        // These are positions in the catalogue, so a game inserted before them would make this
        // test compare other games.
        for (const int game : {5, 15, 16})
            names << translator.translate(catalogue()[game].name);
        EXPECT_EQ(names.removeDuplicates(), 0) << names.join(" / ").toStdString();
    }
}

// The settings name the mascot as its own choices do, where the screens draw an acorn.
TEST(Translations, TheMascotsSettingNamesTheMascotAsItsChoicesDo)
{
    const std::pair<Language, QString> cases[] = {
        {EN, "mascot"},      {ES, "mascota"},  {PT, "mascote"},  {BR, "mascote"},
        {DE, "Maskottchen"}, {FR, "mascotte"}, {CA, "mascotte"}, {IT, "mascotte"},
        {RU, "талисман"},    {CN, "吉祥物"},   {KR, "마스코트"},
    };
    for (const auto& [language, mascot] : cases) {
        const Translator translator(language);
        const QString title = translator.translate(
            "Enable/Disable Smiley 'incorrect response' animation or Hide Smiley completely");
        EXPECT_TRUE(translator.translate("Hide the mascot").contains(mascot, Qt::CaseInsensitive));
        EXPECT_TRUE(title.contains(mascot, Qt::CaseInsensitive)) << title.toStdString();
        // The Russian word is sought without its first letter, so that it is found with a capital
        // or a small one, since these searches heed case.
        EXPECT_FALSE(title.contains("Smiley") || title.contains("майлик") || title.contains("笑脸") ||
                     title.contains("스마일리"))
            << title.toStdString();
    }
}

TEST(Translations, EveryCellReachesTheScreenUnchangedWithItsTagsInPairs)
{
    for (const Language language : textLanguages) {
        const Translator translator(language);
        for (const TextRow& row : rowsOf(language)) {
            // A counted row is checked through its forms and leaves the loop early, so its tags
            // are not looked at here. The count 5 brings the last form even in Russian, where 2
            // would bring the middle one.
            if (!row.plural.isEmpty()) {
                // One and many counts, whose forms are the first and the last of every language.
                for (const auto& [n, form] :
                     {std::pair(1, row.forms.first()), std::pair(5, row.forms.last())})
                    EXPECT_EQ(translator.translate(row.english, row.plural, n),
                              QString(form).replace("%n", QString::number(n)));
                continue;
            }
            const QString shown = translator.translate(row.english);
            // A cell left empty shows the English key, so this test passes with it;
            // EveryRowIsFilledInEveryLanguage is the one that reports the gap.
            EXPECT_EQ(shown, row.translation.isEmpty() ? row.english : row.translation);
            EXPECT_TRUE(tagsBalance(shown)) << shown.toStdString();
        }
    }
}

// French sets off a colon, a semicolon, a question mark and an exclamation mark by a space that no line break
// parts from them.
TEST(Translations, FrenchSetsOffItsTallPunctuationByANoBreakSpace)
{
    // Finds a mark without U+00A0 or the narrow U+202F right before it, so an ordinary blank
    // counts as bare. A mark followed by two slashes is let through, for the colon of a web
    // address. In a pair such as "?!" the second mark would need a space of its own.
    static const QRegularExpression bare(R"((?<![\x{a0}\x{202f}])[:;!?](?!//))");
    for (const Language language : {FR, CA}) {
        for (const TextRow& row : rowsOf(language)) {
            for (const QString& text : row.plural.isEmpty() ? QStringList{row.translation} : row.forms)
                EXPECT_FALSE(text.contains(bare))
                    << languageCode(language).toStdString() << ": " << text.toStdString();
        }
    }
}

// A line that leads up to what follows it, a value or a list, holds its colon, and so the colon of its
// language: Chinese writes it full width, the others close up to the word before it.
TEST(Translations, ALineThatLeadsUpToAValueHoldsTheColonOfItsLanguage)
{
    // Matches a key that ends in a colon, or in a colon, a blank and one placeholder, such as
    // "Level: %1".
    static const QRegularExpression leads(R"(:( %\d)?$)");
    static const QRegularExpression spacedColon(R"(\s:)");
    for (const Language language : textLanguages) {
        // French does part its colon from the word, as the test above demands, so this rule cannot
        // hold for it.
        if (language == FR)
            continue;
        for (const TextRow& row : rowsOf(language)) {
            if (!row.english.contains(leads) || row.translation.isEmpty())
                continue;
            const QString& text = row.translation;
            // For Chinese an ordinary colon anywhere in the text fails, not only one at its end.
            EXPECT_FALSE(language == CN ? text.contains(':') : text.contains(spacedColon))
                << languageCode(language).toStdString() << ": " << text.toStdString();
        }
    }
}

TEST(Translations, EveryRowIsFilledInEveryLanguage)
{
    for (const Language language : textLanguages) {
        // The gaps of a language are gathered before the comparison, so one failure names them
        // all.
        QStringList empty;
        for (const TextRow& row : rowsOf(language)) {
            // A form counts as lacking when it is empty or a single blank; contains compares whole
            // forms, so a blank within a form does no harm.
            const bool formLacking = row.forms.contains(QString()) || row.forms.contains(" ");
            if (row.translation.trimmed().isEmpty() || formLacking)
                empty << row.english;
        }
        EXPECT_EQ(empty, QStringList()) << languageCode(language).toStdString();
    }
}

TEST(Translations, EveryTextOfTheCatalogueHasARow)
{
    QStringList texts;
    for (const Game& game : catalogue()) {
        texts << game.name << gameAim(game) << gameDescription(game) << categoryName(game.category);
        for (const Legend& legend : gameLegends(game))
            texts << legend.caption;
    }
    EXPECT_EQ(withoutARow(texts), QStringList());
}

TEST(Translations, EveryTextOfTheScreensHasARow)
{
    // C++ and QML are searched apart, each with its own check that something was found. In a joint
    // search, a pattern that no longer matched one kind would go unnoticed behind the finds of the
    // other.
    for (const QStringList& files : {QStringList{"*.cpp", "*.h"}, QStringList{"*.qml"}}) {
        QStringList texts;
        QDirIterator sources(sourceDir() + "/src", files, QDir::Files, QDirIterator::Subdirectories);
        while (sources.hasNext())
            texts << literalsTranslatedIn(contentsOf(sources.next()));
        ASSERT_FALSE(texts.isEmpty()) << "the search of the sources is broken";
        EXPECT_EQ(withoutARow(texts), QStringList());
    }
}

// A tip is chosen by the number of its line, so a lost line would shift all that follow.
TEST(Translations, EveryLongTextIsThereInEveryLanguageLineForLine)
{
    const QMap<QString, QString> english = longTextsOf(EN);
    ASSERT_FALSE(english.isEmpty());
    for (const Language language : textLanguages) {
        const QMap<QString, QString> own = longTextsOf(language);
        for (const auto& [name, text] : own.asKeyValueRange()) {
            SCOPED_TRACE((languageCode(language) + '/' + name).toStdString());
            EXPECT_EQ(text.count('\n'), english.value(name).count('\n'));
            EXPECT_TRUE(tagsBalance(text));
        }
        // The loop goes only through the language's own files and cannot notice one that is
        // lacking; this comparison does. QMap sorts its keys, so only the names count.
        EXPECT_EQ(own.keys(), english.keys()) << languageCode(language).toStdString();
    }
}

// The tip on the tour is shown beside the home screen's tour button, which it names.
TEST(Translations, TheTourTipNamesTheTourButtonAsItReads)
{
    std::vector<Language> languages(textLanguages.begin(), textLanguages.end());
    languages.push_back(EN);
    languages.push_back(BR); // its own tips
    for (const Language language : languages) {
        // The tour tip is the second line of the file. value() gives an empty text for a file or
        // line that is not there, and the search for the caption then fails in the ordinary way.
        const QString tip = longTextsOf(language).value("TipsForParents.txt").split('\n').value(1);
        const QString caption = Translator(language).translate("Tour All Games");
        EXPECT_TRUE(tip.contains(caption, Qt::CaseInsensitive))
            << languageCode(language).toStdString() << ": " << tip.toStdString();
    }
}

} // namespace
} // namespace oskelund
