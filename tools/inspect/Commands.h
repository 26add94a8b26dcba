#pragma once

#include <QCommandLineParser>
#include <QImage>

namespace oskelund::inspect {

// Each command takes the command line from its own name on, and throws Error if it fails.
void dump(const QStringList& arguments);
void shot(const QStringList& arguments);
void sheet(const QStringList& arguments);
void say(const QStringList& arguments);
void family(const QStringList& arguments);

QString packageDir();
QString requiredOption(const QCommandLineParser& parser, const QString& name);
int numberBetween(const QString& text, const QString& option, int least, int most);
void save(const QImage& image, const QString& file);

} // namespace oskelund::inspect
