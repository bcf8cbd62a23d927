/*
 * Runs the site watcher against a loopback HTTP server, from typed address to notification and
 * panel row. The fixture sends each request through a replaceable `respond` function, so a test
 * can change the answers between probes. The monitor reads its stored list when built, so a test
 * that seeds the list writes it first and then calls `make()`. Results come back through the event
 * loop, which is why the tests wait on a condition or a signal before reading them.
 */
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>

#include "Bar/BarViewFixture.h"
#include "Bar/PopoverHost.h"
#include "Platform/UserDefaults.h"
#include "Widgets/SiteStatus/SiteAddress.h"
#include "Widgets/SiteStatus/SiteMonitor.h"
#include "fakes/FakeNotifier.h"
#include "harness/ItemTexts.h"
#include "harness/LoopbackHttpServer.h"
#include "harness/TempConfig.h"

namespace {

using Answer = LoopbackHttpServer::Answer;
using Request = LoopbackHttpServer::Request;
using Result = SiteMonitor::Result;

TEST(SiteAddress, NormalisedOrRefused)
{
    // Pairs of typed text and expected address, with `nullopt` for a refusal. Outer whitespace is
    // trimmed and a missing scheme becomes https, while letter case, port and a trailing slash
    // stay as typed. A space inside is refused, and so is an upper-case scheme.
    const std::pair<const char *, std::optional<QString>> cases[] = {
        {"example.com", QStringLiteral("https://example.com")},
        {" \texample.com/status \n", QStringLiteral("https://example.com/status")},
        {"http://example.com/", QStringLiteral("http://example.com/")},
        {"Example.COM:8443/a b", std::nullopt},
        {"Example.COM:8443/a", QStringLiteral("https://Example.COM:8443/a")},
        {"localhost", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"ftp://files.example.com", std::nullopt},
        {"HTTPS://a.b", std::nullopt},
        {"https://exa mple.com", std::nullopt},
        {"javascript://x.y/%0aalert(1)", std::nullopt},
        {"https://", std::nullopt},
    };
    for (const auto &[typed, normalised] : cases)
        EXPECT_EQ(SiteAddress::normalise(QString::fromUtf8(typed)), normalised) << typed;
    // Unlike `normalise`, `host` lowers the case, and it drops the port and path.
    EXPECT_EQ(SiteAddress::host(QStringLiteral("https://Example.COM:8443/a")), QStringLiteral("example.com"));

    // Only watchable strings survive a load; anything but a list of strings is no list.
    const QVariantList stored = {QStringLiteral("https://a.example"), QStringLiteral("ftp://x.y"),
                                 QStringLiteral("file:///etc/passwd"), QStringLiteral("https://b.example/")};
    EXPECT_EQ(SiteAddress::fromStored(stored), (QStringList{"https://a.example", "https://b.example/"}));
    // A string with the wrong scheme costs only itself, as above; a single entry that is not a
    // string empties the whole list.
    EXPECT_EQ(SiteAddress::fromStored(QVariantList{QStringLiteral("https://a.example"), 3}), QStringList());
    EXPECT_EQ(SiteAddress::fromStored(QStringLiteral("https://a.example")), QStringList());
}

TEST(SiteMonitorTexts, StatesAndDetails)
{
    // Both edges of the range that counts as up: 200 to 399 inclusive, so a redirect status is up
    // and 199 and 400 are just outside.
    const std::pair<int, bool> statuses[] = {{199, false}, {200, true}, {399, true}, {400, false}};
    for (const auto &[status, up] : statuses)
        EXPECT_EQ(SiteMonitor::answered(status, 5).isUp, up) << status;
    // `nullopt` means no probe has finished yet; an empty `Result`, tested last, means one
    // finished without an answer.
    EXPECT_EQ(SiteMonitor::detail(std::nullopt), QStringLiteral("Checking…"));
    EXPECT_EQ(SiteMonitor::detail(Result{true, 200, 142}), QStringLiteral("142 ms"));
    EXPECT_EQ(SiteMonitor::detail(Result{false, 503, 80}), QStringLiteral("Error 503"));
    EXPECT_EQ(SiteMonitor::detail(Result{}), QStringLiteral("Unreachable"));
}

// Members are destroyed in reverse order, so the monitor goes before the client and notifier it
// holds plain pointers to, and the server goes before the `respond` it calls.
class SiteMonitorTest : public ::testing::Test
{
protected:
    // Answers by path: "/<status>/…" answers that status to both methods; see each test.
    std::function<Answer(const Request &)> respond = [](const Request &r) {
        // Splitting "/200/x" at the slashes gives "", "200", "x", so section 1 is the status. A
        // first part that is not a number gives 0.
        return Answer{r.target.path().section(u'/', 1, 1).toInt(), "body", "text/plain"};
    };
    // The wrapper looks up `respond` on each request, so assigning a new one takes effect without
    // restarting the server.
    LoopbackHttpServer server{LoopbackHttpServer::RequestResponder([this](const Request &r) { return respond(r); })};
    TempConfig config;
    HttpClient http;
    FakeNotifier notifier;
    std::unique_ptr<SiteMonitor> monitor;

