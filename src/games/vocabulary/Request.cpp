#include "games/vocabulary/Request.h"

#include "language/Grammar.h"

#include <algorithm>
#include <array>

namespace oskelund::vocabulary {
namespace {

using enum Language;

// Capitals stand for the words that vary; the rest are the names of clips. A negated request says where the
// thing may go (KIND: a colour, an animal, someone, somewhere) and then every place that it may not go to,
// in their order. A plain "not to the cat" would read as a prohibition, or as half of a contrast. Korean
// marks each of several places, which would otherwise run together: "새도, 공룡도 아닌 다른 동물에게".
struct Frame {
    std::vector<Language> languages;
    const char* affirmative;
    const char* negatedHead;
    const char* firstExcluded;
    const char* furtherExcluded;          // each place after the first
    const char* firstOfSeveral = nullptr; // where the first of several is said otherwise than a lone one
    const char* negatedTail = "";
    const char* lastOfSeveral = nullptr; // where a list ends otherwise than it goes on: "A, B and C"
};

// The first frame of each table also serves a language that has none.
// clang-format off
const std::vector<Frame> takingFrames = {
    {{EN, DE, RU},
           "TAKE THING TO PLACE",                 "TAKE THING KIND",   "_but_not TO PLACE",
           "_and _not TO PLACE"},
    {{ES}, "TAKE THING TO PLACE",                 "TAKE THING KIND",   "_but_not_place A_PLACE",
           "_nor A_PLACE"},
    {{PT}, "TAKE THING TO PLACE",                 "TAKE THING KIND",   "_but_not TO PLACE",
           "_nor TO PLACE"},
    {{IT}, "TAKE THING DESTINATION",              "TAKE THING KIND",   "_but_not DESTINATION",
           "_nor DESTINATION"},
    {{FR}, "BRING THING DESTINATION",             "BRING THING KIND",  "_but_not DESTINATION",
           "_nor DESTINATION",                    "_but_neither DESTINATION"},
    {{AR}, "TAKE THING TO PLACE",                 "TAKE THING KIND",   "PLACE",
           "AND_PLACE"},
    {{CN}, "_bring THING BRING PLACE THERE",      "_bring THING KIND", "_not_to PLACE THITHER",
           "_nor_to PLACE THITHER"},
    {{FA}, "THING _ra TO PLACE TAKE",             "THING _ra KIND",    "PLACE",
           "_comma PLACE",                        nullptr,             "TAKE",               "_and PLACE"},
    {{KR}, "THING PARTICLE PLACE TO BRING_TO",    "THING PARTICLE",    "PLACE _besides",
           "_comma PLACE _also",                  "PLACE _also",       "KIND BRING",         "_comma PLACE _also_not"},
};

const std::vector<Frame> puttingFrames = {
    {{EN, DE},
           "_put THING prep_0 PLACE",             "_put THING KIND",   "_but_not prep_0 PLACE",
           "_and _not prep_0 PLACE"},
    {{AR}, "_put THING prep_0 PLACE",             "_put THING KIND",   "PLACE",
           "AND_PLACE"},
    {{ES}, "_put THING prep_0_s_m PLACE",         "_put THING KIND",   "_but_not_place prep_0_s_m PLACE",
           "_nor prep_0_s_m PLACE"},
    {{PT}, "_put THING prep_0_s_m PLACE",         "_put THING KIND",   "_but_not prep_0_s_m PLACE",
           "_nor prep_0_s_m PLACE"},
    {{IT}, "_put THING prep_0_s_m circle PLACE",  "_put THING KIND",   "_but_not prep_0_s_m circle PLACE",
           "_nor prep_0_s_m circle PLACE"},
    {{FR}, "_put THING prep_0_s_m circle PLACE",  "_put THING KIND",   "_but_not prep_0_s_m circle PLACE",
           "_nor prep_0_s_m circle PLACE",        "_but_neither prep_0_s_m circle PLACE"},
    {{RU}, "_put THING prep_0 PLACE circle",      "_put THING KIND",   "_but_not prep_0 PLACE circle",
           "_and _not prep_0 PLACE circle"},
    {{CN}, "_put THING dao__ PLACE prep_0",       "_put THING KIND",   "_not_on PLACE prep_0",
           "_nor_on PLACE prep_0"},
    {{FA}, "THING _ra prep_0 PLACE _put__no_ra",  "THING _ra KIND",    "PLACE",
           "_comma PLACE",                        nullptr,             "_put__no_ra",        "_and PLACE"},
    {{KR}, "THING PARTICLE PLACE prep_0 _put_polite", "THING PARTICLE", "PLACE _besides",
           "_comma PLACE _also",                  "PLACE _also",       "KIND _put_polite",   "_comma PLACE _also_not"},
};
// clang-format on

const Frame& frameFor(Word place, Language language)
{
    const std::vector<Frame>& frames = place.topic == Topic::Colours ? puttingFrames : takingFrames;
    const auto frame = std::ranges::find_if(
        frames, [&](const Frame& each) { return std::ranges::count(each.languages, useLang(language)) > 0; });
    return frame == frames.end() ? frames.front() : *frame;
}

constexpr Word babyOfTheFamily{Topic::Family, 6}, babyAmongVehicles{Topic::Vehicles, 15};

bool isBaby(Word thing)
{
    return thing == babyOfTheFamily || thing == babyAmongVehicles;
}

// Someone, or an animal: taken along, not handed over as a thing.
bool lives(Word thing)
{
    constexpr Word runner{Topic::Vehicles, 11};
    return thing.topic == Topic::Animals || thing.topic == Topic::Family || thing == runner || isBaby(thing);
}

// Of what lives, what can be led on foot: not a baby, nor an animal that swims, crawls, flies or sits in a
// hand.
bool walks(Word thing)
{
    // bird, whale, mouse, frog, snail, ladybird, eagle, worm, starfish, fish, jellyfish, octopus, snake,
    // butterfly, sea lion, seal, owl, puffin, parrot
    constexpr std::array carried = {19, 20, 22, 23, 24, 25, 28, 31, 32, 34,
                                    37, 38, 39, 40, 42, 43, 45, 48, 51};
    if (thing.topic == Topic::Animals)
        return std::ranges::count(carried, thing.number()) == 0;
    return lives(thing) && !isBaby(thing);
}

// Russian leads what can walk ("отведите"), and carries the rest ("отнесите").
QString take(Word thing, Language language)
{
    return language == RU && !walks(thing) ? "otnesi" : "_take";
}

// Chinese takes what lives to a place ("带到"), holds a baby out to someone ("抱给") and hands a thing to
// someone ("拿给"). Korean leads an animal or a child, escorts a grown-up ("모셔다 드리세요") and brings a
// thing; French leads ("amenez") and brings ("apportez").
QString bring(Word thing, Word place, Language language)
{
    if (language == CN && isBaby(thing) && place.topic == Topic::Family)
        return "_to_hold_out";
    if (language == CN)
        return lives(thing) ? "_to_lead" : place.topic == Topic::Home ? "_to_carry" : "_to_hand";
    if (thing.topic == Topic::Family && language == KR)
        return isGrownUp(thing) ? "_bring_escort" : "_bring_lead";
    return lives(thing) ? "_bring_lead" : "_bring_thing";
}

// Korean honours a grandparent who receives, whatever is brought: "기타를 할아버지께 갖다 드리세요"; a
// grown-up is escorted in any case.
QString honouringElder(const QString& verb, Word place)
{
    return isElder(place) && verb != "_bring_escort" ? verb + "_up" : verb;
}

// "那里" makes a person, an animal or a piece of furniture a place; a room is one already, and a thing
// handed needs none.
QStringList there(Word place, bool handed)
{
    constexpr std::array rooms = {10, 12, 13, 14}; // playground, school, kitchen, bathroom
    const bool isRoom = place.topic == Topic::Home && std::ranges::count(rooms, place.number()) > 0;
    if (handed || isRoom)
        return {};
    return {"_to_ending"};
}

// Where a thing may go, said before the places that are excluded. Chinese takes an animal to "another
// animal" ("别的动物"), and anything else to "an animal" ("一只动物").
QString kind(Word thing, Word place, Language language)
{
    const bool another = language != CN || thing.topic == Topic::Animals;
    switch (place.topic) {
    case Topic::Colours: return "_on_a_colour";
    case Topic::Animals: return another ? "_to_an_animal" : "_to_any_animal";
    case Topic::Family: return "_to_someone";
    default: return "_somewhere";
    }
}

// Arabic says "و" as one with the place after it: "والأصفر".
QString joinedWithAnd(Word place)
{
    switch (place.topic) {
    case Topic::Animals: return clipOf("anda_", place);
    case Topic::Colours: return clipOf("coan_", place);
    case Topic::Family: return clipOf("faan_", place);
    default: return clipOf("noan_", place);
    }
}

// Spanish leaves a place out with "a", which merges with the article ("pero no al parque ni a la mesa"): "no
// hasta el parque" would be heard as "not as far as the park". A person or an animal keeps "hasta".
QStringList spanishTo(Word place, const Request& request)
{
    if (place.topic == Topic::Home)
        return destination(place, request.language);
    return toward(place, request.language) + request.namePlace(place, request.language);
}

QStringList filledIn(const QString& tokens, const Request& request, Word place)
{
    QStringList clips;
    for (const QString& token : tokens.split(' ', Qt::SkipEmptyParts)) {
        if (token == "TAKE")
            clips << take(request.thing, request.language);
        else if (token == "THING")
            clips << saidAsThing(request.thing, request.language);
        else if (token == "_put")
            clips << putVerb(request.language,
                             request.thing.topic == Topic::Balls ? request.thing.number() : noNoun);
        else if (token == "PARTICLE")
            clips << koreanObjectParticle(request.thing);
        else if (token == "TO")
            clips << toward(place, request.language);
        else if (token == "BRING")
            clips << bring(request.thing, place, request.language);
        else if (token == "BRING_TO")
            clips << honouringElder(bring(request.thing, place, request.language), place);
        else if (token == "THERE")
            clips << there(place, !lives(request.thing) ||
                                      bring(request.thing, place, request.language) == "_to_hold_out");
        else if (token == "THITHER") // after "带到", whatever is brought
            clips << there(place, false);
        else if (token == "DESTINATION")
            clips << destination(place, request.language);
        else if (token == "PLACE")
            clips << request.namePlace(place, request.language);
        else if (token == "A_PLACE")
            clips << spanishTo(place, request);
        else if (token == "KIND")
            clips << kind(request.thing, place, request.language);
        else if (token == "AND_PLACE")
            clips << joinedWithAnd(place);
        else
            clips << token;
    }
    return clips;
}

} // namespace

QStringList Request::to(Word place) const
{
    return filledIn(frameFor(place, language).affirmative, *this, place);
}

QStringList Request::notTo(std::span<const Word> places) const
{
    const Frame& frame = frameFor(places.front(), language);
    const bool several = places.size() > 1;
    QStringList clips = filledIn(frame.negatedHead, *this, places.front());
    clips << filledIn(several && frame.firstOfSeveral ? frame.firstOfSeveral : frame.firstExcluded, *this,
                      places.front());
    for (const Word place : places.subspan(1)) {
        const bool last = place == places.back() && frame.lastOfSeveral;
        clips << filledIn(last ? frame.lastOfSeveral : frame.furtherExcluded, *this, place);
    }
    return clips << filledIn(frame.negatedTail, *this, places.front());
}

} // namespace oskelund::vocabulary
