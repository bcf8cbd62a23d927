#pragma once

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QTimeZone>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

#include "Support/Service.h"
#include "Widgets/Holidays/HolidayAnswer.h"

class HttpClient;
class QJSEngine;
class QQmlEngine;

// The next public holidays of the region in the system locale, from the public-holiday web
// service. There is no timer: the tile asks for a refresh each time it shows, and a held list
// is downloaded again at most every 6 hours.
class HolidayService : public QObject, public SharedInstance<HolidayService>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString regionName READ regionName CONSTANT)
    // Whether the tile shows the first holiday (it has a readable date) rather than the status.
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY changed)
    Q_PROPERTY(QString nextName READ nextName NOTIFY changed)
    Q_PROPERTY(QString nextWhen READ nextWhen NOTIFY changed)
    // Up to 8 {id, localName, name, when} maps; `name` is empty when it repeats `localName`.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    using Holiday = HolidayAnswer::Holiday;

    static constexpr qint64 throttleSeconds = 6 * 3600;
    static constexpr int deadlineMs = 60000;
    static constexpr qint64 maxAnswerBytes = 1024 * 1024;
    static constexpr int panelRows = 8;

    struct Options
    {
        HttpClient *http = nullptr; // none: the shared client
        std::function<QDateTime()> now;
        std::function<QUrl()> baseUrl; // none: the "publicHolidays" endpoint
        QLocale locale = QLocale::system(); // the desktop's region: whose holidays
        // Dates and the region's name read in the interface language, which may not be the
        // desktop's.
        QLocale textLocale = QLocale();
        QTimeZone zone = QTimeZone::systemTimeZone();
    };

    explicit HolidayService(Options options, QObject *parent = nullptr);


    Q_INVOKABLE void refresh();

    const QList<Holiday> &holidays() const { return m_holidays; }
    QString status() const { return m_status; }
    std::optional<QDateTime> lastFetch() const { return m_lastFetch; }

    // The locale's region ("US" where it names none), and its name in that locale.
    QString regionCode() const;
    QString regionName() const;
    static QString regionCode(const QLocale &locale);
    static QString regionName(const QString &code, const QLocale &locale);
    QUrl requestUrl() const;

    bool hasNext() const;
    QString nextName() const;
    QString nextWhen() const;
    QVariantList rows() const;

    // "Today" (also for a day past), "Tomorrow", or "In 5 days · Fri 26 Dec" in the locale's form.
    static QString when(const QDate &day, const QDate &today, const QLocale &locale);

signals:
    void changed();
    // An answer (or a failure) was handled.
    void answered();

private:
    QDate today() const;
    void failed();

    Options m_options;
    QList<Holiday> m_holidays;
    QString m_status;
    std::optional<QDateTime> m_lastFetch;
};
