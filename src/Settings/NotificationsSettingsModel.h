#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The Notifications page's shared wording and steppers; the families bring their sections.
class NotificationsSettingsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    // "45 min", "1 hour", "3 hours", "2 h 5 min".
    Q_INVOKABLE static QString leadText(int minutes);
    // One press of a stepper's button: `direction` +1 or -1, kept within the range.
    Q_INVOKABLE static int stepped(int value, int direction, int minimum, int maximum, int step);
};
