/*
 * Tests the IP address widget from the bottom up: parsing the trace text, turning a country code
 * into a flag and a name, choosing the local address, then the service that joins them, and last
 * the tile and its panel. The service tests direct the trace endpoint to a loopback server and
 * swap its reply between lookups. A lookup starts from refresh(), from start(), from a report of
 * the path monitor or from a change of the enabled widgets, and its result is read from the
 * service once it has signalled its changes.
 */
#include <QTest>

#include <gtest/gtest.h>

#include "Bar/BarViewFixture.h"
#include "Bar/PopoverHost.h"
#include "fakes/FakeClipboardWriter.h"
#include "fakes/FakePathMonitor.h"
#include "harness/FreshPreferences.h"
#include "harness/ItemTexts.h"
#include "harness/LoopbackHttpServer.h"
#include "Support/Endpoints.h"
#include "Widgets/NetworkInfo/CountryFlag.h"
#include "Widgets/NetworkInfo/LocalAddress.h"
#include "Widgets/NetworkInfo/NetworkInfoService.h"
#include "Widgets/NetworkInfo/TraceText.h"

namespace {

// A fixed locale, so the expected country names do not depend on the machine.
const QLocale english(QLocale::English, QLocale::UnitedStates);

TEST(TraceText, LinesKeysAndValues)
{
    struct Case
    {
        const char *text;
        QHash<QString, QString> pairs;
    };
    // Leading "=" signs are skipped, the key runs to the next "=", and the rest is the value:
    // "==a==b" gives a with "=b". A line without a key or a value gives no pair, a repeated key
    // keeps its last value, and spaces and "\r" stay as they are.
    const Case cases[] = {
        {"ip=203.0.113.7\nloc=DE\n", {{"ip", "203.0.113.7"}, {"loc", "DE"}}},
        {"a=b=c", {{"a", "b=c"}}},
        {"=a=b", {{"a", "b"}}},
        {"==a==b", {{"a", "=b"}}},
        {"a=\nb\n=\n==", {}},
        {"k=1\n\n\nk=2", {{"k", "2"}}},
        {" sp = x \r", {{" sp ", " x \r"}}},
        {"", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TraceText::parse(QString::fromUtf8(c.text)), c.pairs) << c.text;

    // The byte FF cannot occur in UTF-8. It spoils the whole text, the good "ip" line included.
    EXPECT_FALSE(TraceText::read("ip=1.2.3.4\nloc=\xFF\n"));
    // An empty value leaves the address unset but does not make the read fail. The country code
    // keeps the case it was sent in.
    const auto answer = TraceText::read("fl=1\nip=\nloc=it\n");
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ip);
    EXPECT_EQ(answer->loc, QStringLiteral("it"));
}

TEST(CountryFlag, OnlyTwoLettersMakeAFlag)
{
    const QString italy = QString::fromUcs4(U"\U0001F1EE\U0001F1F9");
    const QString germany = QString::fromUcs4(U"\U0001F1E9\U0001F1EA");
    // Case does not matter. A wrong length, a digit, a letter outside A to Z or a missing code
    // gives the globe.
    const std::pair<std::optional<QString>, QString> cases[] = {
        {QStringLiteral("it"), italy}, {QStringLiteral("DE"), germany},
        {QStringLiteral("D"), CountryFlag::globe()}, {QStringLiteral("DEU"), CountryFlag::globe()},
        {QStringLiteral("1A"), CountryFlag::globe()}, {QString(), CountryFlag::globe()},
        {QStringLiteral("ÄB"), CountryFlag::globe()}, {std::nullopt, CountryFlag::globe()},
    };
    for (const auto &[code, flag] : cases)
        EXPECT_EQ(CountryFlag::flag(code), flag) << code.value_or("none").toStdString();

    EXPECT_EQ(CountryFlag::name(QStringLiteral("de"), english), QStringLiteral("Germany"));
    EXPECT_EQ(CountryFlag::name(QStringLiteral("IT"), QLocale(QLocale::Italian, QLocale::Italy)), QStringLiteral("Italia"));
    // Codes without a country give no name at all, rather than the code itself.
    EXPECT_FALSE(CountryFlag::name(QStringLiteral("QQ"), english));
    EXPECT_FALSE(CountryFlag::name(QStringLiteral("T1"), english));
    EXPECT_FALSE(CountryFlag::name(std::nullopt, english));
}

TEST(LocalAddress, WiredWirelessAndMobileOnly)
{
    for (const char *name : {"eth0", "enp3s0", "wlp2s0", "wwan0", "en0"})
        EXPECT_TRUE(LocalAddress::qualifies(QLatin1String(name))) << name;
    // "veth1a2b" contains "eth", but not at the start, so finding a known prefix somewhere in the
    // name is not enough.
    for (const char *name : {"lo", "br0", "docker0", "tun0", "wg0", "veth1a2b", "virbr0"})
        EXPECT_FALSE(LocalAddress::qualifies(QLatin1String(name))) << name;

    // The first interface that qualifies and has an address wins. The first two do not qualify,
    // enp3s0 has no address, so wlp2s0 supplies the first of its two, and eth1 is not needed.
    const QList<LocalAddress::Interface> interfaces = {
        {"lo", {"127.0.0.1"}},
        {"docker0", {"172.17.0.1"}},
        {"enp3s0", {}},
        {"wlp2s0", {"192.168.1.20", "192.168.1.21"}},
        {"eth1", {"10.0.0.5"}},
    };
    EXPECT_EQ(LocalAddress::pick(interfaces), QStringLiteral("192.168.1.20"));
    // With no qualifying interface there is no address; the bridge and the tunnel are not used as
    // a fallback.
    EXPECT_FALSE(LocalAddress::pick({{"br0", {"10.1.1.1"}}, {"tun0", {"10.8.0.2"}}}));
}

using Answer = LoopbackHttpServer::Answer;
using Request = LoopbackHttpServer::Request;

class NetworkInfoServiceTest : public ::testing::Test
{
protected:
    // Declared before the server, whose handler calls it through the fixture. It therefore exists
    // for as long as the server does, and a newly assigned reply applies to the next request.
    std::function<Answer(const Request &)> respond = [](const Request &) {
        return Answer{200, "fl=1\nip=203.0.113.7\nloc=de\n", "text/plain"};
    };
    LoopbackHttpServer server{LoopbackHttpServer::RequestResponder([this](const Request &r) { return respond(r); })};
    HttpClient http;
    FakePathMonitor monitor;
    FreshPreferences prefs;
    // Declared last so that it is destroyed first, while the client, the preferences and the
    // monitor it points to still exist.
    std::unique_ptr<NetworkInfoService> service;

