/*
 * Tests how the Markets and AI usage settings pages handle provider keys. A key field writes typed
 * text to a keychain over a fake secret store, while the page decides when to call its refresh
 * callback. The fixture's callback records what the store holds at that moment, so a refresh that
 * runs before the write shows up as an old or absent key. The last two tests check the lists the
 * pages offer: crypto rankings, and key rows with their accounts and links.
 */
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "Preferences.h"
#include "Settings/KeyFieldModel.h"
#include "Support/Keychain.h"
#include "Widgets/AIUsage/AIUsageSettingsModel.h"
#include "Widgets/Markets/MarketsPrefs.h"
#include "Widgets/Markets/MarketsSettingsModel.h"
#include "fakes/FakeSecretStore.h"
#include "harness/TempConfig.h"

namespace {

// Members are built from top to bottom and destroyed in reverse, so the order matters: the
// keychain needs the store, and the page's callback appends to refreshes, which must exist before
// the page and outlive it.
class MarketsKeyTest : public ::testing::Test
{
protected:
    void SetUp() override { Keychain::setShared(&keychain); }
    // The keychain is a member of the fixture, so the shared pointer has to be cleared before it
    // is destroyed.
    void TearDown() override { Keychain::setShared(nullptr); }

    // Reads the fake store directly rather than through the keychain, so a value that is only
    // cached does not count as stored.
    std::optional<QByteArray> stored() const
    {
        return store.item(QString(Keychain::service), QStringLiteral("finnhub"));
    }

    TempConfig config;
    Preferences prefs{UserDefaults::standard()};
    FakeSecretStore store;
    Keychain keychain{store};
    QList<std::optional<QByteArray>> refreshes; // what the service would read at each refresh
    MarketsSettingsModel page{MarketsPrefs::shared(), keychain, [this] { refreshes.append(stored()); }};
};

} // namespace

// Typing a key and pressing Return refreshes once, after the whole key is stored: the service
// never sees a partial key, and keystrokes alone refresh nothing.
TEST_F(MarketsKeyTest, ReturnRefreshesOnceWithTheKeyTyped)
{
    KeyFieldModel field;
    field.setKeychain(&keychain);
    field.setAccount(QStringLiteral("finnhub"));
    // The account is read asynchronously. Typing starts only once the keychain has an answer
    // cached for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return keychain.cached(QStringLiteral("finnhub")).has_value(); }, 5000));

    for (const char *typed : {"k", "ke", "key", "key-1"})
        field.setText(QString::fromLatin1(typed));
    // Return: the field stores at once, the page asks for the refresh.
    field.commit();
    page.stocksKeyAccepted(field.text());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !refreshes.isEmpty(); }, 5000));
    // Outlasts the typing pause, so a timer left over from the keystrokes would show here as a
    // second refresh or a second write.
    QTest::qWait(KeyFieldModel::typingPauseMs + 100);
    ASSERT_EQ(refreshes.size(), 1);
    EXPECT_EQ(refreshes.at(0), QByteArray("key-1"));
    // Four edits and a commit add up to one write.
    EXPECT_EQ(store.writeCount, 1);

    // Return again with nothing new: refreshes at once. Typing without Return: no refresh.
    page.stocksKeyAccepted(QStringLiteral("key-1 "));
    // Trimmed, "key-1 " equals the stored key, so there is no write to wait for and the refresh
    // happens inside the call.
    EXPECT_EQ(refreshes.size(), 2);
    field.setText(QStringLiteral("key-2"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored() == QByteArray("key-2"); }, 5000));
    // Gives a refresh wrongly tied to the write time to arrive before the count is checked.
    QTest::qWait(50);
    EXPECT_EQ(refreshes.size(), 2);
}

