/*
 * Holds the wordings of the lexicon files against the grammar functions that choose particles and
 * genders by list and word number. wordsOf reads one topic's entries in file order, and a test
 * passes each position on as the word's number. The entries must therefore stand in the order of
 * their numbers, from 0 without a gap, or words are compared with their neighbours' particles.
 */
#include "language/Gender.h"
#include "language/Korean.h"
#include "testing/Folders.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

// Whoever rewords the lexicon must keep to the grammar's tables, or articles and particles go wrong.

namespace oskelund {
namespace {

using enum Language;

// The wordings of `prefix`0, `prefix`1 and so on.
QStringList wordsOf(Language language, const QString& topic, const QString& prefix)
{
    QFile file(test::sourceDir() + "/content/lexicon/" + languageCode(language) + '/' + topic + ".txt");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QString lines = QString::fromUtf8(file.readAll());
    // The number is matched but not captured, and the wording ends at a bar or at the line's end.
    const QRegularExpression entry('^' + prefix + R"(\d+ = ([^|\n]+))", QRegularExpression::MultilineOption);
    QStringList words;
    for (const auto& match : entry.globalMatch(lines))
        words << match.captured(1).trimmed();
    EXPECT_FALSE(words.isEmpty()) << prefix.toStdString();
    return words;
}

constexpr int firstSyllable = 0xAC00, finalsPerVowel = 28;

bool endsInConsonant(const QString& hangul)
{
    // The last character must be a composed syllable. 물 is U+BB3C, 3900 past the first, and 3900 %
    // 28 leaves 8: it ends in a consonant, yet in ㄹ, so takesLongDirection refuses it. A remainder
    // of 0 means an open syllable.
    return (hangul.back().unicode() - firstSyllable) % finalsPerVowel != 0;
}

// 로 follows a vowel and ㄹ alike.
bool takesLongDirection(const QString& hangul)
{
    constexpr int rieul = 8;
    return endsInConsonant(hangul) && (hangul.back().unicode() - firstSyllable) % finalsPerVowel != rieul;
}

TEST(SharedWords, KoreanWordsEndAsTheirParticlesRequire)
{
    const std::tuple<WordList, QString, QString> lists[] = {
        {WordList::Nouns, "nouns", "nopl_"},       {WordList::Animals, "animals", "anim_"},
        {WordList::Animals, "animals", "anme_"},   {WordList::Family, "people", "fami_"},
        {WordList::Vehicles, "vehicles", "vehi_"}, {WordList::Food, "food", "food_"},
    };
    for (const auto& [list, topic, prefix] : lists) {
        const QStringList words = wordsOf(KR, topic, prefix);
        for (int word = 0; word < words.size(); ++word) {
            EXPECT_EQ(postpositionForObject(KR, list, word) == "post_object_yi", endsInConsonant(words[word]))
                << words[word].toStdString();
        }
    }
}

TEST(SharedWords, KoreanPlacesEndAsTheirDirectionRequires)
{
    const QStringList nouns = wordsOf(KR, "nouns", "noun_");
    for (int place = 5; place < nouns.size(); ++place) {
        EXPECT_EQ(postpositionForDirection(KR, place) == "post_direction_euro",
                  takesLongDirection(nouns[place]))
            << nouns[place].toStdString();
    }
}

TEST(SharedWords, AnimalsHaveTheGenderOfTheirArticle)
{
    // The blank after each article matters: a bare "a" would take every Portuguese word in a- for
    // feminine.
    const std::pair<Language, QString> feminineArticles[] = {
        {ES, "la "}, {PT, "a "}, {FR, "la "}, {IT, "la "}, {DE, "die "}};
    for (const auto& [language, feminine] : feminineArticles) {
        const QStringList animals = wordsOf(language, "animals", "anim_");
        for (int animal = 0; animal < 20; ++animal) {
            EXPECT_EQ(genderAnimal(language, animal) == Gender::Feminine,
                      animals[animal].startsWith(feminine))
                << animals[animal].toStdString();
        }
    }
}

} // namespace
} // namespace oskelund