    SiteMonitorTest() { make(); }

    // Replaces the monitor, as a restart of the app would. Pointers, spies and connections made on
    // the old one do not carry over, so create them after this call.
    void make()
    {
        SiteMonitor::Options options;
        options.http = &http;
        options.notifier = &notifier;
        options.samples = false;
        // Applies to each attempt. A HEAD and a GET that both run out take about 4 seconds, which
        // still fits the 5 and 10 second waits.
        options.attemptDeadline = std::chrono::milliseconds(2000);
        monitor = std::make_unique<SiteMonitor>(options);
    }

    QString at(const QString &path) const { return server.url(path).toString(); }

    // Runs one probe to its end and returns the result directly, without adding the address to the
    // site list.
    Result probe(const QString &path)
    {
        std::optional<Result> result;
        SiteMonitor::probe(http, at(path), std::chrono::milliseconds(2000), monitor.get(),
                           [&](const Result &r) { result = r; });
        // `ASSERT_TRUE` needs a function returning void, so a timeout is recorded here and an
        // empty `Result` returned.
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000)) << path.toStdString();
        return result.value_or(Result{});
    }

    // Lists everything the server has recorded since the test began, so later checks must cut off
    // the earlier requests.
    QList<QByteArray> methods() const
    {
        QList<QByteArray> list;
        for (const Request &r : server.recorded())
            list.append(r.method + ' ' + r.target.path().toLatin1());
        return list;
    }

    void runAll()
    {
        // The spy must exist before the run starts. `wait` counts only signals emitted after it is
        // called, so this relies on `runFinished` coming from the event loop and not from inside
        // `checkAll`.
        QSignalSpy finished(monitor.get(), &SiteMonitor::runFinished);
        monitor->checkAll();
        ASSERT_TRUE(finished.wait(10000));
    }
};

TEST_F(SiteMonitorTest, ProbesDecideOnTheRightAnswer)
{
    Result r = probe("/200");
    EXPECT_EQ(r.code, 200);
    EXPECT_TRUE(r.isUp);
    // A good HEAD answer is enough; no GET follows.
    EXPECT_EQ(methods(), QList<QByteArray>{"HEAD /200"});

    // HEAD refused: the GET decides, and only its time counts.
    respond = [](const Request &q) {
        return q.method == "HEAD" ? Answer{405, "", "text/plain", {}, 600} : Answer{200, "ok", "text/plain"};
    };
    r = probe("/head-refused");
    EXPECT_TRUE(r.isUp);
    EXPECT_EQ(r.code, 200);
    ASSERT_TRUE(r.milliseconds);
    // The HEAD answer is held back 600 ms, so a time covering both requests could not be below
    // 600.
    EXPECT_LT(*r.milliseconds, 600);
    // `mid(1)` skips the HEAD for "/200" from the first probe.
    EXPECT_EQ(methods().mid(1), (QList<QByteArray>{"HEAD /head-refused", "GET /head-refused"}));

    // Any other HEAD answer decides at once.
    respond = [](const Request &q) { return Answer{q.target.path().mid(1).toInt(), "", "text/plain"}; };
    for (const int status : {404, 500}) {
        // The log keeps growing, so a rise of exactly one shows that no GET followed the HEAD.
        const qsizetype before = server.recorded().size();
        r = probe(QStringLiteral("/%1").arg(status));
        EXPECT_FALSE(r.isUp);
        EXPECT_EQ(r.code, status);
        EXPECT_TRUE(r.milliseconds);
        EXPECT_EQ(server.recorded().size(), before + 1) << status;
    }
}

