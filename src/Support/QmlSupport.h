#pragma once

#include <QJSEngine>

class QQmlEngine;
class QQmlImageProviderBase;

// Every engine that shows our views (the bar, popovers, windows, snapshots, tests) is
// prepared here, so the "Tamsel" module resolves the same way everywhere.
void setUpQmlEngine(QQmlEngine &engine);

// An image provider a family serves to every engine as "image://<id>/…", each engine getting its
// own from `make`. A family adds its provider from its own file while the program loads:
//     namespace { const bool registered = addQmlImageProvider(MyProvider::id, [] { ... }); }
// The provider's file must hold something the family uses (its source() at least), or the
// linker leaves it, and the registration with it, out of the program.
using QmlImageProviderFactory = QQmlImageProviderBase *(*)();
bool addQmlImageProvider(const char *id, QmlImageProviderFactory make);

// What a singleton's create() hands QML: the instance C++ uses, kept by C++ when an engine
// goes. Qt 6.4 builds a singleton with a public default constructor anew in every engine and
// never calls its create(), so singleton types keep their default constructors private.
template <typename T>
T *qmlSingleton(T &instance)
{
    QJSEngine::setObjectOwnership(&instance, QJSEngine::CppOwnership);
    return &instance;
}
