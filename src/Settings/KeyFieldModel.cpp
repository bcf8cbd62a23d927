#include "Settings/KeyFieldModel.h"

#include "Support/Keychain.h"

KeyFieldModel::KeyFieldModel(QObject *parent)
    : QObject(parent)
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(typingPauseMs);
    connect(&m_pause, &QTimer::timeout, this, &KeyFieldModel::save);
}

KeyFieldModel::~KeyFieldModel()
{
    // Closing the page right after typing still keeps what was typed. The keychain call
    // outlives this object; the handler needs nothing of it.
    if (m_dirty && !m_account.isEmpty()) {
        const QString trimmed = m_text.trimmed();
        keychain().set(trimmed.isEmpty() ? std::nullopt : std::optional(trimmed), m_account);
    }
}

Keychain &KeyFieldModel::keychain() const
{
    return m_keychain ? *m_keychain : Keychain::shared();
}

void KeyFieldModel::setAccount(const QString &account)
{
    if (account == m_account)
        return;
    m_account = account;
    m_dirty = false;
    m_pause.stop();
    emit accountChanged();
    if (m_account.isEmpty())
        return;
    keychain().read(m_account, this, [this, account](const std::optional<QString> &key) {
        // The user typed before the store answered, or the field moved to another account.
        if (m_dirty || account != m_account)
            return;
        m_text = key.value_or(QString());
        emit textChanged();
    });
}

void KeyFieldModel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_dirty = true;
    emit textChanged();
    m_pause.start();
}

void KeyFieldModel::commit()
{
    if (m_dirty)
        save();
}

void KeyFieldModel::save()
{
    m_pause.stop();
    if (!m_dirty || m_account.isEmpty())
        return;
    m_dirty = false;
    const QString trimmed = m_text.trimmed();
    keychain().set(trimmed.isEmpty() ? std::nullopt : std::optional(trimmed), m_account, this,
                   [this](bool) { emit saved(); });
}
