#pragma once

#include "support/Clock.h"

#include <QByteArray>
#include <QFile>

// Whole files at a time. Failures throw Error, with the path and the system's reason.
namespace oskelund {

QByteArray readFile(const QString& path);

// Whatever happens meanwhile, the file holds either all of its old content or all of the new.
void writeFileAtomically(const QString& path, const QByteArray& content);

// The first of "<path>.damaged", "<path>.damaged-2", ... that is not taken.
QString nameForDamaged(const QString& path);
void renameFile(const QString& path, const QString& newPath);

// The lock ends when the file is closed or its process dies, so that a crash leaves none behind.
bool tryLock(QFile& openFile);

// Blocks until no other process holds a lock on the file; false if that takes more than ten attempts.
bool waitForFile(const QString& path, Duration pause = Duration(500));

} // namespace oskelund
