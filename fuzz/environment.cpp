// The developer variables read from the environment: the snapshot hooks and the overridden
// service addresses. Fields are separated by NUL bytes.
#include <QProcessEnvironment>

#include <cmath>
#include <cstdlib>

#include "FuzzSupport.h"
#include "SnapshotHooks.h"
#include "Support/Endpoints.h"

// Splits the input into six fields: the first five fill a private environment for the snapshot
// hooks, the sixth overrides a service address. It aborts on a negative or non-finite time or an
// unacceptable address.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> fields = fuzzFields(data, size, 6);
    static const char *const names[] = {"TAMSEL_SNAPSHOT", "TAMSEL_SETTINGS_SNAPSHOT",
                                        "TAMSEL_WIDGET_SNAPSHOTS", "TAMSEL_SNAPSHOT_DELAY",
                                        "TAMSEL_GALLERY_SNAPSHOT"};
    QProcessEnvironment env;
    for (int i = 0; i < 5; ++i) {
        // An empty field leaves its variable unset instead of set to nothing.
        if (!fields[i].isEmpty())
            env.insert(QString::fromLatin1(names[i]), QString::fromLocal8Bit(fields[i]));
    }
    const double delay = SnapshotHooks::widgetDelay(env);
    if (!std::isfinite(delay) || delay < 0)
        std::abort();
    for (const SnapshotHooks::Step &step : SnapshotHooks::plan(env)) {
        if (!std::isfinite(step.seconds) || step.seconds < 0)
            std::abort();
    }

    // This one goes into the real process environment, which outlives the call, so each input must
    // overwrite it, even with an empty field.
    qputenv("TAMSEL_ENDPOINT_GEOCODING", fields[5]);
    const QUrl base = Endpoints::base(Endpoints::geocoding);
    if (!Endpoints::isAcceptable(base))
        std::abort();
    return 0;
}
