/*
 * Runs a speech synthesiser as a separate program and returns what it wrote as a Sound. synthesise
 * completes the command from voiceCommand with a temporary WAV path and the words, and run waits
 * for it and returns its standard output. That output holds the phonemes, which together with the
 * peak of the sound decide whether the speech is accepted.
 */
#include "voice/Voice.h"

#include "sound/Mastering.h"
#include "support/Error.h"
#include "voice/Pronunciation.h"

#include <QProcess>
#include <QTemporaryDir>

namespace oskelund::packager {
namespace {

constexpr float faintestSpeech = 0.02f;
constexpr int patienceMilliseconds = 120'000;

QStringList eSpeak(const char* voice, int wordsPerMinute = 140)
{
    // "-b 1" declares the words to be UTF-8, and "--ipa" prints the phonemes that
    // checkPronunciation needs.
    return {"espeak-ng", "-v", voice, "-s", QString::number(wordsPerMinute), "-b", "1", "--ipa"};
}

// Each clip gets a new process: within one, both synthesisers carry state from each utterance to the
// next, so a clip would depend on which were made before it.
QString run(const QStringList& command)
{
    QProcess process;
    // No shell is involved, so quotes and spaces in the words need no escaping.
    process.start(command.first(), command.mid(1));
    // False both when the program cannot start and when it runs out of time; errorString tells
    // which.
    if (!process.waitForFinished(patienceMilliseconds))
        throw Error(command.first() + ": " + process.errorString());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw Error(command.first() +
                    " failed: " + QString::fromUtf8(process.readAllStandardError()).trimmed());
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

} // namespace

// The command is also part of each clip's key in clipOutputs, so a new voice or speed gives the
// clips of that language new keys.
QStringList voiceCommand(Language language)
{
    switch (language) {
    case Language::EN: return {"flite", "-voice", "rms", "-ps"};
    case Language::ES: return eSpeak("es");
    case Language::PT: return eSpeak("pt");
    case Language::BR: return eSpeak("pt-br");
    case Language::DE: return eSpeak("de");
    case Language::FR:
    case Language::CA: return eSpeak("fr", 130); // there is no Canadian voice
    case Language::IT: return eSpeak("it");
    case Language::RU: return eSpeak("ru", 130);
    case Language::CN: return eSpeak("cmn-latn-pinyin"); // plain "cmn" reads most characters as English
    case Language::AR: return eSpeak("ar");
    case Language::FA: return eSpeak("fa");
    case Language::KR: return eSpeak("ko");
    }
    Q_UNREACHABLE();
}

Sound synthesise(Language language, const QString& words)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("speech.wav");
    const bool flite = language == Language::EN;
    // The "--" ends the options, so that words starting with a dash are still read as words.
    const QString phonemes = run(voiceCommand(language) + (flite ? QStringList{"-o", path, "-t", words}
                                                                 : QStringList{"-w", path, "--", words}));

    Sound speech = readSound(path);
    // flite prints "pau" for a pause, so output such as "pau pau" means that it found nothing to
    // say.
    if (peak(speech) < faintestSpeech || (flite && QString(phonemes).remove("pau").trimmed().isEmpty()))
        throw Error('"' + words + "\" comes out silent");
    // flite does not print IPA, so English goes without this check.
    if (!flite)
        checkPronunciation(words, phonemes);
    return speech;
}

} // namespace oskelund::packager
