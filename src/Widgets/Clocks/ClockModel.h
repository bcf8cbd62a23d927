#pragma once

#include <QDateTime>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QTime>
#include <QtQml/qqmlregistration.h>

#include "Support/ClockTicker.h"

class ClockFormats;

// The hand angles of the analog face, in degrees clockwise from 12 o'clock.
struct HandAngles
{
    double hour = 0;
    double minute = 0;
    double second = 0;

    // Hour and minute move on every second; the second hand steps whole seconds only.
    static HandAngles at(const QTime &time);
};

// What one clock or date tile shows, refreshed by the shared ticker: every second for the
// analog face, every minute for the digital clocks and the date tile, whose texts change only
// then. Only the texts of its own style are computed, and a text signals only when it changes.
class ClockModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Style style READ style WRITE setStyle NOTIFY styleChanged)
    Q_PROPERTY(QString clockTime READ clockTime NOTIFY clockTimeChanged)
    Q_PROPERTY(QString clockDateLine READ clockDateLine NOTIFY clockDateLineChanged)
    Q_PROPERTY(QString flipTime READ flipTime NOTIFY flipTimeChanged)
    Q_PROPERTY(QString weekday READ weekday NOTIFY weekdayChanged)
    Q_PROPERTY(QString day READ day NOTIFY dayChanged)
    Q_PROPERTY(QString month READ month NOTIFY monthChanged)
    Q_PROPERTY(QString analogWeekday READ analogWeekday NOTIFY analogWeekdayChanged)
    Q_PROPERTY(QString analogDate READ analogDate NOTIFY analogDateChanged)
    Q_PROPERTY(double hourAngle READ hourAngle NOTIFY anglesChanged)
    Q_PROPERTY(double minuteAngle READ minuteAngle NOTIFY anglesChanged)
    Q_PROPERTY(double secondAngle READ secondAngle NOTIFY anglesChanged)
    // The flip clock's face: the system font's bold, compressed width.
    Q_PROPERTY(QFont flipFont READ flipFont CONSTANT)

public:
    enum Style { Clock, Flip, Date, Analog };
    Q_ENUM(Style)

    explicit ClockModel(QObject *parent = nullptr);
    // For tests: a ticker and formats of their own.
    ClockModel(ClockTicker *ticker, const ClockFormats *formats, QObject *parent = nullptr);
    ~ClockModel() override;

    Style style() const { return m_style; }
    void setStyle(Style style);

    QString clockTime() const { return m_texts[0]; }
    QString clockDateLine() const { return m_texts[1]; }
    QString flipTime() const { return m_texts[2]; }
    QString weekday() const { return m_texts[3]; }
    QString day() const { return m_texts[4]; }
    QString month() const { return m_texts[5]; }
    QString analogWeekday() const { return m_texts[6]; }
    QString analogDate() const { return m_texts[7]; }
    double hourAngle() const { return m_angles.hour; }
    double minuteAngle() const { return m_angles.minute; }
    double secondAngle() const { return m_angles.second; }
    static QFont flipFont();

    // Opens the desktop's calendar application (the date tile's click).
    Q_INVOKABLE void openCalendar();

    // Recomputes everything from this moment (also what every tick does).
    void update(const QDateTime &now);

signals:
    void styleChanged();
    void clockTimeChanged();
    void clockDateLineChanged();
    void flipTimeChanged();
    void weekdayChanged();
    void dayChanged();
    void monthChanged();
    void analogWeekdayChanged();
    void analogDateChanged();
    void anglesChanged();

private:
    void resubscribe();
    void setText(int index, const QString &value);

    QPointer<ClockTicker> m_ticker;
    const ClockFormats *m_formats = nullptr;
    Style m_style = Clock;
    ClockSubscription m_subscription;
    QMetaObject::Connection m_connection;
    QString m_texts[8];
    HandAngles m_angles;
};
