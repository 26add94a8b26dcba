/*
 * Checks how the index of clips is read from its text file and searched by name. The test writes a
 * small index into a temporary package, opens it, and looks up names that are in it and names that
 * are not. No sound files are written, so a lookup rests on the index alone.
 */
#include "storage/ClipIndex.h"

#include "storage/Files.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace oskelund {
namespace {

using namespace std::chrono_literals;

TEST(ClipIndex, FindsEachLineWhateverItsFieldsAndPlace)
{
    const QTemporaryDir package;
    QDir(package.path()).mkpath("Audio");
    // Fields are parted by tabs: name, length in milliseconds, wording. The names are out of
    // order, so the search has to cope with an unsorted file.
    writeFileAtomically(package.filePath(ClipIndex::fileName),
                        "Audio/b.ogg\t1200\tZwei Wörter\n"
                        "\n"
                        "Audio/a.ogg\t300\t\n" // silence: no wording
                        "Audio/c.ogg\t10\tfirst\n"
                        "Audio/c.ogg\t20\tsecond\n" // given again: the later line holds
                        "Audio/short.ogg\n"         // no length, no wording
                        "Audio/last.ogg\t5\tend");  // no line break after the last line
    const ClipIndex index(package.path());

    const struct {
        const char* file;
        Duration length;
        QString wording;
    } found[] = {
        {"Audio/b.ogg", 1200ms, "Zwei Wörter"}, {"Audio/a.ogg", 300ms, ""},
        {"Audio/c.ogg", 20ms, "second"},        {"Audio/short.ogg", 0ms, ""},
        {"Audio/last.ogg", 5ms, "end"},
    };
    for (const auto& [file, length, wording] : found) {
        const auto entry = index.find(file);
        // `ASSERT_TRUE` ends the test if nothing was found, since the next lines read through
        // `entry`.
        ASSERT_TRUE(entry) << file;
        EXPECT_EQ(entry->length, length) << file;
        EXPECT_EQ(entry->wording, wording) << file;
    }
    // A shared beginning is no match: one name is cut short and one runs on into the length field.
    // The empty name must not match the blank line either.
    for (const char* missing : {"Audio/d.ogg", "Audio/b.og", "Audio/b.ogg\t1200", ""})
        EXPECT_FALSE(index.find(missing)) << missing;
}

} // namespace
} // namespace oskelund
