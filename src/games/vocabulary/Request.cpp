#include "games/vocabulary/Request.h"

#include "language/Grammar.h"

#include <algorithm>
#include <array>

namespace oskelund::vocabulary {
namespace {

using enum Language;

// Capitals stand for the words that vary; the rest are the names of clips.
struct Frame {
    std::vector<Language> languages;
    const char* affirmative;
    const char* negatedHead;
    const char* negatedClause; // once for each place
    const char* joiner = "_and";
};

// The first frame of each table also serves a language that has none.
// clang-format off
const std::vector<Frame> takingFrames = {
    {{EN, ES, PT, FR, DE, RU, AR},
           "TAKE THING TO PLACE",                 "TAKE THING",            "_not TO PLACE"},
    {{IT}, "TAKE THING DESTINATION",              "TAKE THING",            "_not TO PLACE"},
    {{CN}, "_bring THING BRING PLACE THERE",      "TAKE THING",            "_not_to PLACE _to_ending"},
    {{FA}, "THING _ra TO PLACE TAKE",             "THING _ra TAKE",        "_not TO PLACE"},
    {{KR}, "THING PARTICLE PLACE TO BRING",       "THING PARTICLE",        "PLACE TO TAKE _not"},
};

const std::vector<Frame> puttingFrames = {
    {{EN, DE, AR},
           "_put THING prep_0 PLACE",             "_put THING",            "_not prep_0 PLACE"},
    {{ES, PT},
           "_put THING prep_0_s_m PLACE",         "_put THING",            "_not prep_0_s_m PLACE"},
    {{FR, IT},
           "_put THING prep_0_s_m circle PLACE",  "_put THING",            "_not prep_0_s_m circle PLACE"},
    {{RU}, "_put THING prep_0 PLACE circle",      "_put THING",            "_not prep_0 PLACE circle"},
    {{CN}, "_put THING dao__ PLACE prep_0",       "_put THING",            "_not_zai PLACE prep_0"},
    {{FA}, "THING _ra prep_0 PLACE _put__no_ra",  "THING _ra _put__no_ra", "_not prep_0 PLACE"},
    {{KR}, "THING PARTICLE PLACE prep_0 _put_polite", "THING PARTICLE",    "PLACE prep_0 _put _not"},
};
// clang-format on

const Frame& frameFor(Word place, Language language)
{
    const std::vector<Frame>& frames = place.topic == Topic::Colours ? puttingFrames : takingFrames;
    const auto frame = std::ranges::find_if(
        frames, [&](const Frame& each) { return std::ranges::count(each.languages, useLang(language)) > 0; });
    return frame == frames.end() ? frames.front() : *frame;
}

bool walks(Word thing)
{
    constexpr Word runner{Topic::Vehicles, 11};
    return thing.topic == Topic::Animals || thing.topic == Topic::Family || thing == runner;
}

// Russian leads what can walk, and carries what cannot.
QString take(Word thing, Language language)
{
    return language == RU && !walks(thing) ? "otnesi" : "_take";
}

// Chinese leads what walks to a place ("带到"), and hands a thing to someone ("拿给"). Korean leads an animal
// or a child, escorts a grown-up ("모셔다 드리세요") and brings a thing.
QString bring(Word thing, Word place, Language language)
{
    if (language == CN)
        return walks(thing) ? "_to_lead" : place.topic == Topic::Home ? "_to_carry" : "_to_hand";
    if (thing.topic == Topic::Family)
        return isGrownUp(thing) ? "_bring_escort" : "_bring_lead";
    return walks(thing) ? "_bring_lead" : "_bring_thing";
}

// "那里" makes a person, an animal or a piece of furniture a place; a room is one already, and a thing
// handed needs none.
QStringList there(Word thing, Word place)
{
    constexpr std::array rooms = {10, 12, 13, 14}; // playground, school, kitchen, bathroom
    const bool isRoom = place.topic == Topic::Home && std::ranges::count(rooms, place.number()) > 0;
    if (!walks(thing) || isRoom)
        return {};
    return {"_to_ending"};
}

QStringList filledIn(const QString& tokens, const Request& request, Word place)
{
    QStringList clips;
    for (const QString& token : tokens.split(' ')) {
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
        else if (token == "THERE")
            clips << there(request.thing, place);
        else if (token == "DESTINATION")
            clips << destination(place);
        else if (token == "PLACE")
            clips << request.namePlace(place, request.language);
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
    QStringList clips = filledIn(frame.negatedHead, *this, places.front());
    for (const Word place : places) {
        if (place != places.front())
            clips << frame.joiner;
        clips << filledIn(frame.negatedClause, *this, place);
    }
    return clips;
}

} // namespace oskelund::vocabulary
