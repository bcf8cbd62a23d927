#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class Keychain;
class ParcelService;
class SeventeenTrackService;

// Asks for the chosen service's key, keeps it in the keychain and tells the service once the
// keychain has stored it.
class KeySetupModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // A DeliverySource value; anything but parcel takes the tracking service's texts.
    Q_PROPERTY(int source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY keyChanged)
    Q_PROPERTY(bool canConnect READ canConnect NOTIFY keyChanged)
    Q_PROPERTY(QString heading READ heading NOTIFY sourceChanged)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY sourceChanged)
    Q_PROPERTY(QString linkTitle READ linkTitle NOTIFY sourceChanged)
    Q_PROPERTY(QString note READ note NOTIFY sourceChanged)

public:
    explicit KeySetupModel(QObject *parent = nullptr);
    KeySetupModel(Keychain &keychain, ParcelService &parcel, SeventeenTrackService &tracker,
                  QObject *parent = nullptr);

    int source() const { return m_source; }
    void setSource(int source);
    QString key() const { return m_key; }
    void setKey(const QString &key);
    // Something but spaces and tabs was typed.
    bool canConnect() const;
    QString heading() const;
    QString placeholder() const;
    QString linkTitle() const;
    QUrl link() const;
    QString note() const;

    // Stores the trimmed key; an empty one is ignored. The field keeps what was typed.
    Q_INVOKABLE void save();
    Q_INVOKABLE void openLink() const;

signals:
    void sourceChanged();
    void keyChanged();

private:
    bool isParcel() const;
    Keychain &keychain() const;

    Keychain *m_keychain = nullptr;
    ParcelService &m_parcel;
    SeventeenTrackService &m_tracker;
    int m_source = -1;
    QString m_key;
};
