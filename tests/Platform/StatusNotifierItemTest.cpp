#include <QDBusMetaType>
#include <QImage>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

#include "Platform/StatusNotifierItem.h"
#include "harness/Eventually.h"
#include "harness/PrivateBus.h"
#include "harness/StandInStatusNotifierWatcher.h"

namespace {

const QString menuPath = QLatin1String(StatusNotifierItem::menuPath);

StatusNotifierItem::Description description()
{
    // One opaque red pixel and one half-transparent blue one, to see the byte order.
    QImage picture(2, 1, QImage::Format_ARGB32);
    // Over D-Bus these two pixels have to come out as ff ff 00 00 and 80 00 00 ff. A plain copy of
    // the image's 32-bit words on a little-endian machine would start with 00 00 ff ff and fail
    // the check.
    picture.setPixel(0, 0, qRgba(0xFF, 0, 0, 0xFF));
    picture.setPixel(1, 0, qRgba(0, 0, 0xFF, 0x80));
    return {QStringLiteral("app.example.Bar"), QStringLiteral("Bar"), {}, {picture}};
}

} // namespace

// The host finds the item, reads its properties and its menu, and a click runs the item's
// action; a menu that changed says so, and a click on an item it no longer has reaches nothing.
TEST(StatusNotifierItem, RegistersAndServesItsPropertiesAndMenu)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.isUp()) << bus.error().toStdString();
    StandInStatusNotifierWatcher host(bus.connect(QStringLiteral("host")));
    ASSERT_TRUE(host.isUp());
    StatusNotifierItem item(bus.connect(QStringLiteral("item")), description());
    int shown = 0;
    int disabledRan = 0;
    MenuItem disabled = MenuItem::command(QStringLiteral("Later"), [&] { ++disabledRan; });
    disabled.enabled = false;
    MenuItem work = MenuItem::command(QStringLiteral("Work"), [] {});
    work.toggle = MenuItem::Toggle::Radio;
    work.checked = true;
    MenuItem home = MenuItem::command(QStringLiteral("Home"), [] {});
    home.toggle = MenuItem::Toggle::Radio;
    // The order matters: the checks below reach the submenu as children[1] and the separator as
    // children[2].
    item.menu().setItems({MenuItem::command(QStringLiteral("Show_Hide"), [&] { ++shown; },
                                            QKeySequence(Qt::META | Qt::ALT | Qt::Key_L)),
                          MenuItem::submenu(QStringLiteral("Profile"), {work, home}), MenuItem::separator(), disabled});

    ASSERT_TRUE(eventually([&] { return item.isRegistered(); }));
    ASSERT_EQ(host.registered, QStringList{item.serviceName()});
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^org\\.kde\\.StatusNotifierItem-%1-\\d+$").arg(::getpid()))
                    .match(item.serviceName())
                    .hasMatch())
        << item.serviceName().toStdString();

    const QVariantMap properties = host.itemProperties(item.serviceName());
    EXPECT_EQ(properties.value("Category").toString(), QStringLiteral("ApplicationStatus"));
    EXPECT_EQ(properties.value("Id").toString(), QStringLiteral("app.example.Bar"));
    EXPECT_EQ(properties.value("Title").toString(), QStringLiteral("Bar"));
    EXPECT_EQ(properties.value("Status").toString(), QStringLiteral("Active"));
    // Compared as a QVariant, because toBool() would also give false for a property that is
    // absent.
    EXPECT_EQ(properties.value("ItemIsMenu"), QVariant(false));
    EXPECT_EQ(qdbus_cast<QDBusObjectPath>(properties.value("Menu")).path(), menuPath);
    EXPECT_EQ(qdbus_cast<StatusNotifierToolTip>(properties.value("ToolTip")).title, QStringLiteral("Bar"));
    const auto pixmaps = qdbus_cast<QList<StatusNotifierPixmap>>(properties.value("IconPixmap"));
    ASSERT_EQ(pixmaps.size(), 1);
    EXPECT_EQ(pixmaps[0].width, 2);
    EXPECT_EQ(pixmaps[0].height, 1);
    // ARGB, most significant byte first.
    EXPECT_EQ(pixmaps[0].data, QByteArray::fromHex("ffff0000" "800000ff"));

    // Kept until the menu is replaced, when the new layout has to carry a higher revision.
    uint revision = 0;
    const DBusMenuLayout menu = host.layout(item.serviceName(), menuPath, &revision);
    ASSERT_EQ(menu.children.size(), 4);
    // A literal underscore is doubled, as the menu's labels mark mnemonics with one.
    const DBusMenuLayout *show = findItem(menu, QStringLiteral("Show__Hide"));
    ASSERT_TRUE(show);
    // The Qt key sequence is translated for the host: Meta becomes "Super", the letter is lower
    // case, and Alt comes first although the sequence names Meta first.
    EXPECT_EQ(qdbus_cast<QList<QStringList>>(show->properties.value("shortcut")),
              (QList<QStringList>{{"Alt", "Super", "l"}}));
    const DBusMenuLayout &profile = menu.children[1];
    EXPECT_EQ(profile.properties.value("children-display").toString(), QStringLiteral("submenu"));
    ASSERT_EQ(profile.children.size(), 2);
    EXPECT_EQ(profile.children[0].properties.value("toggle-type").toString(), QStringLiteral("radio"));
    EXPECT_EQ(profile.children[0].properties.value("toggle-state").toInt(), 1);
    EXPECT_EQ(profile.children[1].properties.value("toggle-state").toInt(), 0);
    EXPECT_EQ(menu.children[2].properties.value("type").toString(), QStringLiteral("separator"));
    const DBusMenuLayout *later = findItem(menu, QStringLiteral("Later"));
    ASSERT_TRUE(later);
    EXPECT_EQ(later->properties.value("enabled"), QVariant(false));

    EXPECT_EQ(host.click(item.serviceName(), menuPath, show->id).type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(eventually([&] { return shown == 1; }));
    // The reply is not checked here; that the disabled action did not run shows in disabledRan at
    // the end.
    host.click(item.serviceName(), menuPath, later->id);
    EXPECT_EQ(host.click(item.serviceName(), menuPath, 9999).type(), QDBusMessage::ErrorMessage);

    // A new menu: the host hears of it and reads it again; the old ids are gone.
    QDBusConnection listener = bus.connect(QStringLiteral("listener"));
    // A QTimer stands in for a receiver class: the D-Bus signal calls its start() slot, which may
    // take fewer arguments than the signal has, and isActive() then tells that it came. The long
    // interval keeps timeouts out of the test.
    QTimer heard; // started by the signal
    heard.setInterval(60000);
    ASSERT_TRUE(listener.connect(item.serviceName(), menuPath, QLatin1String(DBusMenu::interfaceName),
                                 QStringLiteral("LayoutUpdated"), &heard, SLOT(start())));
    item.menu().setItems({MenuItem::command(QStringLiteral("Quit"), [] {})});
    EXPECT_TRUE(eventually([&] { return heard.isActive(); }));
    uint updated = 0;
    const DBusMenuLayout after = host.layout(item.serviceName(), menuPath, &updated);
    EXPECT_GT(updated, revision);
    ASSERT_EQ(after.children.size(), 1);
    // show still points into the first layout, a local copy, so its old id can be sent although
    // the item has replaced that menu.
    EXPECT_EQ(host.click(item.serviceName(), menuPath, show->id).type(), QDBusMessage::ErrorMessage);
    // Gives an action that was queued by mistake the chance to run before the counters are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(disabledRan, 0);
}