// A write that fails still ends in one refresh, with the key that is stored, after the wait.
TEST_F(MarketsKeyTest, AFailedWriteRefreshesAfterTheWait)
{
    store.put(QString(Keychain::service), QStringLiteral("finnhub"), "old");
    store.failWrites = true;
    KeyFieldModel field;
    field.setKeychain(&keychain);
    field.setAccount(QStringLiteral("finnhub"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return field.text() == QStringLiteral("old"); }, 5000));
    field.setText(QStringLiteral("new"));
    field.commit();
    page.stocksKeyAccepted(QStringLiteral("new"));
    page.stocksKeyAccepted(QStringLiteral("new"));
    // The failed write must not cause a refresh early; the page is still waiting for the key to be
    // saved.
    QTest::qWait(100);
    EXPECT_TRUE(refreshes.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !refreshes.isEmpty(); }, MarketsSettingsModel::saveWaitMs + 2000));
    QTest::qWait(50);
    // Two accepted calls during one wait end in a single refresh.
    ASSERT_EQ(refreshes.size(), 1);
    EXPECT_EQ(refreshes.at(0), QByteArray("old"));
}

TEST_F(MarketsKeyTest, CryptoPickerOffersTwoRankingsInOrder)
{
    const QVariantList choices = page.cryptoChoices();
    ASSERT_EQ(choices.size(), 2);
    EXPECT_EQ(choices.at(0).toMap().value(QStringLiteral("text")).toString(),
              QStringLiteral("Most traded on Crypto.com"));
    EXPECT_EQ(choices.at(1).toMap().value(QStringLiteral("text")).toString(), QStringLiteral("Market cap"));

    QSignalSpy changed(&page, &MarketsSettingsModel::cryptoRankingChanged);
    page.setCryptoRanking(choices.at(1).toMap().value(QStringLiteral("value")).toInt());
    EXPECT_EQ(MarketsPrefs::shared().cryptoRanking(), CryptoRanking::marketCap);
    EXPECT_EQ(changed.count(), 1);
    // An out-of-range number from the picker is ignored, and the earlier choice stays.
    page.setCryptoRanking(7); // no such ranking
    EXPECT_EQ(MarketsPrefs::shared().cryptoRanking(), CryptoRanking::marketCap);
    EXPECT_EQ(page.stocksKeyLink(), QStringLiteral("https://finnhub.io/register"));
    EXPECT_EQ(page.stocksKeyLinkText(), QStringLiteral("Get one at finnhub.io"));
}

TEST(AIUsagePage, KeyRowsAndTheirAccounts)
{
    const QVariantList rows = AIUsageSettingsModel().keyFields();
    const QStringList accounts = {"anthropic-admin", "openai-admin", "openrouter", "deepseek"};
    const QStringList paths = {"/settings/admin-keys", "/settings/organization/admin-keys",
                               "/settings/keys", "/api_keys"};
    // Stops on a mismatch, because the loop indexes the expected lists by row.
    ASSERT_EQ(rows.size(), accounts.size());
    for (int i = 0; i < rows.size(); ++i) {
        const QVariantMap row = rows.at(i).toMap();
        EXPECT_EQ(row.value(QStringLiteral("account")).toString(), accounts.at(i));
        // The account is named twice, in the row and by the provider lookup. If they differed, a
        // key could be saved under one name and looked up under the other.
        EXPECT_EQ(AIUsageSettingsModel::account(row.value(QStringLiteral("provider")).toString()), accounts.at(i));
        const QUrl link(row.value(QStringLiteral("link")).toString());
        EXPECT_EQ(link.scheme(), QStringLiteral("https"));
        EXPECT_EQ(link.path(), paths.at(i));
    }
    EXPECT_EQ(rows.at(1).toMap().value(QStringLiteral("placeholder")).toString(), QStringLiteral("OpenAI Admin key"));
    // Providers read from their logs have no key.
    for (const char *provider : {"claudeCode", "codex", "Anthropic", ""})
        EXPECT_TRUE(AIUsageSettingsModel::account(QString::fromLatin1(provider)).isEmpty()) << provider;
}
