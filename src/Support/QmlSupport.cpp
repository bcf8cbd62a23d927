#include "Support/QmlSupport.h"

#include <QQmlEngine>

void setUpQmlEngine(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}