// A tray started after the program, or started again, takes the item: no watcher, no icon.
TEST(StatusNotifierItem, RegistersAgainWhenTheWatcherComesBack)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.isUp()) << bus.error().toStdString();
    // One connection serves both watchers in turn, and also asks the bus who owns the item's name.
    QDBusConnection hostBus = bus.connect(QStringLiteral("host"));
    StatusNotifierItem item(bus.connect(QStringLiteral("item")), description());
    QSignalSpy changes(&item, &StatusNotifierItem::registeredChanged);
    // The name is the item's before any watcher: a host that asks finds it.
    ASSERT_TRUE(eventually([&] {
        const QDBusReply<bool> owned = hostBus.interface()->isServiceRegistered(item.serviceName());
        return owned.isValid() && owned.value();
    }));
    EXPECT_FALSE(item.isRegistered());

    for (int round = 0; round < 2; ++round) {
        auto watcher = std::make_unique<StandInStatusNotifierWatcher>(hostBus);
        ASSERT_TRUE(watcher->isUp());
        ASSERT_TRUE(eventually([&] { return item.isRegistered(); })) << round;
        EXPECT_EQ(watcher->registered, QStringList{item.serviceName()});
        watcher.reset();
        EXPECT_TRUE(eventually([&] { return !item.isRegistered(); })) << round;
    }
    // Two rounds with one change to registered and one back make 4; a repeated signal without a
    // change would raise the count.
    EXPECT_EQ(changes.size(), 4);
}
