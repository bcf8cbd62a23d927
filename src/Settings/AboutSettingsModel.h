#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The About page's texts: the version, the help links and the data-source credits.
class AboutSettingsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString version READ version CONSTANT)
    // {label, url}, in page order.
    Q_PROPERTY(QVariantList helpLinks READ helpLinks CONSTANT)
    Q_PROPERTY(QString dataSources READ dataSources CONSTANT)
public:
    static constexpr const char *webDomain = "tamsel.app";
    static constexpr const char *supportAddress = "support@tamsel.app";

    using QObject::QObject;

    // The short version the program was built as; an em dash when it has none.
    static QString versionFrom(const char *builtVersion);
    static QString version();
    static QVariantList helpLinks();
    static QString dataSources();
};
