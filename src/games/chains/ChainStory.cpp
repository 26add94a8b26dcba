#include "games/chains/ChainStory.h"

#include "language/Grammar.h"
#include "language/Korean.h"

#include <optional>

namespace oskelund::chains {
namespace {

struct AnchorWords {
    const char* introduction;
    const char* name;
    const char* koreanParticle;
    const char* spanishAfterDel = nullptr; // for a masculine anchor, whose article merges with "de"
};

// clang-format off
constexpr AnchorWords anchorWords[] = {
    {"_the_car_stopped",           "_the_car", "post_object_du", "_car"},
    {"_family_pulling_the_carrot", "_carrot",  "post_object_yi"},
    {"_animals_are_pulling_cart",  "_cart",    "post_object_du"},
};
// clang-format on

// The chain positions at which the roles around the car change.
constexpr int firstPusher = 2;
constexpr int driver = 4;

// A cell that ends in 0 is a word for the sentence's subject, one that ends in 1 a word for its object:
// "the" is the article, "pp" the Korean particle, "verb" a verb that agrees with it, and anything else the
// form of the name.
const char* sentenceStructure(Cast cast, Language language)
{
    using enum Language;
    const bool animals = cast == Cast::Animals;
    switch (language) {
    case EN: return animals ? "anim0 verb anme1" : "fami0 verb famd1";
    case RU: return animals ? "anim0 verb aniv1" : "fami0 verb famv1";
    case DE: return animals ? "anim0 verb aniv1" : "the0 fami0 verb the1 famv1";
    case FA: return animals ? "anim0 anme1 _ra verb" : "fami0 fami1 _ra verb";
    case KR: return animals ? "anim0 pp0 anme1 pp1 verb" : "fami0 pp0 fami1 pp1 verb";
    case AR: return animals ? "anim0 verb0 anme1" : "fami0 verb0 fami1";
    // Spanish contracts "de el" to "del" and "a el" to "al", so the verb's clip carries its object's article.
    case ES: return animals ? "anim0 verb1 anml1" : "fami0 verb1 fnot1";
    default: return animals ? "anim0 verb anme1" : "fami0 verb fami1";
    }
}

struct Sentence {
    int subject;
    QString verb;
    std::optional<int> object; // none for the anchor
};

class Narrator {
public:
    Narrator(Anchor anchor, Cast cast, Language language)
        : m_anchor(anchorWords[int(anchor)]), m_language(language),
          m_list(cast == Cast::Animals ? WordList::Animals : WordList::Family),
          m_structure(QString(sentenceStructure(cast, language)).split(' '))
    {
    }

    QStringList tell(const Sentence& sentence) const
    {
        QStringList clips;
        for (const QString& cell : m_structure) {
            if (cell == "verb0")
                clips << sentence.verb + genderSuffixOf(sentence.subject);
            else if (cell.endsWith('0'))
                clips << subjectWord(cell.chopped(1), sentence.subject);
            else if (cell == "verb1" && !sentence.object && pullsDel(sentence.verb))
                clips << sentence.verb + "_s_m" << m_anchor.spanishAfterDel; // "tira del coche"
            else if (cell == "verb1")
                clips << sentence.verb + (sentence.object ? genderSuffixOf(*sentence.object) : QString());
            else if (cell.endsWith('1') && !sentence.object && pullsDel(sentence.verb))
                continue;
            else if (cell.endsWith('1'))
                clips << objectWord(cell.chopped(1), sentence.object);
            else
                clips << (cell == "verb" ? sentence.verb : cell);
        }
        clips.removeAll(QString());
        return clips << "_pause";
    }

    QStringList tellWhoSteers(int subject) const
    {
        QStringList clips;
        for (const QString& cell : m_structure) {
            if (cell.endsWith('0') && cell != "verb0")
                clips << subjectWord(cell.chopped(1), subject);
        }
        return clips << "_is_at_the_wheel";
    }

private:
    bool pullsDel(const QString& verb) const
    {
        return m_language == Language::ES && m_anchor.spanishAfterDel && verb == "_pulls";
    }

    QString subjectWord(const QString& kind, int subject) const
    {
        if (kind == "the")
            return article(subject, Case::Nominative);
        if (kind == "pp")
            return postpositionForSubject(m_language, m_list, subject);
        return kind + '_' + QString::number(subject);
    }

    QString objectWord(const QString& kind, std::optional<int> object) const
    {
        if (kind == "the")
            return object ? article(*object, Case::Find) : QString(); // an anchor's clip has its own
        if (kind == "pp")
            return object ? postpositionForObject(m_language, m_list, *object) : m_anchor.koreanParticle;
        return object ? kind + '_' + QString::number(*object) : m_anchor.name;
    }

    // The people of the chains have their natural gender in every language.
    QString genderSuffixOf(int word) const
    {
        if (m_list == WordList::Animals)
            return modifierAnimals(m_language, false, word);
        return "_s" + genderSuffix(genderFamilyInSpanish(word));
    }

    QString article(int person, Case wordCase) const
    {
        return "the" + modifierFormBasedOnGender(m_language, false, person, wordCase, true, NounList::Family);
    }

    AnchorWords m_anchor;
    Language m_language;
    WordList m_list;
    QStringList m_structure;
};

} // namespace

QString generalIntroSentence(Anchor anchor)
{
    return anchorWords[int(anchor)].introduction;
}

QStringList chainStory(Anchor anchor, Cast cast, const std::vector<int>& chain, Language language)
{
    const Narrator narrator(anchor, cast, language);
    const bool car = anchor == Anchor::Car;
    QStringList clips;
    for (int position = 0; position < std::ssize(chain); ++position) {
        const QString verb = car && position >= firstPusher ? "_pushes" : "_pulls";
        if (car && position == driver)
            clips << narrator.tellWhoSteers(chain[position]);
        else if (position == 0 || (car && position == firstPusher))
            clips << narrator.tell({chain[position], verb, std::nullopt});
        else
            clips << narrator.tell({chain[position], verb, chain[position - 1]});
    }
    return clips;
}

} // namespace oskelund::chains