    NetworkInfoServiceTest()
    {
        Endpoints::setOverride(Endpoints::networkTrace, server.url());
        prefs->setEnabledWidgets({WidgetKind::ipAddress});
        make();
    }
    // The override is set outside this object and would otherwise carry over to later tests.
    ~NetworkInfoServiceTest() override { Endpoints::setOverride(Endpoints::networkTrace, {}); }

    // Replaces the service, and with it any earlier result. A short deadline lets a test reach the
    // time limit quickly. The local address is fixed, so the machine's real interfaces play no
    // part.
    void make(std::chrono::milliseconds deadline = NetworkInfoService::deadline)
    {
        NetworkInfoService::Options options;
        options.http = &http;
        options.prefs = &*prefs;
        options.monitor = &monitor;
        options.samples = false;
        options.localAddress = [] { return std::optional<QString>(QStringLiteral("192.168.1.20")); };
        options.deadline = deadline;
        options.locale = english;
        service = std::make_unique<NetworkInfoService>(options);
    }

    // Refreshes and waits until the lookup has ended, one way or the other.
    void lookUp()
    {
        const qsizetype before = server.recorded().size();
        QSignalSpy changed(service.get(), &NetworkInfoService::changed);
        service->refresh();
        // A single changed signal does not yet mean that the lookup is over, so the second is
        // taken as its end. The request count makes sure the server was really asked.
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.recorded().size() > before && changed.size() >= 2; }, 5000));
    }
};

