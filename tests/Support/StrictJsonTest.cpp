/*
 * Checks that JSON is read without converting between types and that a missing value is told apart
 * from one of the wrong type. Most cases put a piece of JSON in a one-field object through
 * field(), pass the value to a StrictJson reader and reduce the result to a Read state with
 * readOf(). The parsing test calls parse() and object() directly.
 */
#include "Support/StrictJson.h"

#include <gtest/gtest.h>

namespace {

// The one field "v" of {"v": <json>}.
QJsonValue field(const char *json)
{
    // JSON that does not parse fails the test here, but the caller still gets a null value, which
    // would read as missing.
    const std::optional<QJsonObject> object = StrictJson::object(QByteArray("{\"v\": ") + json + "}");
    EXPECT_TRUE(object) << json;
    return object ? object->value(QLatin1String("v")) : QJsonValue();
}

enum class Read { missing, wrongType, value };

template <typename T>
Read readOf(const StrictJson::Field<T> &f)
{
    // A missing field is also ok(), so the wrong type is ruled out first and present() then
    // separates the other two.
    return !f.ok() ? Read::wrongType : f.present() ? Read::value : Read::missing;
}

} // namespace

TEST(StrictJson, IntegersAreWholeNumbersThatFitExactly)
{
    // What counts is the value, not its spelling: 12.0 is 12 and -3e2 is -300. The largest qint64
    // is taken and one more is refused.
    const struct
    {
        const char *json;
        Read read;
        qint64 value;
    } cases[] = {
        {"12", Read::value, 12},
        {"12.0", Read::value, 12},
        {"-3e2", Read::value, -300},
        {"9223372036854775807", Read::value, std::numeric_limits<qint64>::max()},
        {"9007199254740993", Read::value, 9007199254740993}, // above 2^53: not rounded to a double
        {"12.5", Read::wrongType, 0},
        {"9223372036854775808", Read::wrongType, 0},
        {"1e300", Read::wrongType, 0},
        {"\"12\"", Read::wrongType, 0},
        {"true", Read::wrongType, 0},
        {"null", Read::missing, 0},
    };
    for (const auto &c : cases) {
        const StrictJson::Field<qint64> f = StrictJson::integer(field(c.json));
        EXPECT_EQ(readOf(f), c.read) << c.json;
        // The zeros in the other rows only fill the column and are not compared.
        if (c.read == Read::value)
            EXPECT_EQ(*f.value, c.value) << c.json;
    }
}

TEST(StrictJson, EachTypeTakesOnlyItsOwnKind)
{
    const QJsonValue text = field("\"a\"");
    const QJsonValue number = field("1.5");
    const QJsonValue flag = field("false");
    EXPECT_EQ(readOf(StrictJson::text(text)), Read::value);
    EXPECT_EQ(readOf(StrictJson::text(number)), Read::wrongType);
    EXPECT_EQ(readOf(StrictJson::number(text)), Read::wrongType);
    EXPECT_EQ(readOf(StrictJson::number(flag)), Read::wrongType);
    EXPECT_EQ(readOf(StrictJson::boolean(flag)), Read::value);
    EXPECT_EQ(readOf(StrictJson::boolean(number)), Read::wrongType);
    EXPECT_EQ(readOf(StrictJson::array(field("{}"))), Read::wrongType);
    EXPECT_EQ(readOf(StrictJson::object(field("[]"))), Read::wrongType);
    // Absent reads as missing, like null.
    EXPECT_EQ(readOf(StrictJson::text(QJsonObject(), QLatin1String("v"))), Read::missing);
}

TEST(StrictJson, ParseTakesOneValueOfAnyKindAndNothingMore)
{
    EXPECT_EQ(StrictJson::parse("null"), QJsonValue(QJsonValue::Null));
    EXPECT_EQ(StrictJson::parse(" 7 "), QJsonValue(7));
    EXPECT_EQ(StrictJson::parse("\"x\""), QJsonValue(QStringLiteral("x")));
    EXPECT_EQ(StrictJson::parse("[1]"), QJsonValue(QJsonArray{1}));
    // In order: nothing at all, two values without an array, two arrays, an unclosed object, a
    // cut-off word and a string with a byte that is not valid UTF-8.
    for (const char *bad : {"", "1, 2", "[1],[2]", "{", "nul", "\"\xff\""})
        EXPECT_FALSE(StrictJson::parse(bad)) << bad;
    // object() wants an object at the top.
    EXPECT_FALSE(StrictJson::object(QByteArrayView("[{}]")));
    EXPECT_TRUE(StrictJson::object(QByteArrayView("{}")));
}
