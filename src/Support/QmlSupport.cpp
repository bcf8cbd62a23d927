/*
 * Gives a QML engine its import path, the app icon provider and a new instance of each image
 * provider registered at load time.
 */
#include "Support/QmlSupport.h"

#include <QList>
#include <QQmlEngine>

#include <utility>

#include "Support/AppIconProvider.h"

namespace {

// Filled while the program loads, before any engine is made; read only after.
QList<std::pair<const char *, QmlImageProviderFactory>> &familyImageProviders()
{
    // Created on first use, so static initialisers in other files can register in whatever order
    // they run.
    static QList<std::pair<const char *, QmlImageProviderFactory>> providers;
    return providers;
}

} // namespace

bool addQmlImageProvider(const char *id, QmlImageProviderFactory make)
{
    familyImageProviders().append({id, make});
    return true;
}

void setUpQmlEngine(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.addImageProvider(QLatin1String(AppIconProvider::id), new AppIconProvider());
    for (const auto &[id, make] : std::as_const(familyImageProviders()))
        engine.addImageProvider(QLatin1String(id), make());
}
