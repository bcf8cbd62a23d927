#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "Support/Setting.h"

// The file shelf's files; files that are gone are left out when read.
class ShelfPrefs : public QObject, public SharedSettings<ShelfPrefs>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QList<QUrl> shelf READ shelf WRITE setShelf NOTIFY shelfChanged)

public:
    explicit ShelfPrefs(UserDefaults &defaults, QObject *parent = nullptr);

    QList<QUrl> shelf() const { return m_shelf.get(); }
    void setShelf(const QList<QUrl> &value) { m_shelf.set(value); }

signals:
    void shelfChanged();

private:
    Setting<QList<QUrl>, ExistingFilePathsCodec> m_shelf;
};
