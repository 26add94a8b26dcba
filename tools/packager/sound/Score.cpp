/*
 * Reads scores written as text and turns them into Ogg files. The reader goes line by line,
 * keeping tempo, bar and part as state, and works out each note's time in seconds as it meets it,
 * so settings affect only the music after them. Performing is put off until the output is made, so
 * a mistake in the notation shows up then and not when the folder is listed.
 */
#include "sound/Score.h"

#include "Files.h"
#include "sound/Mastering.h"
#include "sound/Ogg.h"
#include "support/Error.h"

#include <QRegularExpression>

#include <cmath>

namespace oskelund::packager {
namespace {

// Raise it when the same score would sound different.
constexpr int revision = 2;

double number(const QString& word)
{
    bool valid = false;
    const double value = word.toDouble(&valid);
    if (!valid)
        throw Error('"' + word + "\" is not a number");
    return value;
}

double positive(const QString& word)
{
    if (number(word) <= 0)
        throw Error(word + " is not above zero");
    return number(word);
}

double pitchOf(const QString& name)
{
    static const QRegularExpression form(R"(^([A-G])([#b]?)(\d)$)");
    const QRegularExpressionMatch note = form.match(name);
    if (!note.hasMatch())
        throw Error('"' + name + "\" is not a note");
    // The position in the string is the number of semitones above C, with blanks for the black
    // keys: E is 4, F is 5.
    const auto semitone = int(QStringView(u"C D EF G A B").indexOf(note.captured(1)));
    const int accidental = note.captured(2) == "#" ? 1 : note.captured(2) == "b" ? -1 : 0;
    // A4 is 12 * 5 + 9 = 69, and Bb3 is 12 * 4 + 11 - 1 = 58.
    return 12 * (note.captured(3).toInt() + 1) + semitone + accidental;
}

class ScoreReader {
public:
    // Needs at least one word. A missing value reads as an empty word, which number refuses. A
    // "part" line starts again at beat 0, so parts sound together instead of in turn.
    void readLine(const QStringList& words)
    {
        const QString& first = words.first();
        if (first == "tempo")
            m_secondsPerBeat = 60 / positive(words.value(1));
        else if (first == "bar")
            m_beatsPerBar = positive(words.value(1));
        else if (first == "loudness")
            m_score.loudness = number(words.value(1));
        else if (first == "reverb")
            m_score.reverb = positive(words.value(1));
        else if (first == "part")
            m_part = {&instrumentNamed(words.value(1)), positive(words.value(2)),
                      positive(words.value(3, "1"))};
        else
            std::ranges::for_each(words, [this](const QString& word) { readMusic(word); });
    }

    const Score& score() const { return m_score; }

private:
    struct Part {
        const Instrument* instrument = nullptr;
        double volume = 1;
        double usualBeats = 1;
        double beat = 0; // how far it has got
    };

    void readMusic(const QString& word)
    {
        if (!m_part.instrument)
            throw Error("expected a \"part\" line before \"" + word + '"');
        if (word == "|") {
            // The distance to the nearest whole bar since the part began. The tolerance lets
            // rounded lengths pass, such as three notes of 0.333 beats.
            if (std::abs(std::remainder(m_part.beat, m_beatsPerBar)) > 0.01)
                throw Error(QStringLiteral("a bar does not have %1 beats").arg(m_beatsPerBar));
            return;
        }
        // "C4+E4:2" is two notes of two beats each, and "-:2" a rest as long. The beat moves on
        // once for the whole chord.
        const double beats = word.contains(':') ? positive(word.section(':', 1)) : m_part.usualBeats;
        if (const QString chord = word.section(':', 0, 0); chord != "-") {
            for (const QString& note : chord.split('+'))
                addNote(note, beats);
        }
        m_part.beat += beats;
    }

    void addNote(const QString& note, double beats)
    {
        // "C4>G4" glides from one pitch to the other. Without a ">" both sections are the whole
        // word, so the pitch stays put.
        m_score.notes.push_back({.instrument = m_part.instrument,
                                 .start = m_part.beat * m_secondsPerBeat,
                                 .length = beats * m_secondsPerBeat,
                                 .pitch = pitchOf(note.section('>', 0, 0)),
                                 .finalPitch = pitchOf(note.section('>', -1)),
                                 .volume = m_part.volume});
    }

    Score m_score;
    double m_secondsPerBeat = 1;
    double m_beatsPerBar = 4;
    Part m_part;
};

// The order matters: trim removes what is left of the second that reverberate appends, and the
// loudness comes last because it depends on the peak of the finished mix.
Sound perform(const Score& score)
{
    Sound sound{.rate = musicRate};
    for (const Note& note : score.notes)
        play(note, sound.samples);
    reverberate(sound.samples, score.reverb);
    trim(sound, Duration(20));
    setLoudness(sound, score.loudness);
    return sound;
}

} // namespace

Score parseScore(const QString& text, const QString& file)
{
    ScoreReader reader;
    const QStringList lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        // Leaves single spaces and none at the ends, so the split below yields no empty words.
        const QString line = lines[i].simplified();
        try {
            if (!line.isEmpty() && !line.startsWith('#'))
                reader.readLine(line.split(' '));
        } catch (const Error& error) {
            throw Error(place(file, i + 1) + ": " + error.message());
        }
    }
    if (reader.score().notes.empty())
        throw Error(place(file, 1) + ": the score has no notes");
    return reader.score();
}

std::vector<Output> scoreOutputs(const QString& folder)
{
    std::vector<Output> outputs;
    for (const QString& file : filesUnder(folder)) {
        if (!file.endsWith(".score"))
            continue;
        const QString path = folder + '/' + file;
        const QString text = QString::fromUtf8(readFile(path));
        // The key comes from the text and the revision, so changes to the instruments or the
        // mastering reach cached files only through a new revision. The lambda keeps copies, as it
        // runs after this loop has ended.
        outputs.push_back({"Audio/" + file.section('.', 0, -2) + ".ogg", keyOf("score", revision, text),
                           [text, path] { return encodeOgg(perform(parseScore(text, path))); }});
    }
    return outputs;
}

} // namespace oskelund::packager
