#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// What a file's icon does: open it in its default application, show it in the file manager,
// and the texts and image it is drawn with. Failures are ignored.
class FileActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static FileActions &shared();
    static FileActions *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void open(const QUrl &url) const;
    Q_INVOKABLE void reveal(const QUrl &url) const;
    // The file's name with its extension.
    Q_INVOKABLE static QString fileName(const QUrl &url);
    Q_INVOKABLE static QString iconSource(const QUrl &url);
    // The drag payload's text/uri-list.
    Q_INVOKABLE static QString uriList(const QUrl &url);

private:
    FileActions() = default;
};
