#include "playtime/arcade/chase/Garage.h"
#include "playtime/arcade/ArcadeKeys.h"

#include <gmock/gmock.h>

namespace oskelund::arcade::chase {
namespace {

TEST(CarShop, ABalanceEqualToThePriceUnlocksTheCarAndLeavesNothing)
{
    Preferences preferences;
    Garage garage(preferences);
    EXPECT_EQ(garage.shown(), 0);
    EXPECT_EQ(garage.priceText(), "GO!");
    EXPECT_EQ(garage.select(), Garage::Outcome::Start);

    garage.change(1);
    const int price = shopCars()[1].price;
    EXPECT_EQ(garage.priceText(), QString::number(price) + "$");
    preferences.set(keys::arcadeMoney, price - 1);
    EXPECT_EQ(garage.select(), Garage::Outcome::Refused);
    EXPECT_EQ(garage.moneyText(), QString::number(price - 1) + "$") << "the number, then the sign";
    EXPECT_EQ(preferences.get(Key<int>{"CurrentCar"}), 0) << "a locked car is not chosen";

    preferences.set(keys::arcadeMoney, price);
    EXPECT_EQ(garage.select(), Garage::Outcome::Unlocked);
    EXPECT_EQ(garage.money(), 0);
    EXPECT_EQ(garage.priceText(), "GO!");
    EXPECT_EQ(Garage(preferences).shown(), 1) << "the next game's car";
    EXPECT_EQ(garage.select(), Garage::Outcome::Start);
    EXPECT_EQ(garage.money(), 0);
}

TEST(CarShop, ChangingGoesRoundAndAnUnlockedCarShownIsTheNextGamesCar)
{
    Preferences preferences;
    Garage garage(preferences);
    const int count = int(shopCars().size());
    ASSERT_GE(count, 4);
    ASSERT_LE(count, 6);
    garage.change(-1);
    EXPECT_EQ(garage.shown(), count - 1);
    garage.change(1);
    EXPECT_EQ(garage.shown(), 0);
    preferences.set(Key<int>{shopCars()[2].name}, 1);
    garage.change(2);
    EXPECT_EQ(Garage(preferences).shown(), 2);
    preferences.set(Key<int>{"CurrentCar"}, 99);
    EXPECT_EQ(Garage(preferences).shown(), 0) << "a stored car out of range";
    const CarStats most = statMaxima();
    for (const CarModel& car : shopCars()) {
        EXPECT_LE(car.speed, most.speed);
        EXPECT_LE(car.health, most.health);
    }
}

} // namespace
} // namespace oskelund::arcade::chase
