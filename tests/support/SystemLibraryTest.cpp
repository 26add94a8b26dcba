/*
 * Loads the C maths library by name, calls a function from it, and checks that a missing function
 * and a missing library both throw Error.
 */
#include "support/SystemLibrary.h"
#include "support/Error.h"

#include <gtest/gtest.h>

#include <cmath>

namespace oskelund::test {
namespace {

TEST(SystemLibrary, GivesItsFunctionsAndSaysWhatIsMissing)
{
    const SystemLibrary maths("libm.so.6");
    EXPECT_EQ(maths.function<double(double)>("sqrt")(16.0), 4.0);
    EXPECT_THROW(maths.function<void()>("noSuchFunction"), Error);
    EXPECT_THROW(SystemLibrary("libnoSuchLibrary.so.1"), Error);
}

} // namespace
} // namespace oskelund::test
