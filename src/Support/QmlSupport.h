#pragma once

#include <QJSEngine>

class QQmlEngine;

// Every engine that shows our views (the bar, popovers, windows, snapshots, tests) is
// prepared here, so the "Tamsel" module resolves the same way everywhere.
void setUpQmlEngine(QQmlEngine &engine);

// What a singleton's create() hands QML: the instance C++ uses, kept by C++ when an engine
// goes. Qt 6.4 builds a singleton with a public default constructor anew in every engine and
// never calls its create(), so singleton types keep their default constructors private.
template <typename T>
T *qmlSingleton(T &instance)
{
    QJSEngine::setObjectOwnership(&instance, QJSEngine::CppOwnership);
    return &instance;
}
