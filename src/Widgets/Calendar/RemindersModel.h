#pragma once

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "Widgets/Calendar/EventKitService.h"

// The reminders tile and its list: the count and the most urgent title, adding by typing,
// ticking off.
class RemindersModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool granted READ granted NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    // The count in the user's locale.
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    Q_PROPERTY(QString headline READ headline NOTIFY changed)
    // The first 50: [{title, due (empty: no due date), overdue}].
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    static constexpr int shownRows = 50;

    explicit RemindersModel(QObject *parent = nullptr) : RemindersModel(nullptr, parent) {}
    explicit RemindersModel(EventKitService *service, QObject *parent = nullptr);

    static QString headlineFor(EventKitService::Access access, const QList<Reminder> &reminders);
    // The typed title without surrounding spaces of any kind and tabs (line breaks stay).
    static QString trimDraft(const QString &draft);

    bool granted() const { return m_service->remindersAccess() == EventKitService::granted; }
    int count() const { return int(m_service->reminders().size()); }
    QString countText() const { return QLocale().toString(count()); }
    QString headline() const { return headlineFor(m_service->remindersAccess(), m_service->reminders()); }
    QVariantList rows() const;

    // A click on the tile: true when the list may open; otherwise access is asked for.
    Q_INVOKABLE bool click();
    // Return in the entry field: true when the draft was taken (the field empties), false when
    // it stays (nothing but spaces, or no list to add to).
    Q_INVOKABLE bool submit(const QString &draft);
    Q_INVOKABLE void complete(int row);
    Q_INVOKABLE static void openReminders();

signals:
    void changed();

private:
    QPointer<EventKitService> m_service;
};
