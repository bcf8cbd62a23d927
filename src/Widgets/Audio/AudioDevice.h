#pragma once

#include <QString>

#include <cstdint>
#include <optional>

#include "Platform/PulseAudio.h"

// How an output device is attached, which decides its symbol and label.
enum class AudioTransport { Other, BuiltIn, Bluetooth, AirPlay, Display };

// One sound output device, as the audio-output tile lists it.
struct AudioDevice
{
    std::uint32_t id = 0; // the server's index of the device
    QString name;         // what people read
    AudioTransport transport = AudioTransport::Other;

    // The symbol shown for the device.
    QString symbol() const;
    // The label under the device's button: the built-in device's own word, else the first two
    // words of the name.
    QString shortName() const;

    bool operator==(const AudioDevice &) const = default;

    // The device a sink stands for, or nothing for one that is not a device of its own (null,
    // combining and other virtual or filtering sinks).
    static std::optional<AudioDevice> fromSink(const PulseAudio::Device &sink);
    static AudioTransport transportOf(const PulseAudio::Device &sink);
};
