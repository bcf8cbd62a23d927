#include <QApplication>
#include <QtQml/qqmlextensionplugin.h>

#include "Platform/UserDefaults.h"

Q_IMPORT_QML_PLUGIN(TamselPlugin)

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tamsel"));
    QApplication::setOrganizationDomain(QStringLiteral("tamsel.app"));
    QApplication::setQuitOnLastWindowClosed(false);

    UserDefaults::standard();
    const int rc = QApplication::exec();
    UserDefaults::flushAll();
    return rc;
}
