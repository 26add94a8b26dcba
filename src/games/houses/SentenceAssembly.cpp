#include "games/houses/SentenceAssembly.h"

#include "language/Grammar.h"
#include "language/Korean.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace oskelund::houses {
namespace {

constexpr std::array requestVerbs = {"_put", "_place", "_drag"};
constexpr std::array closingRequests = {"_move_animals_home", "_show_animals_home", "_take_animals_home",
                                        "_bring_animals_home"};

// One step from English word order towards another. A token "word@1" agrees with the animal n1.
struct Rewrite {
    Rewrite(const char* pattern, const char* replacement) : pattern(pattern), replacement(replacement) {}

    QRegularExpression pattern;
    QString replacement;
};

// The steps of a language, in the order in which they apply.
std::vector<Rewrite> rewritesFor(Language language)
{
    // clang-format off
    const Rewrite putAsDescription      {R"(^put (n\d) (.*))",              R"(_imagine _pause05 \1 _lives \2 ending)"};
    const Rewrite moveAsDescription     {R"(^_move_animals_so_that (.*))",  R"(_imagine _pause05 \1 ending)"};
    const Rewrite relativeAsMainClause  {R"((n\d) _which_\w+)",             R"(\1 _pause \1 _lives)"};
    const Rewrite relationAfterNoun     {R"((prep_\d+) (n\d))",             R"(\2 \1)"};
    const Rewrite verbEndsClause        {R"(_lives (.+?) (_pause|ending))", R"(\1 _lives \2)"};
    const Rewrite pronounAgrees         {R"(n(\d) (_which_\w+))",           R"(n\1 \2@\1)"};
    const Rewrite moveAsImagine         {R"(^_move_animals_so_that (.*))",  R"(_imagine \1 ending)"};

    std::vector<Rewrite> rewrites;
    switch (language) {
    case Language::KR:
        return {putAsDescription, moveAsDescription, relativeAsMainClause,
                {R"((prep_\d+) _both n1 and_n2)", R"(n1 _and_between_nouns@1 n2 \1)"},
                relationAfterNoun,
                {R"(n(\d) _lives)",               R"(n\1 ppsub@\1 _lives)"},
                verbEndsClause,
                // Each place has its verb: "사자 아래에 살고, 코끼리 위에 살아요".
                {R"(_and (n\d prep_\d+ _lives))", R"(_lives_and _pause05 \1)"},
                {"prep_14",                       "prep_12"}};
    case Language::FA:
        return {putAsDescription, moveAsDescription, relativeAsMainClause, verbEndsClause, {" _both", ""}};
    case Language::CN:
        // "Both" can only follow a subject, so the two sides of such a clause change places.
        return {{"n0 _lives prep_10 _both n1 and_n2", "n1 and_n2 _both _lives prep_15 n0"},
                {"n0 _lives prep_15 _both n1 and_n2", "n1 and_n2 _both _lives prep_10 n0"},
                {"n0 _lives prep_2 _both n1 and_n2",  "n1 and_n2 _both _lives prep_14 n0"},
                {"n0 _lives prep_14 _both n1 and_n2", "n1 and_n2 _both _lives prep_2 n0"},
                {R"((n\d) _which_is)",                R"(\1 _pause put \1)"},
                relativeAsMainClause, relationAfterNoun,
                {R"(put (n\d))",                      R"(_put \1 dao__)"},
                {"_lives",                            "_lives zai__"},
                // Two places of one animal are listed, not added: "狮子下面、大象上面".
                {R"(_and (n\d prep_))",               R"(_pause05 \1)"}};
    case Language::DE:
        rewrites = {{R"(^put (n\d))",                       R"(\1 _lives)"},
                    {R"(n(\d) _which_\w+ (prep_\d+ n\d))", R"(n\1 _which@\1 \2 _lives)"}};
        break;
    case Language::RU: rewrites = {pronounAgrees, putAsDescription}; break;
    case Language::AR:
        // "و" is written and said as one with the word after it: "وفوق".
        rewrites = {pronounAgrees, {R"(n(\d) _lives)", R"(n\1 _lives@\1)"}, {R"(_and (prep_\d+))", R"(\1_and)"}};
        break;
    default: break;
    }
    if (isRomance(language)) // the preposition carries the article
        rewrites.push_back({R"((prep_\d+)((?: _both)? n(\d)))", R"(\1@\3\2)"});
    // "Chez" belongs to where an animal lives, not where it is put or is: "mettez le singe au-dessus du lion
    // qui est sous le chat". A sentence that puts names two places at most. In front and behind, the plain
    // words are those of the other games ("devant le"), so there the lives form has a clip of its own.
    if (useLang(language) == Language::FR) {
        for (int place = 0; place < 2; ++place)
            rewrites.push_back({R"(^put (.*?)prep_(10|15|14|2)@)", R"(put \1prep_\2_put@)"});
        rewrites.push_back({R"(\bprep_(14|2)@)", R"(prep_\1_chez@)"});
        rewrites.push_back({R"(\bprep_(14|2)_put@)", R"(prep_\1@)"});
    }
    // clang-format on
    if (replacesMoveAnimalsWithImagine(language))
        rewrites.push_back(moveAsImagine);
    return rewrites;
}

QStringList inWordOrderOf(Language language, QString tokens)
{
    // Compiling the patterns would take longer than all the rest of a puzzle.
    static const auto rewrites = [] {
        std::array<std::vector<Rewrite>, allLanguages.size()> all;
        for (const Language each : allLanguages)
            all[int(each)] = rewritesFor(each);
        return all;
    }();

    if (tokens.startsWith('n'))
        tokens = "_imagine _pause05 " + tokens + " ending";
    for (const Rewrite& rewrite : rewrites[int(language)])
        tokens.replace(rewrite.pattern, rewrite.replacement);
    return tokens.split(' ');
}

QString namePrefix(const QString& wordBefore, Language language)
{
    if (!wordBefore.startsWith("prep_") && wordBefore != "_both")
        return "anim_";
    if (isRomance(language))
        return "anml_";
    return hasCases(language) ? "anit_" : "anme_";
}

// French and Italian elide the article that a preposition carries before a vowel: "sous l'ours",
// "sotto all'elefante".
bool elidesArticle(Language language, int animal)
{
    constexpr std::array vowelFirst = {6, 7, 15, 19}; // bear, elephant, hippo, bird
    const Language grammar = useLang(language);
    return (grammar == Language::FR || grammar == Language::IT) && std::ranges::count(vowelFirst, animal) > 0;
}

QString agreeingWith(int animal, const QString& word, Language language)
{
    if (word.startsWith("prep_") && elidesArticle(language, animal))
        return word + "_elided";
    if (word == "ppsub")
        return postpositionForSubject(language, WordList::Animals, animal);
    if (word == "_and_between_nouns")
        return andBetweenTwoAnimals(language, animal);
    return word + modifierAnimals(language, false, animal);
}

} // namespace

QStringList assembleSentence(const SentenceStructure& structure, const std::vector<int>& animals,
                             Language language, Random& random)
{
    const QString verb = random.pick(requestVerbs);
    const QString closing = random.pick(closingRequests);
    const auto animalOf = [&](const QString& token) { return animals.at(token.back().digitValue()); };

    QStringList clips;
    for (const QString& token : inWordOrderOf(language, structure.tokens)) {
        if (token.contains('@'))
            clips << agreeingWith(animalOf(token), token.chopped(2), language);
        else if (token.startsWith('n'))
            clips << namePrefix(clips.value(clips.size() - 1), language) + QString::number(animalOf(token));
        else if (token.startsWith("and_n"))
            clips << "anda_" + QString::number(animalOf(token));
        else if (token == "put")
            clips << verb;
        else
            clips << (token == "ending" ? closing : token);
    }
    return clips;
}

} // namespace oskelund::houses
