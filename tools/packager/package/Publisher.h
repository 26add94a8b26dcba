#pragma once

#include "package/Output.h"

#include <QSet>

#include <vector>

namespace oskelund::packager {

// Brings the package's folder up to date, through a cache in which each file is named by its key.
// It keeps no other record, so an interrupted run loses nothing, and several runs may share the cache.
class Publisher {
public:
    using Progress = std::function<void(int done, int total)>;

    Publisher(QString packageFolder, QString cacheFolder, Progress progress = {});

    // Makes what the cache lacks, on all cores. Throws one Error for all that fail, after doing the others.
    void publish(const std::vector<Output>& outputs);
    // Whether the cache has the output already.
    bool has(const Output& output) const;
    // Removes the files that no call has published.
    void removeOthers() const;

private:
    QString cachePath(const Output& output) const;
    void store(const Output& output) const;

    QString m_packageFolder;
    QString m_cacheFolder;
    Progress m_progress;
    QSet<QString> m_published;
};

} // namespace oskelund::packager
