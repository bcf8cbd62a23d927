/*
 * Turns a player's loosely typed properties into a line-based text answer and decides which bus
 * names count as players. answer() first takes the status, then passes each field through a helper
 * that maps a missing or wrongly typed value to zero or an empty string, so one bad field does not
 * spoil the rest.
 */
#include "Widgets/NowPlaying/MprisText.h"

#include <QMetaType>

#include <algorithm>
#include <cmath>

namespace {

// Players send integers of any width or doubles; nonsense counts as nothing.
double number(const QVariant &value)
{
    double result = 0;
    switch (value.typeId()) {
    case QMetaType::LongLong: result = double(value.toLongLong()); break;
    case QMetaType::ULongLong: result = double(value.toULongLong()); break;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar: result = double(value.toInt()); break;
    case QMetaType::UInt: result = double(value.toUInt()); break;
    case QMetaType::Double: result = value.toDouble(); break;
    default: return 0;
    }
    // Negative, infinite and NaN values all become 0, so the callers can divide and format without
    // checks.
    return std::isfinite(result) && result > 0 ? result : 0;
}

// One field per line: a line break inside a field would shift every field after it.
QString oneLine(QString text)
{
    // The pair goes first, so "a\r\nb" becomes "a b" with one space; replacing the single
    // characters first would leave two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

QString text(const QVariant &value)
{
    // Other types are not converted: a number sent as a title gives an empty string.
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

QString artists(const QVariant &value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1String(", "));
    return text(value);
}

} // namespace

namespace Mpris {

bool isPlayer(const QString &busName)
{
    // The bare prefix with no name after it is not a player.
    if (!busName.startsWith(prefix) || busName.size() == prefix.size())
        return false;
    const QString rest = busName.mid(prefix.size());
    // Only the exact word, or the word followed by a dot, is turned away; "playerctldx" would
    // still count.
    return rest != QLatin1String("playerctld") && !rest.startsWith(QLatin1String("playerctld."));
}

QStringList musicPlayers(const QStringList &players)
{
    QStringList others;
    for (const QString &name : players) {
        if (name != spotify && isPlayer(name))
            others.append(name);
    }
    // std::unique removes only neighbouring duplicates, so the sort must come first.
    std::sort(others.begin(), others.end());
    others.erase(std::unique(others.begin(), others.end()), others.end());
    return others;
}

Status status(const QVariantMap &playerProperties)
{
    const QString state = text(playerProperties.value(QStringLiteral("PlaybackStatus")));
    if (state == QLatin1String("Playing"))
        return Status::Playing;
    if (state == QLatin1String("Paused"))
        return Status::Paused;
    return Status::Other;
}

QString answer(TrackInfo::Player player, const QVariantMap &playerProperties)
{
    const Status state = status(playerProperties);
    // A stopped player, or one with a missing or unknown status, gives an empty answer whatever
    // its metadata says.
    if (state == Status::Other)
        return {};
    const QVariant metadataValue = playerProperties.value(QStringLiteral("Metadata"));
    // Metadata still in its raw D-Bus form would end up as an empty map here, which is why
    // MprisPlayers::normalised() converts it beforehand.
    const QVariantMap metadata = metadataValue.typeId() == QMetaType::QVariantMap ? metadataValue.toMap() : QVariantMap();
    const double microseconds = 1e6;
    const double position = number(playerProperties.value(QStringLiteral("Position"))) / microseconds;
    double length = number(metadata.value(QStringLiteral("mpris:length"))) / microseconds;
    // For this player the length goes out in thousandths of a second: 210000000 becomes 210, then
    // 210000. The position stays in seconds.
    if (player == TrackInfo::Player::spotify)
        length *= 1000;
    // These five lines are present even when empty, so a field can be found by its position.
    QStringList lines = {
        oneLine(text(metadata.value(QStringLiteral("xesam:title")))),
        oneLine(artists(metadata.value(QStringLiteral("xesam:artist")))),
        state == Status::Playing ? QStringLiteral("playing") : QStringLiteral("paused"),
        QString::number(position, 'f', 6),
        QString::number(length, 'f', 6),
    };
    // The artwork is an optional sixth line; trimming keeps a blank address from adding one.
    const QString artwork = oneLine(text(metadata.value(QStringLiteral("mpris:artUrl")))).trimmed();
    if (!artwork.isEmpty())
        lines.append(artwork);
    return lines.join(QLatin1Char('\n'));
}

} // namespace Mpris
