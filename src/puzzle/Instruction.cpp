/*
 * Chooses the clips for a puzzle, speaks those whose length the speaker knows and works out how
 * long the player has to wait. A clip without a length is skipped and its name is handed back.
 */
#include "puzzle/Instruction.h"

#include <algorithm>

namespace oskelund {
namespace {

constexpr Duration shortestWait{1000};

} // namespace

std::vector<Clip> clipsToSpeak(const Puzzle& puzzle, bool firstOfVisit)
{
    std::vector<Clip> clips = firstOfVisit ? puzzle.introduction : std::vector<Clip>();
    clips.insert(clips.end(), puzzle.instruction.begin(), puzzle.instruction.end());
    return clips;
}

SpokenInstruction speakInstruction(Speaker& speaker, const std::vector<Clip>& clips, Language language,
                                   SpeechWait wait)
{
    QStringList files;
    QString missing;
    Duration last{};
    for (const Clip& clip : clips) {
        if (const auto length = speaker.length(clip.file(language))) {
            files << clip.file(language);
            last = *length;
        } else {
            missing = clip.name;
        }
    }
    // A puzzle with nothing to say lets the praise for the one before it finish.
    const Duration whole = files.isEmpty() ? Duration() : speaker.speak(files);
    // If the speech takes 5000 ms and its last clip 2000 ms, ToLastClip waits 3000 ms, until that
    // clip begins.
    const Duration awaited = wait == SpeechWait::Whole        ? whole
                             : wait == SpeechWait::ToLastClip ? whole - last
                                                              : Duration();
    // The lower bound holds for silence too, so the wait is at least 1000 ms.
    return {std::max(awaited, shortestWait), missing};
}

} // namespace oskelund
