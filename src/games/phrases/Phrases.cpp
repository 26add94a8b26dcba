#include "games/phrases/Phrases.h"

#include "games/phrases/NounPhrases.h"
#include "games/phrases/Prepositions.h"

namespace oskelund::phrases {
namespace {

// The level may change after any puzzle, so one visit can see both halves of the game.
class LanguageGame : public Generator {
public:
    Puzzle generate(const PuzzleContext& context, Random& random, const PictureDatabase& pictures) override
    {
        return context.level <= lastNounPhraseLevel ? m_nounPhrases.generate(context, random, pictures)
                                                    : m_prepositions.generate(context, random, pictures);
    }

private:
    NounPhrases m_nounPhrases;
    Prepositions m_prepositions;
};

} // namespace

std::unique_ptr<Generator> makeGenerator(GameType)
{
    return std::make_unique<LanguageGame>();
}

} // namespace oskelund::phrases