TEST_F(NetworkInfoServiceTest, AnswersAndFailures)
{
    lookUp();
    EXPECT_EQ(server.recorded().last().method, "GET");
    EXPECT_EQ(server.recorded().last().target.path(), QStringLiteral("/cdn-cgi/trace"));
    EXPECT_EQ(service->publicIP(), QStringLiteral("203.0.113.7"));
    EXPECT_EQ(service->flag(), QString::fromUcs4(U"\U0001F1E9\U0001F1EA"));
    EXPECT_EQ(service->localIP(), QStringLiteral("192.168.1.20"));
    ASSERT_TRUE(service->latency());
    // The latency differs from run to run, so the expected text is built from the measured value.
    EXPECT_EQ(service->detailLine(), QStringLiteral("Germany · %1 ms").arg(*service->latency()));
    EXPECT_EQ(service->countryText(), service->flag() + QStringLiteral(" Germany"));

    // No "loc": the address and the latency, no country.
    respond = [](const Request &) { return Answer{200, "ip=198.51.100.1\n", "text/plain"}; };
    lookUp();
    EXPECT_EQ(service->publicIP(), QStringLiteral("198.51.100.1"));
    EXPECT_FALSE(service->countryCode());
    EXPECT_EQ(service->detailLine(), QStringLiteral("%1 ms").arg(*service->latency()));
    EXPECT_EQ(service->countryText(), QString());

    // An empty "ip" line is no address, but the lookup itself worked.
    respond = [](const Request &) { return Answer{200, "ip=\nloc=FR\n", "text/plain"}; };
    lookUp();
    EXPECT_FALSE(service->publicIP());
    EXPECT_TRUE(service->latency());
    EXPECT_EQ(service->headline(), QStringLiteral("Checking…"));
    // The globe is shown although the answer named FR: without an address, the tile shows no
    // country flag.
    EXPECT_EQ(service->tileFlag(), CountryFlag::globe());

    // Any status reads the body.
    respond = [](const Request &) { return Answer{404, "ip=192.0.2.9\nloc=NL\n", "text/plain"}; };
    lookUp();
    EXPECT_EQ(service->publicIP(), QStringLiteral("192.0.2.9"));

    // Not UTF-8: everything of the lookup goes, the local address stays.
    respond = [](const Request &) { return Answer{200, "ip=192.0.2.9\nloc=N\xFFL\n", "text/plain"}; };
    lookUp();
    // The address from the lookup before is cleared, not kept as if it were still current.
    EXPECT_FALSE(service->publicIP());
    EXPECT_FALSE(service->countryCode());
    EXPECT_FALSE(service->latency());
    EXPECT_EQ(service->localIP(), QStringLiteral("192.168.1.20"));
}

TEST_F(NetworkInfoServiceTest, LateAndMissingAnswersClearTheLookup)
{
    lookUp();
    ASSERT_TRUE(service->publicIP());
    make(std::chrono::milliseconds(150));
    // A successful lookup first, so that there is a result for the unanswered one to clear.
    lookUp();
    // Never answered: only the lookup's own time limit can end it.
    respond = [](const Request &) { return Answer{200, {}, "text/plain", {}, 0, Answer::Action::Hold}; };
    QSignalSpy changed(service.get(), &NetworkInfoService::changed);
    service->refresh();
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.size() >= 2; }, 5000));
    EXPECT_FALSE(service->publicIP());
    EXPECT_FALSE(service->latency());

    Endpoints::setOverride(Endpoints::networkTrace, LoopbackHttpServer::deadUrl());
    respond = [](const Request &) { return Answer{200, "ip=203.0.113.7\n", "text/plain"}; };
    // Not lookUp(), because that waits for a recorded request and none can arrive from the dead
    // address. The reply set above would give an address if the old endpoint were still in use.
    service->refresh();
    QTest::qWait(300);
    EXPECT_FALSE(service->publicIP());
    // A failed lookup alone does not count as offline.
    EXPECT_EQ(service->headline(), QStringLiteral("Checking…"));
    // An unsatisfied path, and no answer: offline.
    monitor.satisfied = false;
    // The service takes up the monitor's state only once it is started.
    service->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service->isOnline(); }, 2000));
    EXPECT_EQ(service->headline(), QStringLiteral("Offline"));
}

