/*
 * Turns lexicon entries into Outputs, each a file name, a key of what the content depends on, and
 * a function that makes the bytes when called. For clips that function goes through speak, which
 * gives plain silence or trimmed speech at a set loudness. The index comes last: its function
 * reads the clips back from the package folder and lists their lengths beside their wordings.
 */
#include "voice/Clips.h"

#include "Files.h"
#include "sound/Mastering.h"
#include "sound/Ogg.h"
#include "storage/ClipIndex.h"
#include "support/Error.h"
#include "voice/Voice.h"

#include <QMap>

namespace oskelund::packager {
namespace {

// Raise it when the same words and command would make a different clip.
constexpr int revision = 1;

constexpr double speechLoudness = -19;
constexpr int silenceRate = 16000;
// The player adds nothing between clips, so each brings the short breath that keeps words apart.
constexpr Duration breath{70};

Sound speak(Language language, const LexiconEntry& entry)
{
    // That is 16 samples a millisecond, so 500 gives 8000 zeros. The longest silence, 99999,
    // multiplies to 1,599,984,000 before the division, which still fits a 32-bit int.
    if (entry.silence)
        return {std::vector<float>(*entry.silence * silenceRate / 1000), silenceRate};
    try {
        Sound speech = synthesise(language, entry.spoken);
        trim(speech, breath);
        setLoudness(speech, speechLoudness);
        return speech;
    } catch (const Error& error) {
        throw Error(entry.place + ": " + error.message());
    }
}

} // namespace

std::vector<Output> clipOutputs(const Lexicon& lexicon)
{
    std::vector<Output> outputs;
    for (Language language : allLanguages) {
        const QStringList command = voiceCommand(language);
        for (const auto& [file, entry] : lexicon.entries(language)) {
            // The key leaves out loudness, breath and silence rate, so a change to those needs a
            // new revision. The function holds its own copy of the entry and does not depend on
            // the lexicon's lifetime.
            outputs.push_back({file,
                               keyOf("clip", revision, command, entry.spoken, entry.silence.value_or(0)),
                               [language, entry = entry] { return encodeOgg(speak(language, entry)); }});
        }
    }
    return outputs;
}

Output clipIndexOutput(const std::vector<Output>& outputs, const Lexicon& lexicon,
                       const QString& packageFolder)
{
    QMap<QString, QString> wordings;
    QCryptographicHash sounds(QCryptographicHash::Md5);
    for (const Output& output : outputs) {
        if (output.file.endsWith(".ogg")) {
            // Sounds that are not in the lexicon are listed too, with an empty wording.
            wordings.insert(output.file, {});
            // A new respelling changes a clip's length but not its wording, so the index's key
            // needs the clips' keys as well.
            sounds.addData(output.key);
        }
    }
    for (Language language : allLanguages) {
        for (const auto& [file, entry] : lexicon.entries(language))
            wordings.insert(file, entry.wording);
    }

    const auto make = [wordings, packageFolder] {
        QString lines;
        for (const auto& [file, wording] : wordings.asKeyValueRange()) {
            const std::optional<Duration> length = oggLength(readFile(packageFolder + '/' + file));
            if (!length)
                throw Error(file + " is not a whole Ogg Vorbis file");
            lines += file + '\t' + QString::number(length->count()) + '\t' + wording + '\n';
        }
        return lines.toUtf8();
    };
    return {ClipIndex::fileName, keyOf("clip index", sounds.result(), wordings), make};
}

} // namespace oskelund::packager
