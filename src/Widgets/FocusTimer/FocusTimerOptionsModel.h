#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The focus timer's section of the Widget Options page: the hooks check and the hooks folder.
class FocusTimerOptionsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString shortcutStatus READ shortcutStatus NOTIFY shortcutStatusChanged)
public:
    explicit FocusTimerOptionsModel(QObject *parent = nullptr);

    QString shortcutStatus() const { return m_shortcutStatus; }
    Q_INVOKABLE void checkShortcuts();
    // Opens the hooks folder in the file manager, creating it first.
    Q_INVOKABLE void openHooksFolder();

    // The check's result from the names that would run (exact, case-sensitive).
    static QString shortcutStatusFor(const QStringList &available, const QString &onName, const QString &offName);

signals:
    void shortcutStatusChanged();

private:
    QString m_shortcutStatus;
};
