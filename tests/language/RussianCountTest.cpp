#include "language/Grammar.h"
#include "testing/Folders.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

// The forms are checked as the listener hears them: each clip name is looked up in the Russian lexicon, so a
// suffix that names the wrong word fails as surely as one that names no clip.

namespace oskelund {
namespace {

// The word clips of the Russian lexicon, by name.
std::map<QString, QString> russianWords()
{
    const QDir folder(test::sourceDir() + "/content/lexicon/RU");
    const QRegularExpression entry(R"(^(\S+) = ([^|\n]+))");
    std::map<QString, QString> words;
    for (const QString& name : folder.entryList({"*.txt"})) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
            if (line.startsWith('[')) // a section of clips kept elsewhere than the words
                break;
            if (const auto match = entry.match(line); match.hasMatch())
                words.emplace(match.captured(1), match.captured(2).trimmed());
        }
    }
    return words;
}

constexpr int dog = 0, cup = 1, ball = 2, car = 3, chair = 6, bed = 9;
constexpr int small = 1, large = 2;
constexpr int red = 1, green = 2, blue = 3, orange = 4;
constexpr int none = -1;

TEST(RussianCount, TheNumeralItsAdjectivesAndItsNounAgree)
{
    struct Case {
        int number;
        int noun;
        int size;
        int colour;
        bool object;
        const char* expected;
    };
    // clang-format off
    const Case cases[] = {
        // A living thing as the object of a verb: genitive throughout
        {2, dog,   small, green,  true,  "двух маленьких зелёных собак"},
        {3, dog,   large, blue,   true,  "трёх больших синих собак"},
        {4, dog,   none,  red,    true,  "четырёх красных собак"},
        // ... but as a subject it is counted as things are
        {3, dog,   none,  green,  false, "три зелёные собаки"},
        {2, dog,   small, none,   false, "две маленькие собаки"},
        // Things: feminine adjectives in the nominative plural, the others in the genitive, object or not
        {2, car,   small, green,  true,  "две маленькие зелёные машины"},
        {3, cup,   none,  red,    true,  "три красные чашки"},
        {4, ball,  large, none,   true,  "четыре больших мяча"},
        {2, ball,  none,  green,  true,  "два зелёных мяча"},
        {2, chair, none,  orange, false, "два оранжевых стула"},
        // From five on, the genitive plural for all
        {5, dog,   none,  green,  true,  "пять зелёных собак"},
        {7, dog,   small, none,   false, "семь маленьких собак"},
        {6, cup,   none,  red,    true,  "шесть красных чашек"},
        {9, bed,   small, blue,   false, "девять маленьких синих кроватей"},
    };
    // clang-format on
    const std::map<QString, QString> words = russianWords();
    const auto wordOf = [&](const QString& clip) {
        const auto word = words.find(clip);
        return word == words.end() ? "<no clip " + clip + ">" : word->second;
    };
    for (const auto& [number, noun, size, colour, object, expected] : cases) {
        const RussianCount count =
            russianCount(number, genderNoun(Language::RU, noun), isAnimateNoun(noun), object);
        QStringList said = {wordOf(QString("numb_%1").arg(number) + count.numeral)};
        if (size != none)
            said << wordOf(QString("size_%1").arg(size) + count.modifier);
        if (colour != none)
            said << wordOf(QString("colr_%1").arg(colour) + count.modifier);
        said << wordOf(count.noun + QString::number(noun));
        EXPECT_EQ(said.join(' ').toStdString(), expected) << number << " of noun " << noun;
    }
}

} // namespace
} // namespace oskelund
