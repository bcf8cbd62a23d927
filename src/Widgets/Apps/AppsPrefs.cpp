/*
 * Binds two settings to their stores: the pinned applications in the given defaults, and the
 * seconds in front in a state domain of their own. The seconds pass through a codec that writes
 * them as a variant map and, on reading, drops unusable values one entry at a time. The shorter
 * constructor only picks the state domain and hands over to the longer one.
 */
#include "Widgets/Apps/AppsPrefs.h"

#include <QFileInfo>
#include <QVariantMap>

#include <cmath>

#include "Platform/SettingsFiles.h"

AppsPrefs::AppsPrefs(UserDefaults &defaults, QObject *parent) : AppsPrefs(defaults, usageState(), parent) {}

// moveKey() is an argument of the setting's constructor, so it has run before the setting first
// sees the store it returns.
AppsPrefs::AppsPrefs(UserDefaults &defaults, UserDefaults &state, QObject *parent)
    : QObject(parent)
    , m_pinnedApps(this, &AppsPrefs::pinnedAppsChanged, defaults, QStringLiteral("pinnedApps"), installedDefaults())
    , m_activeSeconds(this, &AppsPrefs::activeSecondsChanged,
                      SettingsFiles::moveKey(defaults, state, QStringLiteral("appActiveSeconds")),
                      QStringLiteral("appActiveSeconds"))
{
}

UserDefaults &AppsPrefs::usageState()
{
    return SettingsFiles::stateDomain(QStringLiteral("appUsage"));
}

std::optional<QHash<QString, double>> ActiveSecondsCodec::read(UserDefaults &d, const QString &key)
{
    return totals(d.value(key));
}

QVariant ActiveSecondsCodec::write(const QHash<QString, double> &totals)
{
    QVariantMap map;
    for (auto it = totals.cbegin(); it != totals.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

QHash<QString, double> ActiveSecondsCodec::totals(const QVariant &stored)
{
    QHash<QString, double> totals;
    // An invalid variant or one of another type gives empty totals, so read() returns a hash in
    // every case and never nullopt.
    if (stored.typeId() != QMetaType::QVariantMap)
        return totals;
    const QVariantMap map = stored.toMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // The -1 stands for a value of another type and fails the check below: 12.5 is kept, while
        // the string "40", NaN and -3 are dropped.
        double seconds = -1;
        if (it->typeId() == QMetaType::Double)
            seconds = it->toDouble();
        else if (it->typeId() == QMetaType::LongLong)
            seconds = double(it->toLongLong());
        if (std::isfinite(seconds) && seconds >= 0)
            totals.insert(it.key(), seconds);
    }
    return totals;
}

// Desktop entries standing in for the default favourite apps: a browser, music, notes and
// calendar. Only those installed are kept.
QList<QUrl> AppsPrefs::installedDefaults()
{
    static const QStringList paths = {
        QStringLiteral("/usr/share/applications/firefox-esr.desktop"),
        QStringLiteral("/usr/share/applications/org.gnome.Music.desktop"),
        QStringLiteral("/usr/share/applications/org.gnome.TextEditor.desktop"),
        QStringLiteral("/usr/share/applications/org.gnome.Calendar.desktop"),
    };
    QList<QUrl> apps;
    for (const QString &path : paths) {
        if (QFileInfo::exists(path))
            apps.append(QUrl::fromLocalFile(path));
    }
    return apps;
}
