#pragma once

#include <QByteArray>
#include <QString>

// Whole files at a time. Failures throw Error, with the path and the system's reason.
namespace oskelund {

QByteArray readFile(const QString& path);

// Whatever happens meanwhile, the file holds either all of its old content or all of the new.
void writeFileAtomically(const QString& path, const QByteArray& content);

// The first of "<path>.damaged", "<path>.damaged-2", ... that is not taken.
QString nameForDamaged(const QString& path);
void renameFile(const QString& path, const QString& newPath);

} // namespace oskelund
