/*
 * Builds the package by gathering the outputs of all sources in one list and handing it to a
 * Publisher. Each merge() lets the newer source win, so the ready-made files, which come last,
 * replace generated ones of the same name. The clip index follows in a publish() of its own, then
 * the outputs of `later`, if given, and removeOthers() must stay behind them all.
 */
#include "Packager.h"

#include "Files.h"
#include "drawing/Studio.h"
#include "sound/Score.h"
#include "voice/Clips.h"

namespace oskelund::packager {
namespace {

std::vector<Output> copies(const QString& fromFolder, const QString& toFolder)
{
    std::vector<Output> outputs;
    for (const QString& file : filesUnder(fromFolder))
        outputs.push_back(plainOutput(toFolder + '/' + file, readFile(fromFolder + '/' + file)));
    return outputs;
}

// Later outputs take the place of earlier ones with the same file name.
void merge(std::vector<Output>& outputs, std::vector<Output> later)
{
    QSet<QString> files;
    for (const Output& output : later)
        files.insert(output.file);
    // Only the earlier list is searched for duplicates; names repeated within `later` stay.
    std::erase_if(outputs, [&](const Output& output) { return files.contains(output.file); });
    std::ranges::move(later, std::back_inserter(outputs));
}

} // namespace

void makePackage(const Folders& folders, const std::function<void(Package&)>& addFamilies,
                 const Publisher::Progress& progress, const LaterOutputs& later)
{
    const Lexicon lexicon(folders.content + "/lexicon");
    Studio studio(folders.content + "/art", folders.noto);
    Package package(studio, lexicon);
    addFamilies(package);

    std::vector<Output> outputs = clipOutputs(lexicon);
    merge(outputs, scoreOutputs(folders.content + "/sounds"));
    merge(outputs, package.outputs());
    merge(outputs, copies(folders.content + "/texts", "Texts"));
    merge(outputs, copies(folders.content + "/questionnaire", "Questionnaire"));
    for (const char* readyMade : {"images", "words", "Audio"})
        merge(outputs, copies(folders.content + '/' + readyMade, readyMade));

    Publisher publisher(folders.package, folders.cache, progress);
    publisher.publish(outputs);
    // The index is made from the complete list and is given the package folder, so the outputs are
    // published there first.
    publisher.publish({clipIndexOutput(outputs, lexicon, folders.package)});
    if (later) {
        // What a puzzle looks like does not depend on what it says.
        QByteArray pictures;
        // The key covers names and keys in list order. A new recording leaves it unchanged, while
        // a new, altered or renamed picture changes it.
        for (const Output& output : outputs) {
            if (!output.file.startsWith("Audio/") && !output.file.startsWith("Texts/"))
                pictures += output.file.toUtf8() + output.key;
        }
        publisher.publish(
            later(keyOf(pictures), [&](const Output& output) { return publisher.has(output); }));
    }
    publisher.removeOthers();
}

} // namespace oskelund::packager
