#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class Keychain;

// The content of a masked key field, kept for one keychain account. The field's text goes to
// the secret store only, and only after a short pause in typing (or at once on Return, when
// the field loses focus or goes away), so a half-typed key is never stored or handed to a
// service. `saved` follows each stored change; the page runs the service's key-changed action
// from it.
class KeyFieldModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString account READ account WRITE setAccount NOTIFY accountChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
public:
    static constexpr int typingPauseMs = 800;

    explicit KeyFieldModel(QObject *parent = nullptr);
    ~KeyFieldModel() override;

    // Tests: the keychain to use instead of the shared one.
    void setKeychain(Keychain *keychain) { m_keychain = keychain; }

    QString account() const { return m_account; }
    // Setting the account loads its stored key into the field (empty when there is none).
    void setAccount(const QString &account);
    QString text() const { return m_text; }
    // A change typed by the user; saved after the pause.
    void setText(const QString &text);

    // Saves a pending change now.
    Q_INVOKABLE void commit();

signals:
    void accountChanged();
    void textChanged();
    void saved();

private:
    Keychain &keychain() const;
    void save();

    Keychain *m_keychain = nullptr;
    QString m_account;
    QString m_text;
    bool m_dirty = false;
    QTimer m_pause;
};
