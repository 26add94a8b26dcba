/*
 * Checks that the catalogue of games agrees with its lookups and that the levels its games show
 * lie within their range.
 */
#include "progress/Catalogue.h"

#include "progress/GameTexts.h"

#include <QSet>

#include <gtest/gtest.h>

namespace oskelund {
namespace {

TEST(Catalogue, EveryGameIsFoundByItsIndexBundleAndDisplayPosition)
{
    for (int index = 0; index < gameCount; ++index) {
        const Game& game = catalogue()[index];
        EXPECT_EQ(game.index, index);
        // Compares addresses: the lookup must return the catalogue's own entry, not an equal copy.
        EXPECT_EQ(gameWithBundle(game.bundle), &game);
        EXPECT_NE(gameAtDisplayIndex(index), nullptr);
    }
    // The display order is not the index order; the game with index 2 comes first.
    EXPECT_EQ(gameAtDisplayIndex(0)->index, 2);
    EXPECT_EQ(gameWithBundle(3047), nullptr);
}

TEST(Catalogue, EveryGameHasItsTextsAndShowsOnlyLevelsThatExist)
{
    QSet<QString> aims;
    QSet<QString> descriptions;
    QSet<QString> captions;
    for (const Game& game : catalogue()) {
        aims << gameAim(game);
        descriptions << gameDescription(game);
        std::vector<int> levels(game.tourLevels.begin(), game.tourLevels.end());
        for (const Legend& legend : gameLegends(game)) {
            captions << legend.caption;
            levels.push_back(legend.level);
        }
        for (const int level : levels)
            EXPECT_TRUE(level >= 1 && level <= game.maxLevel) << game.name << ", level " << level;
    }
    // Sets count different texts, so these numbers change when a text is edited to match another.
    // With 45 descriptions but 44 aims, at least two games share an aim.
    EXPECT_EQ(aims.size(), 44);
    EXPECT_EQ(descriptions.size(), 45);
    EXPECT_EQ(captions.size(), 207);
}

} // namespace
} // namespace oskelund
