#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "Support/Geocoder.h"

// Turns a typed place name into at most six suggestions, through the geocoding service.
// A query is sent only after a short pause in typing; a newer query replaces an older one,
// whose answer is then dropped.
class CitySearch : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // {title, subtitle, full, timeZone}
    Q_PROPERTY(QVariantList results READ resultList NOTIFY resultsChanged)
public:
    struct Result
    {
        QString title;
        QString subtitle;  // region and country; may be empty
        QString timeZone;  // IANA identifier; may be empty

        // "title, subtitle", or the title alone.
        QString full() const;
        QString id() const { return title + QLatin1Char('|') + subtitle; }
        bool operator==(const Result &other) const
        {
            return title == other.title && subtitle == other.subtitle;
        }
    };

    static constexpr int maxResults = 6;
    static constexpr int typingPauseMs = 250;

    explicit CitySearch(QObject *parent = nullptr);
    // Tests: a geocoder of their own.
    explicit CitySearch(Geocoder *geocoder, QObject *parent = nullptr);

    Q_INVOKABLE void search(const QString &query);
    const QList<Result> &results() const { return m_results; }
    QVariantList resultList() const;

    // A place as a suggestion: the place's name, then its region and country.
    static Result resultFor(const GeocodedPlace &place);
    // The query as sent: blanks and tabs trimmed; nothing for one visible character or less.
    static QString effectiveQuery(const QString &query);

signals:
    void resultsChanged();

private:
    void send();
    void publish(QList<Result> results);

    Geocoder *m_geocoder;
    QTimer m_pause;
    QString m_pending;
    HttpCall m_inFlight;
    QList<Result> m_results;
};
