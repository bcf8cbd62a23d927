#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "Support/ClockTicker.h"

class FocusTimer;

// One focus tile's view of the shared timer, redrawn every second while it runs.
class FocusTimerModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ running NOTIFY changed)
    Q_PROPERTY(QString timeText READ timeText NOTIFY changed)
    // The ring: the part of the run that has passed.
    Q_PROPERTY(double ringValue READ ringValue NOTIFY changed)
    Q_PROPERTY(QVariantList menuItems READ menuItems CONSTANT)
    Q_PROPERTY(QVariantList popoverPresets READ popoverPresets CONSTANT)

public:
    explicit FocusTimerModel(QObject *parent = nullptr);
    FocusTimerModel(FocusTimer *timer, ClockTicker *ticker, QObject *parent = nullptr);

    bool running() const;
    QString timeText() const { return m_timeText; }
    double ringValue() const { return m_ringValue; }
    QVariantList menuItems() const;
    QVariantList popoverPresets() const;

    // The minutes field: a whole number in the user's locale, else undefined.
    Q_INVOKABLE static QVariant parseMinutes(const QString &text);
    Q_INVOKABLE static QString minutesText(int minutes);

    Q_INVOKABLE void toggle();
    Q_INVOKABLE void start(int minutes);
    // A context-menu item: "reset" or a preset's minutes ("custom" is the view's).
    Q_INVOKABLE void menuTriggered(const QString &id);

    void update(const QDateTime &now);

signals:
    void changed();

private:
    void follow();

    QPointer<FocusTimer> m_timer;
    QPointer<ClockTicker> m_ticker;
    ClockSubscription m_subscription;
    QMetaObject::Connection m_tickConnection;
    QString m_timeText;
    double m_ringValue = -1;
};
