/*
 * Turns a sound server sink into the device shown to people. fromSink drops virtual sinks and asks
 * transportOf how the rest are attached; symbol and shortName later work from that stored
 * transport and the name alone.
 */
#include "Widgets/Audio/AudioDevice.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString property(const PulseAudio::Device &sink, const char *key)
{
    return sink.properties.value(QString::fromLatin1(key));
}

bool namesDisplay(const QString &text)
{
    return text.contains(QLatin1String("hdmi"), Qt::CaseInsensitive)
           || text.contains(QLatin1String("displayport"), Qt::CaseInsensitive);
}

} // namespace

AudioTransport AudioDevice::transportOf(const PulseAudio::Device &sink)
{
    const QString bus = property(sink, "device.bus");
    if (bus == QLatin1String("bluetooth"))
        return AudioTransport::Bluetooth;
    // One key with this prefix is enough, whatever its value, so the search goes over the keys.
    for (auto it = sink.properties.cbegin(); it != sink.properties.cend(); ++it) {
        if (it.key().startsWith(QLatin1String("raop.")))
            return AudioTransport::AirPlay;
    }
    // This test has to precede the bus test: an HDMI output on a PCI sound card also has the bus
    // "pci" and would be taken for the built-in device.
    if (namesDisplay(sink.activePort) || namesDisplay(property(sink, "device.profile.name")))
        return AudioTransport::Display;
    if (bus == QLatin1String("pci") || bus == QLatin1String("platform"))
        return AudioTransport::BuiltIn;
    return AudioTransport::Other;
}

std::optional<AudioDevice> AudioDevice::fromSink(const PulseAudio::Device &sink)
{
    const QString deviceClass = property(sink, "device.class");
    // A sink that states no class passes as a real device.
    if (deviceClass == QLatin1String("abstract") || deviceClass == QLatin1String("filter"))
        return std::nullopt;
    AudioDevice device;
    device.id = sink.index;
    // The description is the readable text; the server's internal name stands in only when there
    // is none.
    device.name = sink.description.isEmpty() ? sink.name : sink.description;
    device.transport = transportOf(sink);
    return device;
}

QString AudioDevice::symbol() const
{
    switch (transport) {
    case AudioTransport::AirPlay:
        return QStringLiteral("airplayaudio");
    case AudioTransport::Bluetooth:
        return name.contains(QLatin1String("airpods"), Qt::CaseInsensitive) ? QStringLiteral("airpods")
                                                                          : QStringLiteral("headphones");
    case AudioTransport::BuiltIn:
        return QStringLiteral("laptopcomputer");
    case AudioTransport::Display:
        return QStringLiteral("display");
    case AudioTransport::Other:
        break;
    }
    return QStringLiteral("hifispeaker");
}

QString AudioDevice::shortName() const
{
    if (transport == AudioTransport::BuiltIn)
        return QCoreApplication::translate("AudioDevice", "Built-in");
    // Empty parts are skipped, so doubled spaces do not use up a word: "Studio  Desk Speakers"
    // gives "Studio Desk". A single word stays whole.
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return words.mid(0, 2).join(QLatin1Char(' '));
}
