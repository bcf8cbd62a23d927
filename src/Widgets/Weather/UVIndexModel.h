#pragma once

#include <QColor>
#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "Widgets/Weather/WeatherSnapshot.h"

class WeatherService;

// The exposure levels of the UV index, chosen from the rounded index.
enum class UVLevel { low, moderate, high, veryHigh, extreme };

// What the UV index tile shows of the weather service's snapshot.
class UVIndexModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Whether the snapshot has a current index that can be shown.
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed)
    // Without a value: the weather service's status, or "No UV data".
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY changed)
    Q_PROPERTY(QString indexText READ indexText NOTIFY changed)
    Q_PROPERTY(QString levelLine READ levelLine NOTIFY changed)
    Q_PROPERTY(QColor levelColor READ levelColor NOTIFY changed)
    Q_PROPERTY(double gaugeValue READ gaugeValue NOTIFY changed)
    // Empty without a peak.
    Q_PROPERTY(QString peakLine READ peakLine NOTIFY changed)

public:
    explicit UVIndexModel(QObject *parent = nullptr);
    // Tests: another service and locale.
    UVIndexModel(WeatherService *service, QLocale locale, QObject *parent = nullptr);

    bool hasValue() const;
    QString placeholder() const;
    QString indexText() const;
    QString levelLine() const;
    QColor levelColor() const;
    double gaugeValue() const;
    QString peakLine() const;

    // A click on the tile: the configured city's weather again.
    Q_INVOKABLE void refresh();

    struct Texts
    {
        bool hasValue = false;
        QString placeholder;
        QString indexText;
        QString levelLine;
        QColor levelColor;
        double gaugeValue = 0;
        QString peakLine;
    };
    // Everything the tile shows for a snapshot, or for the status while there is none.
    static Texts texts(const std::optional<WeatherSnapshot> &snapshot, const QString &status,
                       const QLocale &locale = QLocale());

    // Halves away from zero; nothing for what no integer holds.
    static std::optional<qint64> rounded(double index);
    static UVLevel level(qint64 roundedIndex);
    static QString title(UVLevel level);
    static QColor color(UVLevel level);
    // The unrounded index over 11, capped at 1.
    static double gauge(double index);
    // The time of day alone in the short style, as the clocks of `zone` show it.
    static QString time(const QDateTime &when, const QTimeZone &zone, const QLocale &locale = QLocale());

signals:
    void changed();

private:
    Texts current() const;

    WeatherService &m_service;
    QLocale m_locale;
};
