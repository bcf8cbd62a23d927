// A sink and a stream as the sound server describes them: description, active port, then
// property keys and values, all separated by NUL.
#include <cstdlib>

#include "FuzzSupport.h"
#include "Widgets/Audio/AppVolumes.h"
#include "Widgets/Audio/AudioDevice.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> fields = fuzzFields(data, size, 16);
    PulseAudio::Device sink;
    sink.description = QString::fromUtf8(fields[0]);
    sink.activePort = QString::fromUtf8(fields[1]);
    PulseAudio::Stream stream;
    for (int i = 2; i + 1 < fields.size(); i += 2) {
        sink.properties.insert(QString::fromUtf8(fields[i]), QString::fromUtf8(fields[i + 1]));
        stream.properties.insert(QString::fromUtf8(fields[i]), QString::fromUtf8(fields[i + 1]));
    }
    if (const auto device = AudioDevice::fromSink(sink)) {
        const QString label = device->shortName();
        // At most two words, never empty ones.
        if (label.count(QLatin1Char(' ')) > 1 || label.startsWith(QLatin1Char(' ')) || label.endsWith(QLatin1Char(' ')))
            std::abort();
        if (device->symbol().isEmpty())
            std::abort();
    }
    AppVolumes::Players players;
    players.music = AppVolumes::Player{QString::fromUtf8(fields[0]), QString::fromUtf8(fields[1]), {}};
    (void)AppVolumes::appOf(stream, players);
    return 0;
}
