#include "Support/QmlSupport.h"

#include <QQmlEngine>

#include "Support/AppIconProvider.h"
#include "Widgets/Apps/WindowIconProvider.h"
#include "Widgets/Shelf/FileIconProvider.h"

void setUpQmlEngine(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.addImageProvider(QLatin1String(AppIconProvider::id), new AppIconProvider());
    engine.addImageProvider(QLatin1String(WindowIconProvider::id), new WindowIconProvider());
    engine.addImageProvider(QLatin1String(FileIconProvider::id), new FileIconProvider());
}
