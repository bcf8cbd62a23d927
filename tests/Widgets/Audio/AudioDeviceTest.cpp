#include <gtest/gtest.h>

#include "Widgets/Audio/AudioDevice.h"
#include "Widgets/Audio/AudioRules.h"

namespace {

PulseAudio::Device sink(const QString &description, QMap<QString, QString> properties, const QString &port = {})
{
    PulseAudio::Device d;
    d.index = 7;
    d.name = QStringLiteral("sink.name");
    d.description = description;
    d.properties = std::move(properties);
    d.activePort = port;
    return d;
}

TEST(AudioDevice, TransportSymbolAndLabel)
{
    using P = QMap<QString, QString>;
    const struct
    {
        PulseAudio::Device sink;
        QString symbol, shortName;
    } cases[] = {
        {sink("Laptop Speakers", P{{"device.bus", "pci"}}, "analog-output-speaker"), "laptopcomputer", "Built-in"},
        {sink("SoC Audio", P{{"device.bus", "platform"}}), "laptopcomputer", "Built-in"},
        {sink("AirPods Pro", P{{"device.bus", "bluetooth"}}), "airpods", "AirPods Pro"},
        {sink("My AIRPODS", P{{"device.bus", "bluetooth"}}), "airpods", "My AIRPODS"},
        {sink("Boom 3", P{{"device.bus", "bluetooth"}}), "headphones", "Boom 3"},
        // HDMI on the sound card of the computer itself is still a display.
        {sink("Desk Monitor 27", P{{"device.bus", "pci"}}, "hdmi-output-0"), "display", "Desk Monitor"},
        {sink("Dock", P{{"device.bus", "pci"}, {"device.profile.name", "DisplayPort-stereo"}}), "display", "Dock"},
        {sink("Living Room", P{{"raop.ip", "192.0.2.4"}, {"device.bus", "network"}}), "airplayaudio", "Living Room"},
        {sink("USB Audio Interface", P{{"device.bus", "usb"}}), "hifispeaker", "USB Audio"},
        {sink("Mystery", P{}), "hifispeaker", "Mystery"},
        // Runs of spaces make no empty words.
        {sink("  External   Headphones Pro", P{{"device.bus", "usb"}}), "hifispeaker", "External Headphones"},
    };
    for (const auto &c : cases) {
        const auto device = AudioDevice::fromSink(c.sink);
        ASSERT_TRUE(device) << c.sink.description.toStdString();
        EXPECT_EQ(device->symbol(), c.symbol) << c.sink.description.toStdString();
        EXPECT_EQ(device->shortName(), c.shortName) << c.sink.description.toStdString();
        EXPECT_EQ(device->id, 7u);
        EXPECT_EQ(device->name, c.sink.description);
    }
}

TEST(AudioDevice, SinksThatAreNoDeviceOfTheirOwnAreLeftOut)
{
    EXPECT_FALSE(AudioDevice::fromSink(sink("Null Output", {{"device.class", "abstract"}})));
    EXPECT_FALSE(AudioDevice::fromSink(sink("Echo-Cancel Sink", {{"device.class", "filter"}})));
    EXPECT_TRUE(AudioDevice::fromSink(sink("Speakers", {{"device.class", "sound"}})));
    // A sink without a description is named by its identifier.
    EXPECT_EQ(AudioDevice::fromSink(sink("", {}))->name, QStringLiteral("sink.name"));
}

TEST(AudioRules, SliderMath)
{
    // value, width -> fill, thumb offset
    const struct
    {
        double value, width, fill, thumb;
    } cases[] = {
        {50, 90, 45, 39}, {0, 90, 0, 0}, {100, 90, 90, 78}, {150, 90, 90, 78}, {-5, 90, 0, 0},
        {50, 0, 0, 0},    {50, -10, 0, 0},
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(AudioRules::sliderFill(c.value, c.width), c.fill) << c.value << " " << c.width;
        EXPECT_DOUBLE_EQ(AudioRules::thumbOffset(c.value, c.width), c.thumb) << c.value << " " << c.width;
    }

    // x, width -> whole percent; none without a width.
    EXPECT_EQ(AudioRules::sliderValue(-20, 90), QVariant(0));
    EXPECT_EQ(AudioRules::sliderValue(200, 90), QVariant(100));
    EXPECT_EQ(AudioRules::sliderValue(0.374 * 90, 90), QVariant(37));
    EXPECT_EQ(AudioRules::sliderValue(0.375 * 200, 200), QVariant(38)); // halves away from zero
    EXPECT_FALSE(AudioRules::sliderValue(0, 0).isValid());
    EXPECT_FALSE(AudioRules::sliderValue(10, -1).isValid());
    EXPECT_FALSE(AudioRules::sliderValue(std::nan(""), 90).isValid());

    EXPECT_EQ(AudioRules::shownPercent(63.8), 63);
    EXPECT_EQ(AudioRules::shownPercent(std::nan("")), 0);
}

} // namespace
