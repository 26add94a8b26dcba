/*
 * Holds a pointer to one game and builds the window's texts and picture paths from it whenever
 * they are read. open() and close() change that pointer and emit the one signal that the
 * properties share, so that QML reads them again. With no game the getters return empty values, or
 * -1 for the position. The free functions at the end form thumbnail paths and pick one that the
 * package contains.
 */
#include "parents/GameInfo.h"

#include "language/RichText.h"
#include "language/Translator.h"
#include "platform/Screen.h"
#include "progress/GameTexts.h"

#include <QFileInfo>

namespace oskelund {

bool GameInfo::open(int displayPosition)
{
    // The lookup goes into a local first, so that a refused position leaves the game already shown
    // in place.
    const Game* game = gameAtDisplayIndex(displayPosition);
    if (!game)
        return false;
    m_game = game;
    emit changed();
    return true;
}

void GameInfo::close()
{
    m_game = nullptr;
    emit changed();
}

int GameInfo::displayPosition() const
{
    return m_game ? m_game->displayIndex : -1;
}

QString GameInfo::heading() const
{
    if (!m_game)
        return {};
    // The index counts from 0 and the heading from 1: the game at place 0 is headed "1.".
    return richText(QString::number(m_game->displayIndex + 1) + ". " + m_screen.translate(m_game->name) +
                    " - <i>" + m_screen.translate(categoryName(m_game->category)) + "</i>");
}

QString GameInfo::features() const
{
    if (!m_game)
        return {};
    return richText(m_screen.translate("This Training Module targets the following skill") + ":\r\n" +
                    m_screen.translate(gameAim(*m_game)) + "\r\n\r\n" +
                    m_screen.translate(
                        "Each training module (referred as a 'Game') is adaptive and delivers personalized "
                        "exercises that are at the exact level of difficulty appropriate for you at any "
                        "given point in time."));
}

QString GameInfo::icon() const
{
    return m_game ? gameIcon(*m_game) : QString();
}

QStringList GameInfo::legends() const
{
    QStringList legends;
    if (!m_game)
        return legends;
    for (const Legend& legend : gameLegends(*m_game)) {
        legends << richText(m_screen.translate("Level") + ' ' + QString::number(legend.level) + '/' +
                            QString::number(m_game->maxLevel) + ": " + m_screen.translate(legend.caption));
    }
    return legends;
}

QStringList GameInfo::pictures() const
{
    QStringList pictures;
    // A missing picture leaves its place empty, with its legend.
    for (int corner = 0; m_game && corner < 4; ++corner) {
        pictures << packagedThumbnail(*m_game, corner, m_screen.services().translator.language(),
                                      m_screen.services().packageDir);
    }
    return pictures;
}

QString gameThumbnail(const Game& game, int corner)
{
    // Index 8 and corner 2 give images/Thumbnails/game8_2.png. The number is the game's index, not
    // its place in the caregivers' lists.
    return QStringLiteral("images/Thumbnails/game%1_%2.png").arg(game.index).arg(corner);
}

QString gameThumbnail(const Game& game, int corner, Language language)
{
    if (language == Language::EN)
        return gameThumbnail(game, corner);
    return QStringLiteral("images/Thumbnails/%1/game%2_%3.png")
        .arg(languageCode(language))
        .arg(game.index)
        .arg(corner);
}

QString packagedThumbnail(const Game& game, int corner, Language language, const QString& packageDir)
{
    // The order of this list is the order of preference. For English both names are the same, so a
    // missing file is merely looked for twice.
    for (const QString& file : {gameThumbnail(game, corner, language), gameThumbnail(game, corner)}) {
        // The check needs the full path, but what is returned stays relative to packageDir.
        if (QFileInfo::exists(packageDir + '/' + file))
            return file;
    }
    return {};
}

} // namespace oskelund
