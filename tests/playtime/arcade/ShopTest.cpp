/*
 * Buys and wears ball looks through a Shop that works on a Preferences object. The tests change
 * the stored money between calls and the same shop acts on the new balance. Purchases and the worn
 * look are kept in the preferences too, so another Shop over them carries on from there.
 */
#include "playtime/arcade/jump/Shop.h"
#include "playtime/arcade/ArcadeKeys.h"

#include <gmock/gmock.h>

namespace oskelund::arcade::jump {
namespace {

TEST(BallShop, ALookCostsMoreThanItsPriceAndStaysBought)
{
    Preferences preferences;
    Shop shop(preferences);
    const int price = ballLooks()[2].price;
    EXPECT_EQ(shop.selected(), 0);
    EXPECT_TRUE(shop.unlocked(0));

    preferences.set(keys::arcadeMoney, price);
    EXPECT_EQ(shop.tryUnlock(2), Shop::Outcome::Refused) << "a balance equal to the price is refused";
    EXPECT_EQ(shop.money(), price);
    EXPECT_FALSE(shop.unlocked(2));

    // One more than the price is the smallest balance that buys, and it leaves 1.
    preferences.set(keys::arcadeMoney, price + 1);
    EXPECT_EQ(shop.tryUnlock(2), Shop::Outcome::Unlocked);
    EXPECT_EQ(shop.money(), 1);
    EXPECT_EQ(shop.selected(), 2);

    EXPECT_EQ(shop.tryUnlock(0), Shop::Outcome::Selected);
    EXPECT_EQ(shop.money(), 1) << "wearing a bought look again costs nothing";
    // A new Shop finds look 2 already bought, so it selects it although the balance of 1 could not
    // pay for it.
    EXPECT_EQ(Shop(preferences).tryUnlock(2), Shop::Outcome::Selected);
    EXPECT_EQ(shop.tryUnlock(99), Shop::Outcome::Refused);
}

TEST(BallShop, AStoredLookOutOfRangeWearsTheFirst)
{
    Preferences preferences;
    preferences.setValue("PlayerIndex", Preferences::Value{40});
    EXPECT_EQ(Shop(preferences).selected(), 0) << "a stored look out of range";
}

} // namespace
} // namespace oskelund::arcade::jump
