#pragma once

#include "Packager.h"

#include <QTemporaryDir>

namespace oskelund::packager {

using Family = std::function<void(Package&)>;

// Empty folders of content, cache and package for one test.
class Workshop {
public:
    Workshop();

    void write(const QString& contentFile, const QByteArray& bytes) const;
    // Returns how many files were out of date.
    int make(const Family& family = {}) const;
    // The message with which making fails, or an empty one.
    std::string fault(const Family& family = {}) const;

    QString packaged(const QString& file) const { return folders.package + '/' + file; }

    Folders folders;

private:
    QTemporaryDir m_root;
};

} // namespace oskelund::packager
