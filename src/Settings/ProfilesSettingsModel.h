#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Preferences;

// The Profiles page: the saved layouts with the active one marked, the list's own selection
// (independent of the active profile) and the three buttons' rules.
class ProfilesSettingsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // {id, name, active}, in stored order.
    Q_PROPERTY(QVariantList profiles READ profiles NOTIFY profilesChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QString selection READ selection WRITE setSelection NOTIFY selectionChanged)
    Q_PROPERTY(bool canUse READ canUse NOTIFY buttonsChanged)
    Q_PROPERTY(bool canDelete READ canDelete NOTIFY buttonsChanged)
public:
    explicit ProfilesSettingsModel(QObject *parent = nullptr);
    // Tests: another store than the shared one.
    explicit ProfilesSettingsModel(Preferences &prefs, QObject *parent = nullptr);

    QVariantList profiles() const;
    int count() const;
    QString selection() const { return m_selection; }
    void setSelection(const QString &id);
    bool canUse() const;
    bool canDelete() const;

    Q_INVOKABLE void newProfile();
    Q_INVOKABLE void useSelected();
    Q_INVOKABLE void deleteSelected();
    // Each edit of a name field, stored at once; any text is accepted.
    Q_INVOKABLE void rename(const QString &id, const QString &name);

signals:
    void profilesChanged();
    void countChanged();
    void selectionChanged();
    void buttonsChanged();

private:
    void storeChanged();

    Preferences &m_prefs;
    QString m_selection;
    int m_count = 0;
};
