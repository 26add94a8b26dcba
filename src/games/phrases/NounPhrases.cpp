/*
 * Builds one puzzle from its level's rules: it settles the wanted features, picks pictures, lays
 * out the pieces, then gives the answer a target and a spoken instruction. The answer is read from
 * the front of both `picked` and `pieces`, so it must stay first in each.
 */
#include "games/phrases/NounPhrases.h"

#include "games/Placement.h"
#include "games/phrases/NounPhraseSpeech.h"
#include "games/phrases/PhraseLayout.h"

namespace oskelund::phrases {

Puzzle NounPhrases::generate(const PuzzleContext& context, Random& random, const PictureDatabase& pictures)
{
    const NounPhraseLevel& level = nounPhraseLevel(context.level);
    const auto inTurn = [&](FeatureRule rule) {
        // Needs last >= first. With 1 to 3, puzzles 0 to 3 give 1, 2, 3, 1; a rule made from one
        // value has width 1 and stays put.
        return rule.first + context.puzzleNumber % (rule.last - rule.first + 1);
    };
    const int noun =
        level.noun.drawn ? drawNoun(level.noun.last, context.puzzleNumber, random) : inTurn(level.noun);
    const Features wanted{noun, inTurn(level.size), inTurn(level.colour), inTurn(level.count)};
    const auto decoys =
        level.introducesWord && context.firstInLevel ? std::vector<Differences>() : level.decoys;
    const std::vector<PictureRow> picked = pickPictures(wanted, decoys, nounCount, random, pictures);

    const PictureRow& answer = picked.front();
    const AnswerPlace& place = picked.size() <= 2 ? roomyPlace : crowdedPlace;
    Puzzle puzzle{.background = imageFile(place.background),
                  .pieces = offer(picked, nounPhraseChoices, level.scale, random)};
    puzzle.pieces.front().target = standingAt(place.foot, answer.size, level.scale);
    puzzle.pieces.front().targetScale = standTargetScale;
    puzzle.instruction =
        words(nounPhraseSpeech(level.structure, featuresOf(answer), context.language, context.puzzleNumber));
    return puzzle;
}

// The newest word is sure to come up at least once in five puzzles.
int NounPhrases::drawNoun(int newest, int puzzleNumber, Random& random)
{
    // With newest 6, puzzle 9 gives 6 if the noun before was 2. If that was already 6, an ordinary
    // draw follows.
    const bool due = puzzleNumber % 5 == 4 && m_previousNoun != newest;
    m_previousNoun = due ? newest : random.betweenAvoiding(0, newest, m_previousNoun);
    return m_previousNoun;
}

} // namespace oskelund::phrases
