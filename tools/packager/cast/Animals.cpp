/*
 * Turns an animal's or a wooden toy's number into a picture. An animal's number picks a table row
 * that says where its artwork comes from; the artwork is loaded, turned or tinted as its source
 * needs, recoloured for two pale animals, and last fitted to a common frame. A toy goes a shorter
 * way, from a table of names to a tinted drawing. Position is the number in both tables: the
 * static_asserts catch a wrong count, but not two rows that changed places.
 */
#include "cast/Animals.h"

#include "support/Error.h"

#include <iterator>

namespace oskelund::packager {
namespace {

// Says which loader and folder a name belongs to. A Noun shares its drawing with the nouns, and so
// has to be given its colour here.
enum class Source { Noto, Drawn, Noun };

struct Portrait {
    Source source;
    const char* name;
    // Takes effect for Noto portraits alone; drawingOf does not read it for the other sources.
    double turn = 0; // degrees clockwise, for one seen from above that would otherwise head upward
};

using enum Source;

// In the order of Animal. We draw those that Noto has only as a head, in an odd pose, as a nursery
// figure, or not at all.
// clang-format off
constexpr Portrait portraits[] = {
    {Noun, "dog"},              {Drawn, "cat"},             {Noto, "rabbit"},           {Drawn, "monkey"},
    {Noto, "cow"},              {Noto, "horse"},            {Drawn, "bear"},            {Noto, "elephant"},
    {Noto, "giraffe"},          {Drawn, "lion"},            {Noto, "duck"},             {Drawn, "dinosaur"},
    {Drawn, "turtle"},          {Drawn, "sheep"},           {Drawn, "crocodile"},       {Noto, "hippopotamus"},
    {Noto, "zebra"},            {Drawn, "leopard"},         {Drawn, "lizard"},          {Drawn, "bird"},
    {Noto, "whale"},            {Noto, "rhinoceros"},       {Noto, "mouse"},            {Drawn, "frog"},
    {Noto, "snail"},            {Noto, "lady-beetle", -30}, {Drawn, "ostrich"},         {Drawn, "donkey"},
    {Noto, "eagle"},            {Noto, "kangaroo"},         {Noto, "sloth"},            {Noto, "worm"},
    {Drawn, "starfish"},        {Drawn, "pig"},             {Noto, "fish"},             {Noto, "penguin"},
    {Noto, "goat"},             {Noto, "jellyfish"},        {Noto, "octopus"},          {Noto, "snake"},
    {Noto, "butterfly"},        {Drawn, "chicken"},         {Drawn, "sea-lion"},        {Noto, "seal"},
    {Drawn, "moose"},           {Noto, "owl"},              {Noto, "deer"},             {Drawn, "white-bear"},
    {Drawn, "puffin"},          {Drawn, "wolf"},            {Noto, "badger"},           {Noto, "parrot"},
};
// clang-format on
static_assert(std::size(portraits) == animalCount);

constexpr const char* woodenToys[] = {
    "elephant", "giraffe", "sheep", "crocodile", "hippo", "zebra", "leopard", "lizard", "cat", "bird",
};
static_assert(std::size(woodenToys) == woodenToyCount);

// Noto's bunny and mouse are so pale that they fade into our backgrounds.
Drawing withVisibleCoat(Animal which, const Drawing& drawing)
{
    // Every other animal leaves here as it came.
    if (which != Animal::Bunny && which != Animal::Mouse)
        return drawing;
    const QColor coat(which == Animal::Bunny ? "#c4b09e" : "#a5a9b1");
    return drawing.recoloured(coat, {"#dfdfdf", "#a8a8a8", "#a9a9a9", "#8e9395"});
}

// Drawn takes the default branch, so that every path returns a drawing.
Drawing drawingOf(const Portrait& portrait)
{
    switch (portrait.source) {
    case Noto: return noto(portrait.name).rotated(portrait.turn);
    case Noun: return art(QStringLiteral("nouns/") + portrait.name).tinted(QColor("#d3a065"));
    default: return art(QStringLiteral("animals/") + portrait.name);
    }
}

} // namespace

Drawing animal(Animal which)
{
    // The bounds are checked in the other overload, for both ways of asking.
    return animal(int(which));
}

Drawing animal(int number)
{
    // A plain array does not check its index, so this must come first. With 52 animals, 0 to 51
    // pass, and -1 and 52 throw.
    if (number < 0 || number >= animalCount)
        throw Error(QStringLiteral("there is no animal %1").arg(number));
    // The fit comes after the turn, so that the frame holds the animal as turned. Number 25, the
    // ladybug, is rotated by -30 degrees and only then stood in its frame.
    return withVisibleCoat(Animal(number), drawingOf(portraits[number])).fit(boxOf({128, 128}), standing);
}

Drawing woodenToy(int number, QColor paint)
{
    if (number < 0 || number >= woodenToyCount)
        throw Error(QStringLiteral("there is no wooden toy %1").arg(number));
    return art(QStringLiteral("wooden-toys/") + woodenToys[number]).tinted(paint);
}

} // namespace oskelund::packager
