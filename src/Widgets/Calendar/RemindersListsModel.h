#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The task lists the reminders tile can show, for the settings' picker: offered once access
// is granted and there is a list, following the calendar service's access and lists.
class RemindersListsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool available READ available NOTIFY changed)
    Q_PROPERTY(QVariantList lists READ lists NOTIFY changed)
public:
    explicit RemindersListsModel(QObject *parent = nullptr);

    bool available() const;
    // {title, id}.
    QVariantList lists() const;

signals:
    void changed();
};
