#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "Platform/UserDefaults.h"

// The widget order as the settings file holds it, once pending writes are done.
inline QStringList storedWidgetOrder()
{
    UserDefaults::flushAll();
    QFile file(UserDefaults::standard().filePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList order;
    for (const QJsonValue &v : QJsonDocument::fromJson(file.readAll()).object().value("widgetOrder").toArray())
        order.append(v.toString());
    return order;
}
