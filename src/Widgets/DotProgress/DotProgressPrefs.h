/*
 * Holds one optional date and offers it in two forms: std::optional<QDateTime> for C++ and
 * QVariant for QML. The QVariant pair only converts and then goes through the typed pair, so a
 * date from either side passes validDate before m_birthday takes it.
 */
#pragma once

#include <QDateTime>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "Support/Setting.h"

// The dot progress family's settings: the birthday the your-year tile counts from.
class DotProgressPrefs : public QObject, public SharedSettings<DotProgressPrefs>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariant birthday READ birthdayValue WRITE setBirthdayValue NOTIFY birthdayChanged)

public:
    explicit DotProgressPrefs(UserDefaults &defaults, QObject *parent = nullptr);

    // An invalid date empties the setting.
    std::optional<QDateTime> birthday() const { return m_birthday.get(); }
    void setBirthday(const std::optional<QDateTime> &value) { m_birthday.set(validDate(value)); }
    QVariant birthdayValue() const { return optionalVariant(birthday()); }
    void setBirthdayValue(const QVariant &value) { setBirthday(optionalFromVariant<QDateTime>(value)); }

signals:
    void birthdayChanged();

private:
    Setting<std::optional<QDateTime>> m_birthday;
};
