/*
 * Checks the texts AboutSettingsModel supplies through static calls: the version with its
 * fallback, the help links and the credits for the data sources.
 */
#include <QUrl>

#include <gtest/gtest.h>

#include "Settings/AboutSettingsModel.h"

// An empty, a blank and a null version all give the dash, so a null pointer is valid input.
// version() must match the version macro set for the build.
TEST(AboutPage, VersionFallsBackToADash)
{
    EXPECT_EQ(AboutSettingsModel::versionFrom("2.0"), QStringLiteral("2.0"));
    EXPECT_EQ(AboutSettingsModel::versionFrom(""), QStringLiteral("—"));
    EXPECT_EQ(AboutSettingsModel::versionFrom("  "), QStringLiteral("—"));
    EXPECT_EQ(AboutSettingsModel::versionFrom(nullptr), QStringLiteral("—"));
    EXPECT_EQ(AboutSettingsModel::version(), QStringLiteral(TAMSEL_VERSION));
}

TEST(AboutPage, HelpLinksAndCredits)
{
    const QVariantList links = AboutSettingsModel::helpLinks();
    // Stops the test on another count, because the loop runs over links and uses the same index in
    // the two lists of four.
    ASSERT_EQ(links.size(), 4);
    const QStringList labels = {"tamsel.app", "support@tamsel.app", "Privacy Policy", "License Agreement"};
    const QStringList urls = {"https://tamsel.app", "mailto:support@tamsel.app",
                              "https://tamsel.app/privacy.html", "https://tamsel.app/terms.html"};
    for (int i = 0; i < links.size(); ++i) {
        // Each link is a map with a label and a url, and their order is part of what is checked.
        EXPECT_EQ(links.at(i).toMap().value(QStringLiteral("label")).toString(), labels.at(i));
        EXPECT_EQ(links.at(i).toMap().value(QStringLiteral("url")).toString(), urls.at(i));
    }
    EXPECT_EQ(AboutSettingsModel::dataSources(),
              QStringLiteral("Weather: MET Norway (CC BY 4.0) · Stocks: Finnhub · Crypto: Crypto.com Exchange and "
                             "CoinGecko · Exchange rates: Frankfurter (European Central Bank) · "
                             "Translation: Apertium, on this computer."));
}
