// The X server's outputs as RandR reports them (names, connection, CRTC origin, primary), the
// arrangement read from them and the xrandr arguments that would switch it.
#include <cstdlib>

#include "FuzzSupport.h"
#include "Platform/DisplayMirroring.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Per output: a name, then one byte of flags (connected, lit, primary) and two of origin.
    const QList<QByteArray> fields = fuzzFields(data, size, 32);
    QList<DisplayOutput> outputs;
    for (int i = 0; i + 1 < fields.size(); i += 2) {
        const QByteArray &f = fields[i + 1];
        const uchar flags = f.isEmpty() ? 0 : uchar(f[0]);
        DisplayOutput o;
        o.name = QString::fromUtf8(fields[i]);
        o.connected = flags & 1;
        if (flags & 2)
            o.origin = QPoint(f.size() > 1 ? f[1] : 0, f.size() > 2 ? f[2] : 0);
        o.primary = flags & 4;
        outputs.append(o);
    }
    const DisplayArrangement a = DisplayMirroring::arrangement(outputs);
    if (a.externalCount() >= outputs.size() && !outputs.isEmpty())
        std::abort();
    if (a.main.isEmpty() && (a.externalCount() != 0 || a.isMirrored))
        std::abort();
    const QStringList args = DisplayMirroring::switchArguments(a, a.isMirrored);
    if (args.size() != 5 * a.externalCount())
        std::abort();
    return 0;
}
