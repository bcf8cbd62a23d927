/*
 * Stores the countdown's optional date and its title, shared by C++ and QML. C++ code uses
 * std::optional for the date, while the QML property goes through a QVariant pair that converts
 * and then calls the typed accessors. Each setting has its own signal, so a listener that needs
 * both must connect to both.
 */
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "Support/Setting.h"

// The countdown family's settings: the day counted down to and its title.
class CountdownPrefs : public QObject, public SharedSettings<CountdownPrefs>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString countdownTitle READ countdownTitle WRITE setCountdownTitle NOTIFY countdownTitleChanged)
    Q_PROPERTY(QVariant countdownDate READ countdownDateValue WRITE setCountdownDateValue NOTIFY countdownDateChanged)

public:
    explicit CountdownPrefs(UserDefaults &defaults, QObject *parent = nullptr);

    QString countdownTitle() const { return m_countdownTitle.get(); }
    void setCountdownTitle(const QString &value) { m_countdownTitle.set(value); }
    // An invalid date empties the setting.
    std::optional<QDateTime> countdownDate() const { return m_countdownDate.get(); }
    void setCountdownDate(const std::optional<QDateTime> &value) { m_countdownDate.set(validDate(value)); }
    QVariant countdownDateValue() const { return optionalVariant(countdownDate()); }
    // Goes through setCountdownDate() and not straight to the setting, so a date from QML gets the
    // same validity check.
    void setCountdownDateValue(const QVariant &value) { setCountdownDate(optionalFromVariant<QDateTime>(value)); }

signals:
    void countdownTitleChanged();
    void countdownDateChanged();

private:
    Setting<QString> m_countdownTitle;
    Setting<std::optional<QDateTime>> m_countdownDate;
};