TEST_F(SiteMonitorTest, RedirectsAndSilence)
{
    respond = [this](const Request &q) {
        const QString path = q.target.path();
        if (path == QLatin1String("/moved"))
            return Answer{301, "", "text/plain", {{"Location", server.url("/200").toEncoded()}}};
        if (path == QLatin1String("/to-file"))
            return Answer{302, "", "text/plain", {{"Location", "file:///etc/passwd"}}};
        // An endless chain: "/hop0" leads to "/hop1", that to "/hop2", and so on, so only the
        // redirect limit ends it.
        if (path.startsWith(QLatin1String("/hop")))
            return Answer{302, "", "text/plain", {{"Location", QByteArray("/hop") + QByteArray::number(path.mid(4).toInt() + 1)}}};
        return Answer{path.mid(1).toInt(), "", "text/plain"};
    };
    Result r = probe("/moved");
    EXPECT_EQ(r.code, 200);
    EXPECT_TRUE(r.isUp);
    // Never followed off the web: the redirect itself is the answer.
    r = probe("/to-file");
    EXPECT_EQ(r.code, 302);
    // Past five redirects neither attempt gets an answer.
    r = probe("/hop0");
    EXPECT_FALSE(r.isUp);
    EXPECT_FALSE(r.code);
    EXPECT_FALSE(r.milliseconds);

    std::optional<Result> dead;
    SiteMonitor::probe(http, LoopbackHttpServer::deadUrl("/").toString(), std::chrono::milliseconds(2000), monitor.get(),
                       [&](const Result &res) { dead = res; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return dead.has_value(); }, 5000));
    // A refused connection leaves no code and no time, the state shown as "Unreachable".
    EXPECT_EQ(*dead, Result{});
}

TEST_F(SiteMonitorTest, AddingStoresOnceAndChecksAtOnce)
{
    EXPECT_FALSE(monitor->add(QStringLiteral("localhost")));
    // http to the loopback server, typed in full.
    const QString address = at("/200");
    ASSERT_TRUE(monitor->add(address));
    // Trimmed, this is the address already stored: adding it again succeeds but makes no second
    // entry.
    EXPECT_TRUE(monitor->add(QStringLiteral("  ") + address + QStringLiteral("\n")));
    // The slash is kept by normalising, so this counts as a different site.
    EXPECT_TRUE(monitor->add(address + QStringLiteral("/")));
    EXPECT_EQ(monitor->sites(), (QStringList{address, address + "/"}));
    EXPECT_EQ(UserDefaults::standard().stringArray(SiteMonitor::sitesKey), monitor->sites());
    // No `checkAll` was called; `add` itself starts the probe for the new site.
    ASSERT_TRUE(QTest::qWaitFor([&] { return monitor->results().size() == 2; }, 5000));
    EXPECT_TRUE(monitor->result(address)->isUp);
    EXPECT_TRUE(notifier.posts.isEmpty());

    monitor->remove(address + "/");
    EXPECT_EQ(UserDefaults::standard().stringArray(SiteMonitor::sitesKey), QStringList{address});
    EXPECT_FALSE(monitor->result(address + "/"));

    // Another scheme in the stored list is never loaded.
    UserDefaults::standard().set(SiteMonitor::sitesKey, QStringList{"ftp://x.y", address});
    make();
    EXPECT_EQ(monitor->sites(), QStringList{address});
}

TEST_F(SiteMonitorTest, ChangesNotifyOnce)
{
    int status = 200;
    // Captures `status` by reference, so changing the variable changes the next answer.
    respond = [&](const Request &) { return Answer{status, "", "text/plain"}; };
    const QString address = at("/site");
    UserDefaults::standard().set(SiteMonitor::sitesKey, QStringList{address});
    make();

    status = 500; // down from the start: the first result is silent
    runAll();
    EXPECT_TRUE(monitor->lastCheck());
    EXPECT_TRUE(notifier.posts.isEmpty());
    status = 200;
    runAll();
    ASSERT_EQ(notifier.posts.size(), 1);
    EXPECT_EQ(notifier.posts[0], (FakeNotifier::Post{"site-up-" + address, "127.0.0.1 is back up", address, QUrl(address), {}}));
    status = 503;
    runAll();
    // The site is still down in this second run, so it adds no post: one for up and one for down
    // make two.
    runAll();
    ASSERT_EQ(notifier.posts.size(), 2);
    EXPECT_EQ(notifier.posts[1].id, "site-down-" + address);
    EXPECT_EQ(notifier.posts[1].title, QStringLiteral("127.0.0.1 is down"));
    EXPECT_EQ(notifier.posts[1].body, "Tamsel couldn't reach " + address + ". It checks again every 5 minutes.");
    EXPECT_EQ(monitor->summary(), QStringLiteral("1 down"));
}

