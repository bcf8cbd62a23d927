#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "Support/MinuteTickedModel.h"

// The countdown tile and its editor: how long until the stored date, refreshed every minute.
class CountdownModel : public MinuteTickedModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasDate READ hasDate NOTIFY changed)
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    // What the editor's date field shows: the stored date, else the sample's in the sample-data
    // mode, else a week from now.
    Q_PROPERTY(QDateTime pickerDate READ pickerDate NOTIFY changed)
    // What the editor's title field shows: the stored title, or the sample's while the tile
    // shows the sample.
    Q_PROPERTY(QString editorTitle READ editorTitle NOTIFY changed)

public:
    explicit CountdownModel(QObject *parent = nullptr);
    // For tests: a ticker of their own (its clock is the model's clock), a time zone and whether
    // the sample-data mode is on.
    CountdownModel(ClockTicker *ticker, const QTimeZone &zone, bool samples, QObject *parent = nullptr);

    // The remaining-time text: calendar days from two or more days away, hours and minutes
    // closer in, days back once the day has passed.
    static QString remaining(const QDateTime &until, const QDateTime &from,
                             const QTimeZone &zone = QTimeZone::systemTimeZone());
    // The date field's default: seven calendar days after `now`, same clock time.
    static QDateTime defaultPickerDate(const QDateTime &now, const QTimeZone &zone);

    bool hasDate() const { return m_target.has_value(); }
    QString remainingText() const { return m_remaining; }
    QString caption() const { return m_caption; }
    QDateTime pickerDate() const;
    QString editorTitle() const;

    Q_INVOKABLE void setDate(const QDateTime &date);
    // Removes both the date and the title.
    Q_INVOKABLE void clear();

signals:
    void changed();

private:
    void refresh() override;
    struct Sample
    {
        QString title;
        QDateTime date;
    };
    // Shown in the sample-data mode while no countdown date is stored.
    std::optional<Sample> sample() const;

    bool m_samples;
    std::optional<QDateTime> m_target;
    QString m_remaining;
    QString m_caption;
};
