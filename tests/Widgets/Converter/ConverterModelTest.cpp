/*
 * Runs converter models against a real CurrencyRates object, whose requests go to a local server
 * with fixed tables. The models in a test share that object and the stored settings, so a rate
 * loaded or a currency chosen through one shows up in the texts of the other. Rates arrive
 * asynchronously: a test calls load, then waits for the signal or for the base to appear in the
 * table before it reads a result. Unit conversion needs no request and is checked directly.
 */
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>

#include "Platform/UserDefaults.h"
#include "Support/HttpClient.h"
#include "Widgets/Converter/ConverterModel.h"
#include "Widgets/Converter/CurrencyRates.h"
#include "harness/LoopbackHttpServer.h"
#include "harness/TempConfig.h"

namespace {

// The server and the client are declared before the rates object that uses them, so they are
// destroyed after it.
struct ConverterTest : ::testing::Test
{
    std::unique_ptr<ConverterModel> make(const QLocale &locale, bool panel = false)
    {
        auto model = std::make_unique<ConverterModel>(rates, UserDefaults::standard(), locale);
        model->setFollowsSource(panel);
        return model;
    }
    // Returns the raw query of each request in order of arrival, so a test can check which bases
    // were asked for and how often.
    QStringList bases() const
    {
        QStringList list;
        for (const auto &r : server.recorded())
            list.append(QString::fromLatin1(r.rawQuery));
        return list;
    }

    TempConfig config;
    // EUR has its own table; another base, such as GBP, gets the second one, where EUR is 0.9223.
    LoopbackHttpServer server{[](const QUrl &url) {
        const QString base = QUrlQuery(url).queryItemValue(QStringLiteral("base"));
        const QByteArray body = base == QLatin1String("EUR") ? R"({"rates":{"USD":1.0842,"GBP":0.85}})"
                                                             : R"({"rates":{"EUR":0.9223,"JPY":150.5}})";
        return LoopbackHttpServer::Answer{200, body};
    }};
    HttpClient http;
    CurrencyRates rates{CurrencyRates::Options{&http, {}, [this] { return server.url(); }}};
};

TEST_F(ConverterTest, TileAndPanelTextsBeforeAndAfterTheRates)
{
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    auto tile = make(en);
    EXPECT_EQ(tile->from(), QStringLiteral("EUR"));
    EXPECT_EQ(tile->to(), QStringLiteral("USD"));
    EXPECT_EQ(tile->rateLine(), QStringLiteral("Currency & units"));
    EXPECT_EQ(tile->currencyResult(), QStringLiteral("Loading rate…"));

    QSignalSpy redrawn(tile.get(), &ConverterModel::resultsChanged);
    tile->load();
    ASSERT_TRUE(redrawn.wait(3000));
    EXPECT_EQ(tile->rateLine(), QStringLiteral("1 EUR = 1.0842 USD"));
    ASSERT_TRUE(tile->setAmountText(QStringLiteral("1,000.5")));
    // 1000.5 × 1.0842 = 1084.7421, shown with two decimals; the rate line keeps four.
    EXPECT_EQ(tile->currencyResult(), QStringLiteral("1,084.74 USD"));

    auto german = make(QLocale(QLocale::German, QLocale::Germany));
    // This model never calls load: the rate is already in the shared object.
    EXPECT_EQ(german->rateLine(), QStringLiteral("1 EUR = 1,0842 USD"));
    ASSERT_TRUE(german->setAmountText(QStringLiteral("-2,5")));
    EXPECT_EQ(german->currencyResult(), QStringLiteral("-2,71 USD"));
    // Only finite numbers in the locale's format are taken.
    for (const char *bad : {"abc", "", "1e999", "nan", "inf"})
        EXPECT_FALSE(german->setAmountText(QString::fromLatin1(bad))) << bad;
    // A refused text leaves the last accepted amount in place.
    EXPECT_EQ(german->amount(), -2.5);

    // Equal currencies need no rates at all.
    german->setTo(QStringLiteral("EUR"));
    EXPECT_EQ(german->rateLine(), QStringLiteral("1 EUR = 1,0000 EUR"));
    EXPECT_EQ(german->currencyResult(), QStringLiteral("-2,50 EUR"));
}

TEST_F(ConverterTest, ThePanelAsksForANewSourceButNotForANewTarget)
{
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    auto tile = make(en);
    auto panel = make(en, true);
    panel->load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rates.rates().contains(QStringLiteral("EUR")); }, 3000));

    panel->setTo(QStringLiteral("GBP"));
    EXPECT_EQ(tile->rateLine(), QStringLiteral("1 EUR = 0.8500 GBP"));
    // Gives an unwanted request time to reach the server, so that the unchanged list below means
    // something.
    QTest::qWait(100);
    EXPECT_EQ(bases(), QStringList{QStringLiteral("base=EUR")});

    // A swap stores both codes and asks for the new source once.
    panel->swapCurrencies();
    EXPECT_EQ(UserDefaults::standard().string(QStringLiteral("converterFrom")), QStringLiteral("GBP"));
    EXPECT_EQ(UserDefaults::standard().string(QStringLiteral("converterTo")), QStringLiteral("EUR"));
    EXPECT_EQ(tile->from(), QStringLiteral("GBP"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rates.rates().contains(QStringLiteral("GBP")); }, 3000));
    EXPECT_EQ(bases(), (QStringList{QStringLiteral("base=EUR"), QStringLiteral("base=GBP")}));
    EXPECT_EQ(panel->currencyResult(), QStringLiteral("0.92 EUR"));
}

TEST_F(ConverterTest, UnitsStartOverWithEachCategory)
{
    auto panel = make(QLocale(QLocale::English, QLocale::UnitedStates), true);
    EXPECT_EQ(panel->convertedUnits(), QStringLiteral("0.001 km"));
    const QStringList firstTwo[] = {
        {QStringLiteral("m"), QStringLiteral("km")},   {QStringLiteral("kg"), QStringLiteral("g")},
        {QStringLiteral("°C"), QStringLiteral("°F")},  {QStringLiteral("L"), QStringLiteral("mL")},
        {QStringLiteral("km/h"), QStringLiteral("mph")},
    };
    for (int c = 4; c >= 0; --c) {
        // Moves away from the default unit first, so the checks fail if setCategory keeps the old
        // position. Counting down ends on length, which the swap below relies on.
        panel->setFromUnit(2);
        panel->setCategory(c);
        EXPECT_EQ(panel->unitSymbols().mid(panel->fromUnit(), 1), firstTwo[c].mid(0, 1));
        EXPECT_EQ(panel->unitSymbols().mid(panel->toUnit(), 1), firstTwo[c].mid(1, 1));
    }
    panel->swapUnits();
    EXPECT_EQ(panel->convertedUnits(), QStringLiteral("1,000 m"));
}

} // namespace
