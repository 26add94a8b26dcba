#pragma once

#include "games/PuzzleSource.h"
#include "storage/StoredScenes.h"

#include <QCommandLineParser>

namespace oskelund::inspect {

// The options that name a puzzle. The same ones name the same puzzle in every command.
class Choice {
public:
    // Parses the command's own options along with --game, --level, --lang and --seed.
    Choice(const QStringList& arguments, const QList<QCommandLineOption>& ownOptions);

    const QCommandLineParser& parser() const { return m_parser; }
    // An option's value, which must be a whole number in this range.
    int number(const QString& option, int least, int most) const;

    const Game& game() const { return catalogue()[number("game", 0, gameCount - 1)]; }
    int level() const { return number("level", 1, game().maxLevel); }
    Language language() const;
    int seed() const { return number("seed", 0, std::numeric_limits<int>::max()); }

    Rehearsal rehearse(int level) const;

private:
    QCommandLineParser m_parser;
    PictureDatabase m_pictures;
    StoredScenes m_scenes;
};

} // namespace oskelund::inspect
