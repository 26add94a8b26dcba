#pragma once

#include <QString>

namespace oskelund::test {

// While a folder is full, every write into a file of it fails as on a full disk. The program's own writes,
// and those of Qt and SQLite, go through here: this test program takes the place of the C library's writes.
void fillFolder(const QString& folder);
void emptyFolder();
// The writes refused since the folder was filled.
int refusedWrites();

} // namespace oskelund::test
