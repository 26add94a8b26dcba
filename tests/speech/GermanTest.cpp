/*
 * Checks German wording, where article, ending and verb depend on gender, case and what is moved.
 * Builders for requests, sentences and word cards are called with numbered words, and expectLines
 * compares the result, said in German, with the text expected. The last test goes through whole
 * games instead: it takes puzzles one after another from a Visit and looks for the right pair of
 * adjectives in what each one says.
 */
#include "Spoken.h"

#include "games/literacy/WrittenPhrase.h"
#include "games/sentences/CarriesOrRides.h"
#include "games/sentences/CatchUp.h"
#include "games/sentences/GardenHose.h"
#include "games/vocabulary/Request.h"
#include "testing/Printing.h"
#include "testing/Visit.h"

namespace oskelund::test {
namespace {

using enum Language;
using namespace vocabulary;
using phrases::Phrase;
using phrases::Structure;
using sentences::Toy;

// These bare numbers serve the sentence builders and the word cards. A Request needs the topic as
// well, as in {Topic::Animals, monkey}.
constexpr int dog = 0, cat = 1, bunny = 2, monkey = 3, duck = 10, dinosaur = 11, turtle = 12;
constexpr Word zebra{Topic::Animals, 16}, giraffe{Topic::Animals, 8}, ball{Topic::Balls, 1};
constexpr Word boy{Topic::Family, 0}, mother{Topic::Family, 2}, uncle{Topic::Family, 8};
constexpr Word chair{Topic::Home, 1}, swings{Topic::Home, 6}, kitchen{Topic::Home, 8},
    bathroom{Topic::Home, 9};

// Builds a German card from a structure and the features of its object. The colour of the place is
// red unless given, and is heard just where the structure names it, as in "Hund auf rotem Tisch";
// "roter Hund" leaves it out.
QStringList phrase(Structure structure, phrases::Features object, int placeColour = 1)
{
    return literacy::writtenPhrase(structure,
                                   Phrase{.language = DE, .object = object, .placeColour = placeColour});
}

TEST(German, ToTheAnimalOrPersonIsContracted)
{
    const Request zebraRequest{zebra, DE};
    // "zu dem" becomes "zum" and "zu der" becomes "zur", but the plural keeps "zu den" and adds an
    // n: "zu den Schaukeln". Rooms are entered with "in" and the accusative, which gives "in die
    // Küche" and "ins Badezimmer". "Affe" is a weak noun and turns into "Affen".
    expectLines(DE, {
                        {zebraRequest.to(giraffe), "bringen Sie das Zebra zur Giraffe"},
                        {zebraRequest.to({Topic::Animals, monkey}), "bringen Sie das Zebra zum Affen"},
                        {Request{ball, DE}.to(uncle), "bringen Sie den Ball zum Onkel"},
                        {Request{ball, DE}.to(mother), "bringen Sie den Ball zur Mutter"},
                        {Request{boy, DE}.to(kitchen), "bringen Sie den Jungen in die Küche"},
                        {Request{boy, DE}.to(bathroom), "bringen Sie den Jungen ins Badezimmer"},
                        {Request{boy, DE}.to(swings), "bringen Sie den Jungen zu den Schaukeln"},
                        {Request{boy, DE}.to(chair), "bringen Sie den Jungen zum Stuhl"},
                    });
}

TEST(German, WhatStandsIsStoodAndWhatLiesIsLaid)
{
    constexpr Word blue{Topic::Colours, 2}, book{Topic::Balls, 3}, cup{Topic::Balls, 0};
    // The goal is the same in all three, so the verb depends on what is moved: a person and a cup
    // stand, a book lies.
    expectLines(DE, {
                        {Request{mother, DE}.to(blue), "stellen Sie die Mutter auf blau"},
                        {Request{cup, DE}.to(blue), "stellen Sie die Tasse auf blau"},
                        {Request{book, DE}.to(blue), "legen Sie das Buch auf blau"},
                    });
}

TEST(German, APlaceIsNamedWithItsArticle)
{
    // Masculine, plural and feminine are covered, and the plural "die Schaukeln" has the same
    // article as the feminine "die Schule".
    expectLines(DE, {
                        {saidAlone(chair, DE), "der Stuhl"},
                        {saidAlone(swings, DE), "die Schaukeln"},
                        {saidAlone({Topic::Home, 7}, DE), "die Schule"},
                    });
}

TEST(German, ThePassiveAgentIsContracted)
{
    constexpr int wasOvertakenByTwice = 9, overtookButWasOvertaken = 15, wasShoweredButDidNot = 9;
    // The agent follows "von" in the dative: "vom Dinosaurier", "von der Schildkröte", and "vom
    // Hasen" with the weak ending. Neighbouring literals join into one string, so the places where
    // they break mean nothing.
    expectLines(
        DE,
        {
            {sentences::catchUpSentence(wasOvertakenByTwice, {duck, dinosaur, turtle}, DE),
             "Stellen Sie sich vor: Die Tiere sind um die Wette gefahren. die Ente wurde vom Dinosaurier "
             "überholt "
             "der Dinosaurier wurde von der Schildkröte überholt Wer hat gewonnen?"},
            {sentences::catchUpSentence(overtookButWasOvertaken, {cat, dog, bunny}, DE),
             "Stellen Sie sich vor: Die Tiere sind um die Wette gefahren. die Katze hat den Hund überholt "
             "wurde "
             "aber vom Hasen überholt Wer hat gewonnen?"},
            // The negation stands before the participle, not before the object.
            {sentences::gardenHoseSentence(wasShoweredButDidNot, {duck, dinosaur, bunny}, DE),
             "Stellen Sie sich vor: Die Tiere haben mit einem Gartenschlauch gespielt. die Ente wurde vom "
             "Dinosaurier bespritzt aber die Ente hat den Hasen nicht bespritzt Welche Tiere sind nass?"},
            // With two animals, one is the answer.
            {sentences::gardenHoseSentence(0, {monkey, duck}, DE),
             "Stellen Sie sich vor: Die Tiere haben mit einem Gartenschlauch gespielt. der Affe ist trocken "
             "die "
             "Ente ist nass Welches Tier ist nass?"},
        });
}

TEST(German, AWeakNounEndsInEnAfterTheVerb)
{
    // Toys and their colours have numbers of their own: the elephant is 0, which is the dog among
    // the animals above, and orange is 3 here but 4 on the word cards below.
    constexpr int elephant = 0, giraffeToy = 1, zebraToy = 5, leopard = 6, red = 1, orange = 3, blue = 4;
    // Sentence 2 carries and takes the accusative, "den orangen Elefanten"; sentence 3 rides on
    // something and takes the dative, "auf dem roten Leoparden". Both nouns get their "en".
    expectLines(DE, {
                        {sentences::carriesOrRidesSentence(2, {giraffeToy, red}, {elephant, orange}, DE),
                         "die rote Giraffe trägt den orangen Elefanten"},
                        {sentences::carriesOrRidesSentence(3, {zebraToy, blue}, {leopard, red}, DE),
                         "das blaue Zebra reitet auf dem roten Leoparden"},
                    });
}

TEST(German, AWordCardWithoutArticleTakesTheStrongEnding)
{
    using enum Structure;
    constexpr int small = 1, large = 2, red = 1, green = 2, orange = 4, cup = 1, car = 3;
    // Without an article, or after "ein", the adjective has to show the gender: "roter Hund",
    // "großes oranges Auto", "kleine grüne Tasse". After "auf" it shows the dative, "rotem Tisch".
    // Where no count is given, the card says one.
    expectLines(DE, {
                        {phrase(SingleNumber, {.count = 1}), "eins"},
                        {phrase(SingleColour, {.colour = red}), "rot"},
                        {phrase(SingleSize, {.size = large}), "groß"},
                        {phrase(ColourNoun, {.noun = dog, .colour = red}), "roter Hund"},
                        {phrase(NumberSizeColourNoun, {.noun = dog, .size = small, .colour = red}),
                         "ein kleiner roter Hund"},
                        {phrase(NumberSizeColourNoun, {.noun = car, .size = large, .colour = orange}),
                         "ein großes oranges Auto"},
                        {phrase(NumberSizeColourNoun, {.noun = cup, .size = small, .colour = green}),
                         "eine kleine grüne Tasse"},
                        {phrase(ColourOfPlace, {.noun = dog}, red), "Hund auf rotem Tisch"},
                    });
}

// "Groß" and "klein" tell a tall animal from a short one, but a thing is "hoch" or "niedrig".
TEST(German, ATallThingIsHighAndATallAnimalBig)
{
    constexpr int tallObjects = 29, tallAnimals = 30, arranging = 10;
    // Two levels are tried, so that the wording is checked for arranging as well as for the first
    // level.
    for (const int level : {1, arranging}) {
        Visit things(tallObjects, level, DE), animals(tallAnimals, level, DE);
        // Each call of next() moves its visit on, so four puzzles are heard from both games at
        // each level.
        for (int puzzle = 0; puzzle < 4; ++puzzle) {
            // A puzzle may ask for either end of the scale, so one word of the pair is enough.
            EXPECT_THAT(said(spoken(things.next()).split(' '), DE).toStdString(),
                        testing::ContainsRegex("hoch|niedrig"));
            EXPECT_THAT(said(spoken(animals.next()).split(' '), DE).toStdString(),
                        testing::ContainsRegex("groß|klein"));
        }
    }
}

} // namespace
} // namespace oskelund::test
