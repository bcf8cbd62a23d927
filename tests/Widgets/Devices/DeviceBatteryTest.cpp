/*
 * Tables and fixed values check the pure rules behind the Devices widget: symbols, levels, gauge
 * colours and texts, and the choice of headphones. The current time is passed in, so ages are
 * exact to the second. Headphones are chosen from hand-built BlueZ object maps, so no Bluetooth
 * service is needed.
 */
#include <gtest/gtest.h>

#include "Widgets/Devices/DeviceBattery.h"
#include "Widgets/Devices/DevicesRules.h"
#include "Widgets/Devices/Headphones.h"

namespace {

TEST(DeviceBattery, SymbolAndPortability)
{
    // Several names match more than one word, which fixes the order of the checks: Watch for Mac
    // is a watch, not a laptop, and Sony Headphones contains phone but gets the headphones symbol.
    // AIRPODS shows that case does not matter.
    const struct
    {
        const char *name;
        const char *symbol;
        bool portable;
    } cases[] = {
        {"MacBook Pro", "laptopcomputer", false}, {"Magic Keyboard", "keyboard", false},
        {"Magic Mouse", "magicmouse", false},     {"Magic Trackpad", "hand.point.up.left", false},
        {"iPad mini", "ipad", true},              {"Beats Studio", "headphones", true},
        {"Anna's phone", "iphone", true},         {"Watch for Mac", "applewatch", false},
        {"AIRPODS", "airpodspro", true},          {"Sony Headphones", "headphones", true},
    };
    for (const auto &c : cases) {
        const DeviceBattery d{QString::fromUtf8(c.name), 50, false, {}};
        EXPECT_EQ(d.symbol(), QLatin1String(c.symbol)) << c.name;
        EXPECT_EQ(d.isPortable(), c.portable) << c.name;
    }
}

TEST(DeviceBattery, LevelsFromOtherPrograms)
{
    // Halves round up, and both ends of 0 to 100 are valid levels.
    EXPECT_EQ(DeviceBattery::levelFrom(44.5), 45);
    EXPECT_EQ(DeviceBattery::levelFrom(0), 0);
    EXPECT_EQ(DeviceBattery::levelFrom(100), 100);
    EXPECT_FALSE(DeviceBattery::levelFrom(100.5));
    EXPECT_FALSE(DeviceBattery::levelFrom(-1));
    // NaN compares false with both bounds, so a test for below 0 or above 100 alone would let it
    // through.
    EXPECT_FALSE(DeviceBattery::levelFrom(std::nan("")));
    EXPECT_FALSE(DeviceBattery::levelFrom(std::numeric_limits<double>::infinity()));
}

TEST(DevicesRules, GaugeColours)
{
    const QDateTime now(QDate(2026, 3, 1), QTime(12, 0));
    const QColor gray(0x8E, 0x8E, 0x93), green(0x34, 0xC7, 0x59), red(0xFF, 0x3B, 0x30), orange(0xFF, 0x95, 0x00);
    // Age is judged first: from 1800 seconds on the gauge is gray, even when charging. Then
    // charging gives green, a level below 20 red, and one below the threshold orange. Both limits
    // are strict: 20 is no longer red, and 50 with a threshold of 50 is green.
    const struct
    {
        int level;
        bool charging;
        int age, threshold;
        QColor tint;
    } cases[] = {
        {15, false, 0, 50, red},     {35, false, 0, 50, orange}, {35, true, 0, 50, green},
        {19, false, 0, 50, red},     {20, false, 0, 50, orange}, {50, false, 0, 50, green},
        {35, false, 1799, 50, orange}, {35, false, 1800, 50, gray}, {80, true, 1800, 50, gray},
        {19, false, 0, 20, red},     {20, false, 0, 20, green},
    };
    for (const auto &c : cases) {
        const DeviceBattery d{QStringLiteral("iPhone"), c.level, c.charging, now.addSecs(-c.age)};
        EXPECT_EQ(DevicesRules::tint(d, c.threshold, now), c.tint) << c.level << " " << c.age;
    }
}

TEST(DevicesRules, RelativeTimesAndTexts)
{
    // The expected texts are English, and this default holds for the whole process, not just for
    // this test.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QDateTime now(QDate(2026, 3, 1), QTime(12, 0));
    EXPECT_EQ(DevicesRules::relative(now, now), QStringLiteral("now"));
    EXPECT_EQ(DevicesRules::relative(now.addSecs(-300), now), QStringLiteral("5 minutes ago"));
    EXPECT_EQ(DevicesRules::relative(now.addSecs(-7200), now), QStringLiteral("2 hours ago"));
    EXPECT_EQ(DevicesRules::relative(now.addSecs(-86400), now), QStringLiteral("yesterday"));

    // Exactly 1800 seconds already counts as stale, which changes both texts.
    const DeviceBattery stale{QStringLiteral("iPhone"), 34, false, now.addSecs(-1800)};
    EXPECT_EQ(DevicesRules::help(stale, now), QStringLiteral("iPhone · 34% when last read, 30 minutes ago"));
    EXPECT_EQ(DevicesRules::status(stale, now), QStringLiteral("Not connected · last read 30 minutes ago"));
    // One second less is still fresh. It is 29 minutes and 59 seconds, and the minutes are cut
    // off, not rounded.
    const DeviceBattery fresh{QStringLiteral("iPhone"), 34, false, now.addSecs(-1799)};
    EXPECT_EQ(DevicesRules::help(fresh, now), QStringLiteral("iPhone · 34%"));
    EXPECT_EQ(DevicesRules::status(fresh, now), QStringLiteral("Updated 29 minutes ago"));
}

TEST(Headphones, ChoiceStatusAndSymbol)
{
    // Builds one BlueZ object, a map from interface name to properties. The devices share an
    // address and are all connected, so only name, class and pairing tell them apart.
    auto device = [](const char *alias, uint deviceClass, bool paired = true) {
        return QMap<QString, QVariantMap>{{QStringLiteral("org.bluez.Device1"),
                                           {{"Alias", alias}, {"Address", "AA"}, {"Class", deviceClass},
                                            {"Paired", paired}, {"Connected", true}}}};
    };
    // Bits 8 to 12 of a Bluetooth class hold the major class: 4, audio and video, in the first
    // value and 5, peripheral, in the second.
    const uint audio = 0x240404, keyboard = 0x000540;
    BlueZ::Objects objects{{"/a", device("Studio Headphones", audio)},
                           {"/b", device("AirPods Pro", audio)},
                           {"/c", device("Keyboard", keyboard)}};
    // AirPods win over other headphones, although /a comes first in the map.
    EXPECT_EQ(Headphones::choose(objects)->name, QStringLiteral("AirPods Pro"));
    objects.remove("/b");
    EXPECT_EQ(Headphones::choose(objects)->name, QStringLiteral("Studio Headphones"));
    objects.remove("/a");
    // Only the keyboard is left, and its class rules it out.
    EXPECT_FALSE(Headphones::choose(objects));
    // Not paired, or without a class of the right type: not headphones.
    EXPECT_FALSE(Headphones::choose({{"/d", device("AirPods", audio, false)}}));
    BlueZ::Objects noClass{{"/e", device("AirPods", audio)}};
    // This number is 0x100404, whose major class is also 4, so it is the string type alone that
    // rules the device out.
    noClass["/e"]["org.bluez.Device1"]["Class"] = QStringLiteral("1049604");
    EXPECT_FALSE(Headphones::choose(noClass));

    // The arguments are a change under way, connected, and paired. A change under way wins, and
    // the connected state then tells which way it is going.
    EXPECT_EQ(Headphones::statusText(true, false, true), QStringLiteral("Connecting…"));
    EXPECT_EQ(Headphones::statusText(true, true, true), QStringLiteral("Disconnecting…"));
    EXPECT_EQ(Headphones::statusText(false, false, false), QStringLiteral("No headphones paired"));
    EXPECT_EQ(Headphones::statusText(false, true, true), QStringLiteral("Connected"));
    EXPECT_EQ(Headphones::statusText(false, false, true), QStringLiteral("Not connected"));
    // With no name the AirPods Pro symbol stands in; a name without AirPods in it gets plain
    // headphones.
    EXPECT_EQ(Headphones::symbolFor({}), QStringLiteral("airpodspro"));
    EXPECT_EQ(Headphones::symbolFor(QStringLiteral("AirPods Max")), QStringLiteral("airpodsmax"));
    EXPECT_EQ(Headphones::symbolFor(QStringLiteral("My airpods")), QStringLiteral("airpodspro"));
    EXPECT_EQ(Headphones::symbolFor(QStringLiteral("Studio Headphones")), QStringLiteral("headphones"));
}

} // namespace
