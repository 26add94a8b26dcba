#include "games/vocabulary/Request.h"

#include <algorithm>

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
    {{EN, ES, PT, FR, IT, DE, RU, AR},
           "TAKE THING TO PLACE",                 "TAKE THING",            "_not TO PLACE"},
    {{CN}, "TAKE THING TO PLACE _to_ending",      "TAKE THING",            "_not_to PLACE _to_ending"},
    {{FA}, "THING _ra TO PLACE TAKE",             "THING _ra TAKE",        "_not TO PLACE"},
    {{KR}, "THING PARTICLE PLACE TO TAKE",        "THING PARTICLE",        "PLACE TO TAKE _not"},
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
    {{KR}, "THING PARTICLE PLACE prep_0 _put",    "THING PARTICLE",        "PLACE prep_0 _put _not"},
};
// clang-format on

const Frame& frameFor(Word place, Language language)
{
    const std::vector<Frame>& frames = place.topic == Topic::Colours ? puttingFrames : takingFrames;
    const auto frame = std::ranges::find_if(
        frames, [&](const Frame& each) { return std::ranges::count(each.languages, useLang(language)) > 0; });
    return frame == frames.end() ? frames.front() : *frame;
}

// Russian leads what can walk, and carries what cannot.
QString take(Word thing, Language language)
{
    constexpr Word runner{Topic::Vehicles, 11};
    const bool walks = thing.topic == Topic::Animals || thing.topic == Topic::Family || thing == runner;
    return language == RU && !walks ? "otnesi" : "_take";
}

QStringList filledIn(const QString& tokens, const Request& request, Word place)
{
    QStringList clips;
    for (const QString& token : tokens.split(' ')) {
        if (token == "TAKE")
            clips << take(request.thing, request.language);
        else if (token == "THING")
            clips << saidAsThing(request.thing, request.language);
        else if (token == "PARTICLE")
            clips << koreanObjectParticle(request.thing);
        else if (token == "TO")
            clips << toward(place, request.language);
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
