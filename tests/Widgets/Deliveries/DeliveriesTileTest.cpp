/*
 * Builds the deliveries tile and panel from QML and follows data through the whole chain: a local
 * web server answers the two tracking services, the models turn the answers into rows and texts,
 * and changes of status go out over a private bus to a test notification server. The services,
 * keychain and notifier are reached through shared places, so these are filled before the QML
 * objects are created. The tile and the panel have separate models on the same services, which is
 * why a fetch started through one is visible in the other. The steps build on each other, with
 * notifications counted from the start.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "Preferences.h"
#include "Support/Endpoints.h"
#include "Support/Keychain.h"
#include "Support/Notifier.h"
#include "Support/QmlSupport.h"
#include "Widgets/Deliveries/DeliveriesModel.h"
#include "Widgets/Deliveries/DeliveriesPrefs.h"
#include "Widgets/Deliveries/ParcelService.h"
#include "Widgets/Deliveries/SeventeenTrackService.h"
#include "fakes/FakeSecretStore.h"
#include "harness/LoopbackHttpServer.h"
#include "harness/NotificationServer.h"
#include "harness/PrivateBus.h"

namespace {

using Answer = LoopbackHttpServer::Answer;

// Only the lamp's status varies, so a change between two fetches can come from that delivery
// alone. The last entry has an empty description, for which the panel shows the tracking number as
// title.
QByteArray parcelList(int lampStatus)
{
    return QStringLiteral(R"({"success":true,"deliveries":[
        {"carrier_code":"brt","description":"Lamp","status_code":%1,"tracking_number":"L1","events":[]},
        {"carrier_code":"brt","description":"Shoes","status_code":2,"tracking_number":"S1","events":[]},
        {"carrier_code":"gls","description":"","status_code":8,"tracking_number":"G1","events":[]}]})")
        .arg(lampStatus)
        .toUtf8();
}

// The caller owns the object. If the type does not load, the result is null and the QML errors are
// reported here, so callers that go on to use the object must check it first.
std::unique_ptr<QObject> create(QQmlEngine &engine, const QByteArray &type)
{
    QQmlComponent c(&engine);
    c.setData("import Tamsel\n" + type + " {}", QUrl(QStringLiteral("qrc:/test/") + type + ".qml"));
    std::unique_ptr<QObject> object(c.create());
    EXPECT_TRUE(object) << c.errorString().toStdString();
    return object;
}

// The tile and panel as the bar makes them, on the shared services, against a loopback
// server, posting through the real notifier to a stand-in notification server.
TEST(DeliveriesTile, ShowsBothServicesDeliveriesAndPostsChanges)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.isUp()) << bus.error().toStdString();
    NotificationServer notifications(bus.connect(QStringLiteral("server")));
    DBusNotifier notifier({bus.connect(QStringLiteral("client")), [] { return true; }, [](const QUrl &) {}});
    notifier.setUp();
    Notifier::setShared(&notifier);
    FakeSecretStore secrets;
    // These values must match the headers the web server below checks; with another key the
    // request gets a 404.
    secrets.put(QString(Keychain::service), QStringLiteral("parcel"), "pk");
    secrets.put(QString(Keychain::service), QStringLiteral("17track"), "tk");
    Keychain keychain(secrets);
    Keychain::setShared(&keychain);

    // The server reads this by reference at each request, so a new value takes effect with the
    // next fetch.
    int lampStatus = 4;
    LoopbackHttpServer web(LoopbackHttpServer::RequestResponder([&](const LoopbackHttpServer::Request &r) {
        const QString path = r.target.path();
        if (path == QStringLiteral("/external/deliveries/") && r.header("api-key") == "pk")
            return Answer{200, parcelList(lampStatus)};
        if (path == QStringLiteral("/external/supported_carriers.json"))
            return Answer{200, R"({"brt":{"name":"BRT Bartolini"}})"};
        if (path == QStringLiteral("/track/v2.4/gettrackinfo") && r.header("17token") == "tk")
            return Answer{200, R"({"code":0,"data":{"accepted":[{"number":"B00K5","track_info":{
                "latest_status":{"status":"OutForDelivery"},"latest_event":{"description":"With the courier"}}}]}})"};
        return Answer{404, {}};
    }));
    for (const char *row : {Endpoints::parcelApi, Endpoints::seventeenTrackApi})
        Endpoints::setOverride(row, web.url());

    Preferences &prefs = Preferences::shared();
    prefs.setEnabledWidgets({WidgetKind::deliveries});
    DeliveriesPrefs::shared().setDeliverySource(DeliverySource::parcel);
    TrackedParcel books;
    books.number = QStringLiteral("B00K5");
    books.title = QStringLiteral("Books");
    // The stored status differs from the OutForDelivery the server reports, so the first fetch
    // from this service counts as a change and posts a notification.
    books.status = QStringLiteral("InTransit");
    DeliveriesPrefs::shared().setTrackedParcels({books});
    // Services of this test's own in the shared places: the shared ones keep what they fetched
    // and when, so a second run would start from the first one's deliveries.
    ParcelService parcel({});
    ParcelService::setShared(&parcel);
    SeventeenTrackService tracking({});
    SeventeenTrackService::setShared(&tracking);

    {
        // The engine, tile and panel live in this block, so they are gone before the shared places
        // are reset below.
        QQmlEngine engine;
        setUpQmlEngine(engine);
        QStringList warnings;
        QObject::connect(&engine, &QQmlEngine::warnings, [&](const QList<QQmlError> &errors) {
            for (const QQmlError &e : errors)
                warnings.append(e.toString());
        });
        std::unique_ptr<QObject> tile = create(engine, "DeliveriesWidget");
        ASSERT_TRUE(tile);
        auto *model = tile->findChild<DeliveriesModel *>();
        ASSERT_TRUE(model);
        // Three deliveries are listed but the tile has two rows, which leaves +1 for the badge.
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->tileRows().size() == 2; }, 5000));
        EXPECT_EQ(model->tileRows()[0].toMap().value("title"), QStringLiteral("Lamp"));
        EXPECT_EQ(model->tileRows()[0].toMap().value("summary"), QStringLiteral("Out for delivery"));
        EXPECT_EQ(model->badge(), QStringLiteral("+1"));

        std::unique_ptr<QObject> panel = create(engine, "DeliveriesPanel");
        ASSERT_TRUE(panel);
        auto *panelModel = panel->findChild<DeliveriesModel *>();
        ASSERT_TRUE(panelModel);
        // No wait is needed here: the panel's model finds what the service already fetched for the
        // tile.
        EXPECT_EQ(panelModel->content(), QStringLiteral("list"));
        ASSERT_EQ(panelModel->items().size(), 3);
        // The delivery carries only the code brt; the name comes from the separate carrier list.
        EXPECT_EQ(panelModel->items()[0].carrierName, QStringLiteral("BRT Bartolini"));
        EXPECT_EQ(panelModel->items()[2].title, QStringLiteral("G1"));

        // The lamp arrives: one notification, and the tile moves on.
        lampStatus = 0;
        // Used here to make the service fetch again at once, so that it sees the new status.
        ParcelService::shared().keyChanged();
        // Two models are watching, yet the change must be posted once; the two unchanged
        // deliveries add nothing.
        ASSERT_TRUE(QTest::qWaitFor([&] { return notifications.calls.size() == 1; }, 5000));
        EXPECT_EQ(notifications.calls[0].summary, QStringLiteral("Delivered"));
        EXPECT_EQ(notifications.calls[0].body, QStringLiteral("Lamp has been delivered."));
        EXPECT_EQ(model->badge(), QString());

        // The tracking service's numbers on the same tile.
        DeliveriesPrefs::shared().setDeliverySource(DeliverySource::seventeenTrack);
        model->start();
        // The count includes the lamp's notification, so 2 means one new message, for the stored
        // parcel.
        ASSERT_TRUE(QTest::qWaitFor([&] { return notifications.calls.size() == 2; }, 5000));
        EXPECT_EQ(notifications.calls[1].summary, QStringLiteral("Out for delivery"));
        ASSERT_EQ(model->tileRows().size(), 1);
        EXPECT_EQ(model->tileRows()[0].toMap().value("summary"), QStringLiteral("Out for delivery"));
        // Only the tile's model was started after the switch; the panel follows the stored source.
        EXPECT_EQ(panelModel->footer(), QStringLiteral("From 17TRACK · checked every 30 minutes"));

        // Every other view of the panel loads and binds cleanly.
        for (const QByteArray type : {"SourceChooser", "KeySetup", "AddTrackingForm", "AddToParcelForm",
                                      "DeliveryDetail", "DeliveryRow"})
            EXPECT_TRUE(create(engine, type)) << type.constData();
        // Opening and closing the views runs bindings that creation alone does not reach.
        panelModel->setChoosingSource(true);
        panelModel->setChoosingSource(false);
        panelModel->setAdding(true);
        panelModel->toggleExpanded(panelModel->items()[0].id);
        // Lets queued events run first, so that warnings they raise are in the list when it is
        // checked.
        QCoreApplication::processEvents();
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    }

    // The settings and addresses outlive this test, so they are put back for the tests that run
    // after it in the same process.
    DeliveriesPrefs::shared().setDeliverySource(std::nullopt);
    prefs.setEnabledWidgets({});
    for (const char *row : {Endpoints::parcelApi, Endpoints::seventeenTrackApi})
        Endpoints::setOverride(row, {});
    // The keychain and the notifier are locals of this test, so the shared pointers must let go of
    // them before they are destroyed.
    Keychain::setShared(nullptr);
    Notifier::setShared(nullptr);
}

} // namespace
