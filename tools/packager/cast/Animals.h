#pragma once

#include "drawing/Drawing.h"

namespace oskelund::packager {

// By the numbers that the games and the clips share.
// clang-format off
enum class Animal {
    Dog, Cat, Bunny, Monkey, Cow, Horse, Bear, Elephant, Giraffe, Lion,                   // 0
    Duck, Dinosaur, Turtle, Sheep, Crocodile, Hippo, Zebra, Leopard, Lizard, Bird,        // 10
    Whale, Rhino, Mouse, Frog, Snail, Ladybug, Ostrich, Donkey, Eagle, Kangaroo,          // 20
    Sloth, Worm, Starfish, Pig, Fish, Penguin, Goat, Jellyfish, Octopus, Snake,           // 30
    Butterfly, Chicken, SeaLion, FurSeal, Moose, Owl, Deer, WhiteBear, Puffin, Wolf,      // 40
    Badger, Parrot,                                                                       // 50
};
// clang-format on
inline constexpr int animalCount = int(Animal::Parrot) + 1;

// The whole animal, facing left, standing in the frame 0 0 128 128.
Drawing animal(Animal which);
Drawing animal(int number);

inline constexpr int woodenToyCount = 10;

// A painted pull toy, facing left, with its wheels on the foot of its frame. 0-9 are elephant, giraffe,
// sheep, crocodile, hippo, zebra, leopard, lizard, cat and bird.
Drawing woodenToy(int number, QColor paint);

} // namespace oskelund::packager
