/*
 * Reduces the pictures and clips of a puzzle to meanings spelled alike, so that a test can compare
 * what is seen with what is heard. Pictures go through wordShown, which looks the file up in a
 * table of the vocabulary, while clips are read from their names alone. The other functions use
 * the same pictures to find where the answer lies and to make sure that there is just one.
 */
#include "testing/Naming.h"

#include <QHash>
#include <QRectF>
#include <QRegularExpression>

namespace oskelund::test {

using vocabulary::Topic;
using vocabulary::Word;

Word wordShown(const QString& file)
{
    // Built once, on first use. Where two words share a picture, the later topic replaces the
    // earlier one.
    static const QHash<QString, Word> words = [] {
        using enum Topic;
        QHash<QString, Word> byFile;
        for (const Topic topic : {Animals, Balls, Colours, Family, Home, Vehicles, Food}) {
            for (Word word{topic, 0}; word.entry < wordCount(topic); ++word.entry)
                byFile.insert(imageFile(word.picture()), word);
        }
        return byFile;
    }();
    // An unknown file fails the test but does not stop it; the caller then gets a default Word.
    EXPECT_TRUE(words.contains(file)) << qPrintable(file);
    return words.value(file);
}

QString meaningShown(const QString& file)
{
    // Indexed by the topic's number, so the order must follow the enumerators of Topic.
    static const QStringList lists = {"animal", "noun", "colour", "person", "noun", "vehicle", "food"};
    const Word word = wordShown(file);
    // The runner is in two lists, with one picture.
    return file == imageFile("op11_32") ? "runner"
                                        : lists[int(word.topic)] + ' ' + QString::number(word.number());
}

QStringList meaningsHeard(const Puzzle& puzzle)
{
    static const QRegularExpression wordClip(R"(^(an|no|co|f[an]|ve|fo)[a-z]{2}_(\d+))");
    static const QHash<QString, QString> lists = {{"an", "animal"}, {"no", "noun"},   {"co", "colour"},
                                                  {"fa", "person"}, {"fn", "person"}, {"ve", "vehicle"},
                                                  {"fo", "food"}};
    QStringList meanings;
    for (const Clip& clip : puzzle.instruction) {
        // "anme_7" gives "an" and "7", hence "animal 7". Clips that do not match, such as those of
        // other words, are skipped.
        if (const auto match = wordClip.match(clip.name); match.hasMatch()) {
            const QString meaning = lists[match.captured(1)] + ' ' + match.captured(2);
            meanings << (meaning == "person 15" || meaning == "vehicle 11" ? "runner" : meaning);
        }
    }
    return meanings;
}

QString placeOfAnswer(const Puzzle& puzzle)
{
    const auto box = [](const QString& file, QPointF topLeft, double scale) {
        return QRectF(topLeft, QSizeF(wordShown(file).size()) * globalScale * scale);
    };
    const Piece& piece = puzzle.pieces.front();
    // Needs a first piece with a target; value() throws without one.
    const QPointF centre = box(piece.file, piece.target.value(), piece.scale).center();
    for (const FixedPicture& place : puzzle.fixed) {
        if (box(place.file, place.topLeft, place.scale).contains(centre))
            return place.file;
    }
    return {};
}

void expectOneAnswer(const Puzzle& puzzle)
{
    QStringList files;
    for (const Piece& piece : puzzle.pieces) {
        // The list is empty only while the first piece is looked at, so that piece must have a
        // target and the later ones must not.
        EXPECT_EQ(piece.target.has_value(), files.isEmpty());
        EXPECT_TRUE(piece.wrongPlaces.empty());
        files << piece.file;
    }
    for (const FixedPicture& place : puzzle.fixed)
        files << place.file;
    EXPECT_EQ(files.removeDuplicates(), 0);
}

} // namespace oskelund::test
