#pragma once

#include <QList>
#include <QObject>
#include <QString>

// A singleton type of the "Tamsel" QML module and the instance C++ uses for it.
struct QmlSingleton
{
    QString name;
    int major = 1;
    int minor = 0;
    QObject *(*cppInstance)() = nullptr;
};

// Every one the module registers; the table is written at build time from the module itself.
const QList<QmlSingleton> &qmlSingletons();
