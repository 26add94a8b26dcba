/*
 * Puts a Garage through browsing, buying and choosing, each time built from a Stock that holds the
 * money, the unlocked cars and the current one. Moving to another car, selecting it and asking for
 * the change all act on the garage's own state. The change is a Stock to hand on, given once after
 * a purchase or after an unlocked car other than the chosen one is shown. Building a second Garage
 * from that Stock is how the tests see that the choice carries over.
 */
#include "playtime/arcade/chase/Garage.h"

#include <gmock/gmock.h>

namespace oskelund::arcade::chase {
namespace {

TEST(CarShop, ABalanceEqualToThePriceUnlocksTheCarAndLeavesNothing)
{
    const int price = shopCars()[1].price;
    // One short of the price must be refused and the exact price below accepted, which together
    // fix the limit on both sides.
    Garage poor(Stock{.money = price - 1});
    EXPECT_EQ(poor.shown(), 0);
    EXPECT_EQ(poor.priceText(), "GO!");
    EXPECT_EQ(poor.select(), Garage::Outcome::Start);
    poor.change(1);
    EXPECT_EQ(poor.priceText(), QString::number(price) + "$");
    EXPECT_EQ(poor.select(), Garage::Outcome::Refused);
    EXPECT_EQ(poor.moneyText(), QString::number(price - 1) + "$") << "the number, then the sign";
    EXPECT_EQ(poor.takeChange(), std::nullopt) << "a locked car is not chosen";

    Garage garage(Stock{.money = price});
    garage.change(1);
    EXPECT_EQ(garage.select(), Garage::Outcome::Unlocked);
    EXPECT_EQ(garage.money(), 0);
    EXPECT_EQ(garage.priceText(), "GO!");
    const auto bought = garage.takeChange();
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->current, 1) << "the next game's car";
    EXPECT_EQ(bought->money, 0);
    EXPECT_TRUE(bought->unlocked[1]);
    EXPECT_EQ(Garage(*bought).shown(), 1);
    EXPECT_EQ(garage.select(), Garage::Outcome::Start);
    EXPECT_EQ(garage.money(), 0);
    EXPECT_EQ(garage.takeChange(), std::nullopt) << "handed on once";
}

TEST(CarShop, ChangingGoesRoundAndAnUnlockedCarShownIsTheNextGamesCar)
{
    const int count = int(shopCars().size());
    ASSERT_GE(count, 4);
    ASSERT_LE(count, 6);
    Stock stock;
    stock.unlocked.resize(std::size_t(count));
    stock.unlocked[2] = true;
    Garage garage(stock);
    // From car 0 one step back wraps to count - 1 and one step forward returns to 0, so the garage
    // ends on the car it began with.
    garage.change(-1);
    EXPECT_EQ(garage.shown(), count - 1);
    garage.change(1);
    EXPECT_EQ(garage.shown(), 0);
    EXPECT_EQ(garage.takeChange(), std::nullopt) << "the car already chosen";
    // Showing the unlocked car is enough to choose it: select is not called here.
    garage.change(2);
    const auto chosen = garage.takeChange();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(Garage(*chosen).shown(), 2);
    EXPECT_EQ(Garage(Stock{.current = 99}).shown(), 0) << "a stored car out of range";
    const CarStats most = statMaxima();
    for (const CarModel& car : shopCars()) {
        EXPECT_LE(car.speed, most.speed);
        EXPECT_LE(car.health, most.health);
    }
}

} // namespace
} // namespace oskelund::arcade::chase