TEST_F(SiteMonitorTest, ARemovedSiteKeepsNothingOfItsCheck)
{
    // The first probe's answer says 503, every later one 200; both come late, in either order.
    std::atomic<int> requests = 0;
    // The 300 ms delay leaves time to remove and re-add the site while the first request is
    // unanswered.
    respond = [&](const Request &) { return Answer{requests++ == 0 ? 503 : 200, "", "text/plain", {}, 300}; };
    const QString address = at("/slow");
    UserDefaults::standard().set(SiteMonitor::sitesKey, QStringList{address});
    make();
    QList<std::optional<qint64>> seen;
    // Records the code at each change, since a 503 shown briefly and then replaced would escape
    // the final check.
    QObject::connect(monitor.get(), &SiteMonitor::changed, [&] {
        if (const auto result = monitor->result(address))
            seen.append(result->code);
    });
    QSignalSpy finished(monitor.get(), &SiteMonitor::runFinished);
    monitor->checkAll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.recorded().isEmpty(); }, 3000));
    // Removed and added again while its probe is out: the old probe's answer is not its result.
    monitor->remove(address);
    ASSERT_TRUE(monitor->add(address));
    // The run must still finish although its only site was removed midway.
    ASSERT_TRUE(finished.wait(5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return monitor->result(address).has_value(); }, 5000));
    EXPECT_EQ(monitor->result(address)->code, 200);
    EXPECT_FALSE(seen.contains(std::optional<qint64>(503)));
    // Had the old 503 been kept, the following 200 would have posted that the site is back up.
    EXPECT_TRUE(notifier.posts.isEmpty());
}

TEST_F(SiteMonitorTest, TileAndPanelAddAndRefuse)
{
    // The QML below is given no monitor, so the tile reaches this one through the shared pointer.
    // It is reset at the end because the fixture destroys the monitor.
    SiteMonitor::setShared(monitor.get());
    {
        QuickFixture quick;
        QQuickItem *root = quick.load(R"(WidgetView { kind: "siteStatus" })");
        ASSERT_TRUE(root);
        EXPECT_EQ(itemTexts(root), (QStringList{"Site Status", "Add a site to watch"}));

        QQuickItem *tile = quick.find("siteStatusTile");
        ASSERT_TRUE(tile);
        QQuickItem *opened = PopoverHost::shared().open(tile, tile->property("panel").value<QQmlComponent *>());
        ASSERT_TRUE(opened);
        // The panel comes through a loader.
        QQuickItem *panel = opened->property("item").value<QQuickItem *>();
        ASSERT_TRUE(panel);
        quick.settle();
        QQuickItem *field = QuickFixture::find(panel, QStringLiteral("siteField"));
        ASSERT_TRUE(field);
        EXPECT_TRUE(field->hasActiveFocus());
        field->setProperty("text", QStringLiteral("localhost"));
        QMetaObject::invokeMethod(panel, "add");
        quick.settle();
        EXPECT_TRUE(QuickFixture::find(panel, QStringLiteral("invalidText"))->isVisible());
        // A refused address stays in the field to be corrected; an accepted one clears it, as
        // checked further down.
        EXPECT_EQ(field->property("text").toString(), QStringLiteral("localhost"));

        const QString address = at("/200");
        field->setProperty("text", address);
        QMetaObject::invokeMethod(panel, "add");
        ASSERT_TRUE(quick.waitFor([&] { return monitor->result(address).has_value(); }, 5000));
        quick.settle();
        EXPECT_FALSE(QuickFixture::find(panel, QStringLiteral("invalidText"))->isVisible());
        EXPECT_EQ(field->property("text").toString(), QString());
        const QStringList rows = itemTexts(QuickFixture::find(panel, QStringLiteral("siteRow")));
        EXPECT_EQ(rows.value(0), QStringLiteral("127.0.0.1"));
        // The measured time varies, so only its unit is checked.
        EXPECT_TRUE(rows.value(1).endsWith(QLatin1String(" ms"))) << rows.join('|').toStdString();
        EXPECT_EQ(itemTexts(root).value(0), QStringLiteral("All 1 up"));
        PopoverHost::shared().closeAll();
    }
    SiteMonitor::setShared(nullptr);
}

TEST(SiteMonitorSamples, SampleRunsProbeNothing)
{
    TempConfig config;
    FakeNotifier notifier;
    SiteMonitor::Options options;
    options.samples = true;
    options.notifier = &notifier;
    SiteMonitor monitor(options);
    // The samples count as up from the start, while the line below still reads "Checking…" because
    // no check has run.
    EXPECT_EQ(monitor.summary(), QStringLiteral("All 3 up"));
    EXPECT_EQ(monitor.checkedLine(), QStringLiteral("Checking…"));
    monitor.checkAll();
    // Read straight after `checkAll` with no waiting: a sample run completes within the call and
    // needs no HTTP client.
    EXPECT_TRUE(monitor.lastCheck());
    QStringList details;
    for (const QVariant &row : monitor.rows())
        details.append(row.toMap().value("detail").toString());
    EXPECT_EQ(details, (QStringList{"142 ms", "210 ms", "96 ms"}));
    // Sample rows do not enter the list of watched sites.
    EXPECT_TRUE(monitor.sites().isEmpty());
}

} // namespace
