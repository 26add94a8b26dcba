/*
 * Hands out the generator for whichever of the four sentence games is asked for. Any other game
 * type gives a null pointer, so a caller has to check the result before using it.
 */
#include "games/sentences/Sentences.h"

#include "games/sentences/CarriesOrRides.h"
#include "games/sentences/CatchUp.h"
#include "games/sentences/GardenHose.h"
#include "games/sentences/TimeOrder.h"

namespace oskelund::sentences {

std::unique_ptr<Generator> makeGenerator(GameType type)
{
    switch (type) {
    case GameType::TimeOrder: return makeTimeOrderGenerator();
    case GameType::CatchUp: return makeCatchUpGenerator();
    case GameType::GardenHose: return makeGardenHoseGenerator();
    case GameType::CarriesOrRides: return makeCarriesOrRidesGenerator();
    default: return nullptr;
    }
}

} // namespace oskelund::sentences
