#pragma once

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimeZone>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

#include "Support/ClockTicker.h"
#include "Support/Service.h"

class Notifier;
class Preferences;
class WaterPrefs;

// Counts the day's glasses of water against the goal and reminds the user to drink at a fixed
// interval outside the quiet hours (21:00 to 09:00). The count belongs to the local date and
// starts again at local midnight. Checks on the shared minute tick while its tile is on the bar.
class WaterTracker : public Service, public SharedInstance<WaterTracker>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // "3 of 8 glasses"
    Q_PROPERTY(QString countLine READ countLine NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    // The share of the goal drunk; not clamped.
    Q_PROPERTY(double level READ level NOTIFY changed)

public:
    struct Options
    {
        Preferences *prefs = nullptr;  // none: the shared settings
        Notifier *notifier = nullptr;  // none: the shared notifier, asked at each use
        std::function<QDateTime()> now;
        QTimeZone zone = QTimeZone::systemTimeZone();
        QLocale locale;
        ClockTicker *ticker = nullptr;  // none: the shared one
        WaterPrefs *settings = nullptr; // none: the shared ones
    };

    explicit WaterTracker(Options options, QObject *parent = nullptr);
    ~WaterTracker() override;

    Q_INVOKABLE void drink();
    Q_INVOKABLE void removeGlass();
    Q_INVOKABLE void startOver();

    QString countLine() const;
    QString status() const;
    double level() const;

    QDateTime lastEvent() const { return m_lastEvent; }
    std::optional<QDateTime> nextReminder() const;
    bool isActive() const;
    bool isTicking() const;
    // The local date of a moment, "yyyy-MM-dd".
    QString dayKey(const QDateTime &at) const;

    // `minutes` (at least 5) after `after`, moved out of 21:00-09:00 in `zone` to the next 09:00.
    static QDateTime next(const QDateTime &after, qint64 minutes, const QTimeZone &zone);

    void rollOverIfNewDay();
    void tick();

signals:
    void changed();

private:
    Preferences &prefs() const;
    WaterPrefs &settings() const;
    Notifier &notifier() const;
    QDateTime now() const;
    // Each start() (every time the tile shows) rolls the day over and asks for notifications
    // while reminders are active; from the first on, checks every minute while the tile is on
    // the bar.
    void onStartCalled(bool first) override;
    void onStart() override;
    void onStop() override;

    Options m_options;
    QDateTime m_lastEvent;
    ClockSubscription m_tick;
    QMetaObject::Connection m_tickConnection;
};
