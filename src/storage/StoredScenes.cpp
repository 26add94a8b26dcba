/*
 * Answers questions about scenes from one shared, read-only content, whether it was passed in,
 * loaded, or is still being read on another thread. Each collection holds a shared future, and
 * asking it for the content waits until that is there.
 */
#include "storage/StoredScenes.h"

#include "storage/Files.h"
#include "support/Error.h"

namespace oskelund {
namespace {

std::vector<double> startingWith(double first, std::vector<double> rest)
{
    // Zero means no first target: 120 before {300} gives {120, 300}, while 0 leaves {300}. Each
    // axis is judged alone, so the two lists may differ in length.
    if (first != 0)
        rest.insert(rest.begin(), first);
    return rest;
}

} // namespace

QPointF StoredSprite::home() const
{
    // Position (40, 60) with resting position (-1, 200) gives (40, 200).
    return {restingPosition.x() < 0 ? position.x() : restingPosition.x(),
            restingPosition.y() < 0 ? position.y() : restingPosition.y()};
}

std::vector<double> StoredSprite::targetsX() const
{
    return startingWith(target.x(), moreTargetsX);
}

std::vector<double> StoredSprite::targetsY() const
{
    return startingWith(target.y(), moreTargetsY);
}

bool StoredSprite::isDistractor() const
{
    const std::vector<double> targets = targetsX();
    return !targets.empty() && targets.front() == noPlace;
}

StoredScenes::StoredScenes(std::vector<StoredScene> scenes, QPointF globalScale)
{
    Content content{std::move(scenes), globalScale, {}};
    // Ascending indexes keep document order, and unlike pointers they stay right when the content
    // is moved.
    for (int index = 0; index < int(content.scenes.size()); ++index)
        content.indexesByBundle[content.scenes[index].bundle].append(index);
    std::promise<Content> ready;
    ready.set_value(std::move(content));
    m_content = ready.get_future().share();
}

StoredScenes StoredScenes::load(const QString& path)
{
    const QByteArray xml = readFile(path);
    try {
        return fromXml(xml);
    } catch (const Error& error) {
        throw Error(path + ": " + error.message());
    }
}

StoredScenes StoredScenes::loadInBackground(const QString& path)
{
    StoredScenes scenes;
    // The path is captured by value because the thread may run on after this call returns.
    // Destroying the last copy of the future waits for the thread.
    scenes.m_content = std::async(std::launch::async, [path] {
                           // Its only holder, the loaded collection hands over its content rather than copy
                           // it: a copy would leave the reading thread's heap with holes of its size.
                           StoredScenes loaded = load(path);
                           return std::move(const_cast<Content&>(loaded.m_content.get()));
                       }).share();
    return scenes;
}

void StoredScenes::save(const QString& path) const
{
    writeFileAtomically(path, toXml());
}

int StoredScenes::countInBundle(int bundle) const
{
    return int(m_content.get().indexesByBundle.value(QString::number(bundle)).size());
}

const StoredScene* StoredScenes::sceneInBundle(int bundle, int position) const
{
    const Content& content = m_content.get();
    // With indexes {2, 5}, position 1 gives scenes[5]; positions 2 and -1 are out of range and
    // give null.
    const int index = content.indexesByBundle.value(QString::number(bundle)).value(position, -1);
    return index < 0 ? nullptr : &content.scenes[index];
}

} // namespace oskelund
