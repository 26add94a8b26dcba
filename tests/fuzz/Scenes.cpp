/*
 * Reads the input as stored scenes and, unless it is refused with an Error, requires that writing
 * them compactly and reading them again changes nothing.
 */
#include "Fuzz.h"
#include "storage/StoredScenes.h"
#include "support/Error.h"

#include <optional>

void oskelund::test::fuzz(const QByteArray& input)
{
    std::optional<StoredScenes> scenes;
    try {
        scenes = StoredScenes::fromXml(input);
    } catch (const Error&) {
        return;
    }
    const StoredScenes again = StoredScenes::fromXml(scenes->toXml(StoredScenes::Form::Compact));
    require(again.toXml() == scenes->toXml(), "what was read survives being written");
}