TEST_F(NetworkInfoServiceTest, OnlyTheNewestLookupPublishes)
{
    int served = 0;
    respond = [&](const Request &) {
        // The first lookup answers last.
        return ++served == 1 ? Answer{200, "ip=192.0.2.1\n", "text/plain", {}, 400}
                             : Answer{200, "ip=192.0.2.2\n", "text/plain"};
    };
    service->refresh();
    // The first lookup must reach the server first to be the one that answers last.
    ASSERT_TRUE(QTest::qWaitFor([&] { return served == 1; }, 5000));
    service->refresh();
    ASSERT_TRUE(QTest::qWaitFor([&] { return service->publicIP().has_value(); }, 2000));
    // Outlasts the 400 ms delay of the first reply, so the late answer has come in and been
    // ignored by the time the address is checked.
    QTest::qWait(600);
    EXPECT_EQ(service->publicIP(), QStringLiteral("192.0.2.2"));
}

TEST_F(NetworkInfoServiceTest, StartingLooksUpOnceAndThePathReportOnce)
{
    service->start();
    service->start();
    // One request comes from start() and one from the monitor's first report; the second start()
    // adds nothing. The wait after this would reveal a third.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.recorded().size() >= 2; }, 3000));
    QTest::qWait(200);
    EXPECT_EQ(server.recorded().size(), 2);
    EXPECT_EQ(monitor.starts, 1);
    // Every report looks again, whether or not the state changed.
    monitor.set(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.recorded().size() == 3; }, 3000));

    // Off the bar, reports wake nothing; back on it, it looks again at once.
    prefs->setEnabledWidgets({});
    monitor.set(true);
    QTest::qWait(200);
    EXPECT_EQ(server.recorded().size(), 3);
    // The VPN widget alone is enough to wake the service, without the IP address widget.
    prefs->setEnabledWidgets({WidgetKind::vpn});
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.recorded().size() == 4; }, 3000));
    // The monitor was started once and kept; leaving the bar and coming back does not start it
    // again.
    EXPECT_EQ(monitor.starts, 1);
}

// Clicks the centre of the item in scene coordinates. The item must already be in a window.
void click(QQuickItem *item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), Qt::LeftButton, {}, centre.toPoint());
}

TEST_F(NetworkInfoServiceTest, TileAndPanelShowTheLookupAndCopyTheAddress)
{
    FakeClipboardWriter clipboard;
    // The view is loaded from QML and is not handed a service, so it has to find this one through
    // the shared pointer. The inner block destroys the view before the pointer is cleared at the
    // end.
    NetworkInfoService::setShared(service.get());
    {
        QuickFixture quick;
        QQuickItem *root = quick.load(R"(WidgetView { objectName: "tile"; kind: "ipAddress" })");
        ASSERT_TRUE(root);
        // Nothing in this test calls refresh() or start(); loading the tile is what sets off the
        // lookup.
        ASSERT_TRUE(quick.waitFor([&] { return service->publicIP().has_value(); }, 5000));
        quick.settle();
        const QStringList texts = itemTexts(root);
        EXPECT_EQ(texts.mid(0, 3), (QStringList{service->flag(), "203.0.113.7",
                                                QStringLiteral("Germany · %1 ms").arg(*service->latency())}))
            << texts.join('|').toStdString();

        QQuickItem *tile = quick.find("ipAddressTile");
        ASSERT_TRUE(tile);
        click(tile);
        ASSERT_TRUE(quick.waitFor([&] { return PopoverHost::shared().isOpen(tile); }));
        // The panel opens in a window of its own, so its rows are searched from that window's
        // content item, not from the tile's view.
        QQuickWindow *panel = PopoverHost::shared().windowFor(tile);
        ASSERT_TRUE(panel);
        quick.settle();
        QQuickItem *publicRow = QuickFixture::find(panel->contentItem(), QStringLiteral("publicRow"));
        QQuickItem *countryRow = QuickFixture::find(panel->contentItem(), QStringLiteral("countryRow"));
        ASSERT_TRUE(publicRow && countryRow);
        // The country row has a copy button as well, but keeps it hidden.
        EXPECT_FALSE(QuickFixture::find(countryRow, QStringLiteral("copyButton"))->isVisible());
        QQuickItem *copy = QuickFixture::find(publicRow, QStringLiteral("copyButton"));
        ASSERT_TRUE(copy && copy->isVisible());
        click(copy);
        EXPECT_EQ(clipboard.copied, QStringList{"203.0.113.7"});
        PopoverHost::shared().closeAll();
    }
    NetworkInfoService::setShared(nullptr);
}

} // namespace
