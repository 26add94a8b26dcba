#include "families/Families.h"
#include "games/literacy/Cards.h"
#include "games/opposites/NamedSets.h"

#include <QRegularExpression>

#include <set>

namespace oskelund::packager {
namespace {

// Every form of nouns 0-9, the sizes, colours 0-4, numbers 0-3 and prepositions 0-3. The other
// prepositions are the answers of another game, which says them as sentences.
bool isPhraseWord(const QString& name)
{
    static const QRegularExpression pattern(
        "^((noun|noim|nopl|nosp)_\\d|(size|sisp)_\\d|prep_[0-3]|colr_[0-4]|numb_[0-3])(_[a-z_]+)?$");
    return pattern.match(name).hasMatch();
}

std::set<QString> cardNames(const Lexicon& lexicon, Language language)
{
    std::set<QString> names;
    for (const auto& [file, entry] : lexicon.entries(language)) {
        if (isPhraseWord(entry.clip.name))
            names.insert(entry.clip.name);
    }
    for (const opposites::NamedSet& set : opposites::namedSets) {
        for (const auto& entry : set.entries)
            names.insert(set.name(entry.picture, language));
    }
    return names;
}

Drawing card(const QString& wording, Language language)
{
    const QRectF face = boxOf(literacy::wordCardSize, 3).translated(0, -1);
    return rectangle(face.translated(0, 3), translucent("#4a3a24", 0.25), 12) +
           rectangle(face, verticalGradient("#ffffff", "#fbf8f1"), 12, {"#8fa3a8", 1.5}) +
           text(wording, face.adjusted(14, 2, -14, -2), {.size = 60, .bold = true, .language = language});
}

} // namespace

// A card shows the wording of the clip of the same name.
void addWordCards(Package& package)
{
    for (const Language language : allLanguages) {
        for (const QString& name : cardNames(package.lexicon(), language)) {
            package.pictureFile(literacy::wordCardFile(name, language), literacy::wordCardSize,
                                card(package.lexicon().wording(language, name), language));
        }
    }
}

} // namespace oskelund::packager
