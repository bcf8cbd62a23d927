// A player's text answer, and a player's MPRIS properties as typed JSON
// ({"PlaybackStatus": {"s": "Playing"}, "Metadata": {"a{sv}": {...}}, ...}), split at a NUL.
#include <cmath>
#include <cstdlib>

#include "FuzzSupport.h"
#include "TypedJson.h"
#include "Widgets/NowPlaying/MprisText.h"
#include "Widgets/NowPlaying/TrackInfo.h"

namespace {

// The integer widths and containers players send, beside TypedJson's own.
QVariant mprisValue(const QJsonValue &value)
{
    // toObject() gives an empty object for anything that is no object, so such values skip the
    // branches and end in typedValue().
    const QJsonObject o = value.toObject();
    if (o.size() == 1) {
        const QString type = o.begin().key();
        const QJsonValue v = o.begin().value();
        if (type == QLatin1String("x"))
            return QVariant::fromValue(qlonglong(v.toInteger()));
        if (type == QLatin1String("t"))
            return QVariant::fromValue(qulonglong(v.toInteger()));
        if (type == QLatin1String("as"))
            return v.toVariant().toStringList();
        // Inner values are typed objects too, so each comes back through this function: {"a{sv}":
        // {"n": {"x": 5}}} gives a map whose n is the qlonglong 5.
        if (type == QLatin1String("a{sv}")) {
            QVariantMap map;
            const QJsonObject inner = v.toObject();
            for (auto it = inner.begin(); it != inner.end(); ++it)
                map.insert(it.key(), mprisValue(it.value()));
            return map;
        }
    }
    return typedValue(value);
}

void check(const std::optional<TrackInfo> &track)
{
    if (!track)
        return;
    // The sign tests alone would let NaN and positive infinity through, hence isfinite() first.
    if (!std::isfinite(track->position) || track->position < 0 || !std::isfinite(track->duration) || track->duration < 0)
        std::abort();
    if (track->artworkURL && !TrackInfo::isArtworkAllowed(*track->artworkURL))
        std::abort();
    const double progress = TrackInfo::progress(track, track->fetchedAt.addSecs(5));
    // Written as a negated range so that NaN aborts too: NaN < 0 and NaN > 1 are both false.
    if (!(progress >= 0 && progress <= 1))
        std::abort();
}

} // namespace

// The first field goes to the track parser as it is; the second becomes properties, which
// Mpris::answer() turns into text for the same parser.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> fields = fuzzFields(data, size, 2);
    // A fixed time makes the outcome depend on the input alone.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1738332309);
    const QString answer = QString::fromUtf8(fields[0]);
    for (const TrackInfo::Player player : {TrackInfo::Player::music, TrackInfo::Player::spotify})
        check(TrackInfo::parse(player, answer, now));

    QVariantMap properties;
    const QJsonObject root = QJsonDocument::fromJson(fields[1]).object();
    for (auto it = root.begin(); it != root.end(); ++it)
        properties.insert(it.key(), mprisValue(it.value()));
    for (const TrackInfo::Player player : {TrackInfo::Player::music, TrackInfo::Player::spotify}) {
        const QString text = Mpris::answer(player, properties);
        // Text and track must agree: an empty text gives no track, any other text gives one.
        const auto track = TrackInfo::parse(player, text, now);
        // Whatever the player sends, a playing or paused player reads back as one track.
        if (text.isEmpty() != !track)
            std::abort();
        check(track);
    }
    return 0;
}
