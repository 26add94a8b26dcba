#pragma once

#include "games/Puzzle.h"
#include "games/phrases/PhraseLayout.h"
#include "storage/PictureDatabase.h"
#include "support/Random.h"

namespace oskelund::phrases {

// For a feature: any value that has a word, so never medium, grey or a single object.
constexpr int anyValue = -1;

// The features in which a decoy differs from the answer, a bit for each category of the table.
enum Difference { OtherNoun = 1, OtherSize = 2, OtherColour = 4, OtherCount = 8 };
using Differences = int;

// Pictures of the table "lang", showing one of the first `nouns` nouns: the answer, then its decoys.
std::vector<PictureRow> pickPictures(Features wanted, const std::vector<Differences>& decoys, int nouns,
                                     Random& random, const PictureDatabase& pictures);

Features featuresOf(const PictureRow& picture);
QSize pictureSize(Features features, const PictureDatabase& pictures);

// The pictures as pieces without targets, at shuffled places.
std::vector<Piece> offer(const std::vector<PictureRow>& picked, const Choices& choices, double scale,
                         Random& random);

// Throws Error if no row meets the conditions.
PictureRow pickRow(PictureTable table, const std::vector<PictureCondition>& conditions, Random& random,
                   const PictureDatabase& pictures);

} // namespace oskelund::phrases
