/*
 * Gives QML and C++ one observable city text, held in a setting.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "Support/Setting.h"

// The weather family's settings.
class WeatherPrefs : public QObject, public SharedSettings<WeatherPrefs>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString city READ city WRITE setCity NOTIFY cityChanged)

public:
    explicit WeatherPrefs(UserDefaults &defaults, QObject *parent = nullptr);

    QString city() const { return m_city.get(); }
    void setCity(const QString &value) { m_city.set(value); }

signals:
    // WeatherService listens here and compares the text itself, as the signal also comes when the
    // same city is assigned.
    void cityChanged();

private:
    Setting<QString> m_city;
};
