#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "FavoriteContact.h"
#include "Widgets/Contacts/ContactDirectory.h"

// The favourite contact tile: who it is, which buttons it has, and what they open.
class ContactTileModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasContact READ hasContact NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString initials READ initials NOTIFY changed)
    Q_PROPERTY(bool hasPhone READ hasPhone NOTIFY changed)
    Q_PROPERTY(bool hasEmail READ hasEmail NOTIFY changed)
    // A video call is offered only where the desktop has an application for its address.
    Q_PROPERTY(bool canVideoCall READ canVideoCall NOTIFY changed)

public:
    explicit ContactTileModel(QObject *parent = nullptr);

    bool hasContact() const;
    QString name() const;
    QString initials() const { return initialsOf(name()); }
    bool hasPhone() const;
    bool hasEmail() const;
    bool canVideoCall() const { return hasPhone() && m_videoHandler; }

    Q_INVOKABLE void call() const;
    Q_INVOKABLE void faceTime() const;
    Q_INVOKABLE void message() const;
    Q_INVOKABLE void email() const;
    Q_INVOKABLE void remove();
    // Stores the picked target, with the other kind of value from the same name's entries.
    Q_INVOKABLE void choose(const QVariantMap &target);

    // The first letters of the first two words (split at spaces only), upper case.
    static QString initialsOf(const QString &name);
    static FavoriteContact chosen(const ContactTarget &target, const QList<ContactTarget> &suggestions);

signals:
    void changed();

private:
    // Asks the desktop again whether anything takes the video-call address.
    void findVideoHandler();

    bool m_videoHandler = false;
};
