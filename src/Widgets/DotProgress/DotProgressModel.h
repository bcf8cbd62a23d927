#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "Support/MinuteTickedModel.h"

// What one progress tile shows: a dot per unit of the period, the units done, the heading,
// the percentage and the tooltip.
struct DotProgressInfo
{
    QString title;
    int total = 0;
    int done = 0;
    int columns = 1;
    double dotSize = 6;
    double spacing = 3;
    double fraction = 0;
    QString help;

    bool operator==(const DotProgressInfo &) const = default;
};

// The year, month and day tiles and the your-year tile (weeks since the last birthday).
class DotProgressModel : public MinuteTickedModel
{
    Q_OBJECT
    QML_ELEMENT
    // "year", "month", "day" or "yourYear".
    Q_PROPERTY(QString period READ period WRITE setPeriod NOTIFY changed)
    Q_PROPERTY(bool hasInfo READ hasInfo NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(int total READ total NOTIFY changed)
    Q_PROPERTY(int done READ done NOTIFY changed)
    Q_PROPERTY(int columns READ columns NOTIFY changed)
    Q_PROPERTY(double dotSize READ dotSize NOTIFY changed)
    Q_PROPERTY(double spacing READ spacing NOTIFY changed)
    Q_PROPERTY(QString percentText READ percentText NOTIFY changed)
    Q_PROPERTY(QString help READ help NOTIFY changed)
    // The birthday editor's date: the stored birthday, else the sample's in the sample-data
    // mode, else 1 January 1990.
    Q_PROPERTY(QDateTime birthdayPickerDate READ birthdayPickerDate NOTIFY changed)

public:
    enum class Period { year, month, day };

    explicit DotProgressModel(QObject *parent = nullptr);
    // For tests: a ticker of their own, a time zone and whether the sample-data mode is on.
    DotProgressModel(ClockTicker *ticker, const QTimeZone &zone, bool samples, QObject *parent = nullptr);

    static DotProgressInfo progress(Period period, const QDateTime &at,
                                    const QTimeZone &zone = QTimeZone::systemTimeZone());
    static DotProgressInfo yourYear(const QDateTime &birthday, const QDateTime &at,
                                    const QTimeZone &zone = QTimeZone::systemTimeZone());

    QString period() const { return m_period; }
    void setPeriod(const QString &period);
    bool hasInfo() const { return m_info.has_value(); }
    QString title() const { return m_info ? m_info->title : QString(); }
    int total() const { return m_info ? m_info->total : 0; }
    int done() const { return m_info ? m_info->done : 0; }
    int columns() const { return m_info ? m_info->columns : 1; }
    double dotSize() const { return m_info ? m_info->dotSize : 6; }
    double spacing() const { return m_info ? m_info->spacing : 3; }
    QString percentText() const;
    QString help() const { return m_info ? m_info->help : QString(); }
    QDateTime birthdayPickerDate() const;

    // The birthday editor: picking stores the day, clearing removes it.
    Q_INVOKABLE void setBirthday(const QDateTime &date);
    Q_INVOKABLE void clearBirthday();

signals:
    void changed();

private:
    void refresh() override;
    // The stored birthday, else the sample's in the sample-data mode.
    std::optional<QDateTime> shownBirthday() const;

    bool m_samples;
    QString m_period = QStringLiteral("year");
    std::optional<DotProgressInfo> m_info;
};
