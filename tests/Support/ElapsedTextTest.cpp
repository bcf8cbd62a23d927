#include <gtest/gtest.h>

#include <limits>

#include "Support/ElapsedText.h"

namespace {

TEST(ElapsedText, TenthsUnderAnHourThenWholeSeconds)
{
    struct Case
    {
        double seconds;
        const char *text;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {0, "0:00.0"},      {65.37, "1:05.3"},    {3599.95, "59:59.9"}, {59.99, "0:59.9"},
        {3600, "1:00:00"},  {3723.9, "1:02:03"},  {360000, "100:00:00"},
        // A clock set back, or no number at all.
        {-4.2, "0:00.0"},   {nan, "0:00.0"},      {-inf, "0:00.0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ElapsedText::withTenths(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
    EXPECT_EQ(ElapsedText::wholeSeconds(5.7), QStringLiteral("0:05"));
    EXPECT_EQ(ElapsedText::wholeSeconds(3725), QStringLiteral("1:02:05"));
}

} // namespace
