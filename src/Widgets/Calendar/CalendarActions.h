#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// What the calendar views open: the desktop's calendar program and meeting links.
class CalendarActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static CalendarActions *create(QQmlEngine *, QJSEngine *);

    // The program that handles calendars (and, on this desktop, tasks).
    Q_INVOKABLE static void openCalendar();
    // A meeting link, in the desktop's handler for it; only web links.
    Q_INVOKABLE static void openLink(const QUrl &url);

private:
    CalendarActions() = default;
};
