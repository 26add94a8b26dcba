// The words of the vocabulary games that no graded set shows, and the family as the chain games line it up.

#include "cast/Animals.h"
#include "cast/Nouns.h"
#include "cast/People.h"
#include "cast/Things.h"
#include "families/Families.h"
#include "games/vocabulary/Word.h"

namespace oskelund::packager {
namespace {

using vocabulary::Topic;
using vocabulary::Word;

constexpr double cardMargin = 24;

void addCard(Package& package, Word word, const Drawing& drawing, double margin = cardMargin)
{
    package.picture(word.picture(), word.size(), drawing.fit(boxOf(word.size(), margin)));
}

void addPeople(Package& package)
{
    constexpr QSize size(210, 210);
    constexpr QRectF box(15, 30, 180, 180);
    // A piece is judged by its box. With its right margin, a person dropped on one place of a chain would
    // reach the marker of the next.
    constexpr QSize linedUpSize(150, size.height());
    for (int number = 0; number <= int(Person::Baby); ++number)
        package.picture(QStringLiteral("fami_0%1").arg(number), linedUpSize, person(number).placed(box));

    // The runner is missing, being one of the fast and slow.
    using enum Person;
    for (const Person who : {Doctor, Cook, Firefighter, Policeman, Farmer, Painter})
        package.picture(Word{Topic::Family, int(who)}.picture(), size, person(who).placed(box));
}

void addAnimals(Package& package)
{
    for (int entry = int(Animal::Pig); entry < wordCount(Topic::Animals); ++entry)
        addCard(package, {Topic::Animals, entry}, animal(entry), 26);
}

void addHome(Package& package)
{
    for (int entry = 0; entry < wordCount(Topic::Home); ++entry) {
        const Word word{Topic::Home, entry};
        addCard(package, word, noun(word.number()));
    }
}

void addVehicles(Package& package)
{
    constexpr int firstUngraded = 16;
    constexpr int train = 18; // borrowed from the table of trains
    for (int entry = firstUngraded; entry < vehicleCount; ++entry) {
        if (entry != train)
            addCard(package, {Topic::Vehicles, entry}, vehicle(entry));
    }
}

void addFood(Package& package)
{
    // The game lays the banana out smaller than the rest, which leaves it no room for a margin.
    constexpr int banana = 1;
    for (int entry = 0; entry < foodCount; ++entry)
        addCard(package, {Topic::Food, entry}, food(entry), entry == banana ? 1 : cardMargin);
}

} // namespace

void addVocabularyPictures(Package& package)
{
    addPeople(package);
    addAnimals(package);
    addHome(package);
    addVehicles(package);
    addFood(package);
}

} // namespace oskelund::packager
