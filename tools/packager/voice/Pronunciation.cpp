#include "voice/Pronunciation.h"

#include "support/Error.h"

#include <QRegularExpression>

namespace oskelund::packager {
namespace {

int vowelSounds(const QString& ipa)
{
    const QStringView vowels = u"aeiouyæøœɐɑɒɔəɘɛɜɞɤɨɪɯɵʉʊʌʏ";
    const QString plain = ipa.normalized(QString::NormalizationForm_D);
    return int(std::ranges::count_if(plain, [&](QChar sound) { return vowels.contains(sound); }));
}

// In the Latin and Cyrillic alphabets, without accents.
bool isAllConsonants(const QString& word)
{
    static const QRegularExpression consonants("^[b-df-hj-np-tv-xzбвгджзклмнпрстфхцчшщ]+$");
    return consonants.match(word).hasMatch();
}

// A word of one letter is read rightly before another word, but at the end of a clip eSpeak takes it for
// the letter: Russian "в" becomes "вэ", French "l'" "elle" and Portuguese "é" "e agudo".
bool endsInNameOfLetter(const QStringList& words, const QString& ipa)
{
    const QString& last = words.last();
    if (last.size() != 1 ||
        (last[0].script() != QChar::Script_Latin && last[0].script() != QChar::Script_Cyrillic))
        return false;
    return vowelSounds(ipa.section(' ', -1)) > (isAllConsonants(last) ? 0 : 1);
}

bool isSpelledOut(const QString& text, const QString& ipa)
{
    static const QRegularExpression phonemeInput(R"(\[\[.*?\]\])");
    static const QRegularExpression marks(R"(\p{M})");
    static const QRegularExpression separators(R"([^\p{L}\d'’]+|['’]$)");
    constexpr QChar tatweel(0x0640); // stretches Arabic writing, and is read by its name

    const QString plain =
        QString(text).replace(phonemeInput, "said").toLower().normalized(QString::NormalizationForm_D);
    const QStringList words = QString(plain).remove(marks).split(separators, Qt::SkipEmptyParts);
    const auto unpronounceable = [](const QString& word) { return word.size() > 1 && isAllConsonants(word); };
    return text.contains(tatweel) || std::ranges::any_of(words, unpronounceable) ||
           (!words.isEmpty() && endsInNameOfLetter(words, ipa));
}

} // namespace

void checkPronunciation(const QString& words, const QString& ipa)
{
    const auto refuse = [&](const char* fault) {
        throw Error(QStringLiteral("\"%1\" %2 (%3); respell it after a \"|\"").arg(words, fault, ipa));
    };
    if (ipa.contains('('))
        refuse("is partly read in another language");
    if (isSpelledOut(words, ipa))
        refuse("is spelled out");
}

} // namespace oskelund::packager
