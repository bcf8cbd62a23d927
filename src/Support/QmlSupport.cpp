#include "Support/QmlSupport.h"

#include <QQmlEngine>

#include "Widgets/Shelf/FileIconProvider.h"

void setUpQmlEngine(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.addImageProvider(QLatin1String(FileIconProvider::id), new FileIconProvider());
}
