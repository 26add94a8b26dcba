#pragma once

#include "language/Language.h"

#include <QStringList>

#include <vector>

namespace oskelund::chains {

enum class Cast { Animals, Family };

// The thing at the head of the chain. Only the car is pushed and steered as well as pulled.
enum class Anchor { Car, Carrot, Cart };

QString generalIntroSentence(Anchor anchor);

// The clips of one sentence for each member of `chain`, which holds numbers of animals or of people.
QStringList chainStory(Anchor anchor, Cast cast, const std::vector<int>& chain, Language language);

} // namespace oskelund::chains
