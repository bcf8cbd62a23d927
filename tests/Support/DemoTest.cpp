#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <optional>

#include "Support/Demo.h"

namespace {

TEST(Demo, TheVariableSwitchesItOnWhateverItsValue)
{
    const struct
    {
        std::optional<QString> value;
        bool on;
    } cases[] = {{std::nullopt, false}, {QString(), true}, {QStringLiteral("1"), true}, {QStringLiteral("0"), true}};
    for (const auto &c : cases) {
        QProcessEnvironment environment;
        if (c.value)
            environment.insert(QStringLiteral("TAMSEL_DEMO"), *c.value);
        EXPECT_EQ(Demo::isOnIn(environment), c.on) << c.value.value_or(QStringLiteral("(unset)")).toStdString();
    }
}

// Whatever the first call found, a later change to the environment does not move the switch.
TEST(Demo, TheSwitchIsReadOnce)
{
    const std::optional<QByteArray> before =
        qEnvironmentVariableIsSet("TAMSEL_DEMO") ? std::optional(qgetenv("TAMSEL_DEMO")) : std::nullopt;
    const bool first = Demo::isOn();
    if (first)
        qunsetenv("TAMSEL_DEMO");
    else
        qputenv("TAMSEL_DEMO", "");
    EXPECT_EQ(Demo::isOn(), first);
    if (before)
        qputenv("TAMSEL_DEMO", *before);
    else
        qunsetenv("TAMSEL_DEMO");
}

TEST(Demo, TheFirstUseIsFixed)
{
    const QDateTime first = Demo::firstUse();
    EXPECT_TRUE(first.isValid());
    EXPECT_EQ(Demo::firstUse(), first);
}

} // namespace
