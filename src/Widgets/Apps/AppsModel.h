#pragma once

#include <QList>
#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The apps tile: the pinned applications in order, which of them run, and what a click, the
// context menu and a drop do.
class AppsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // {path, name, icon, running}
    Q_PROPERTY(QVariantList apps READ apps NOTIFY appsChanged)
    // Running applications may go without their dot: the desktop keeps its windows to itself.
    Q_PROPERTY(bool missesWindows READ missesWindows NOTIFY appsChanged)

public:
    explicit AppsModel(QObject *parent = nullptr);

    QVariantList apps() const;
    bool missesWindows() const;

    // A running application comes to the front (its newest window); another one starts.
    Q_INVOKABLE void open(const QString &path);
    Q_INVOKABLE void reveal(const QString &path);
    // Unpins every entry of this location.
    Q_INVOKABLE void remove(const QString &path);
    // Pins the dropped desktop entries that are not pinned yet, in drop order; whether any was.
    Q_INVOKABLE bool drop(const QList<QUrl> &urls);

    struct Dropped
    {
        QList<QUrl> pinned;
        bool accepted = false;
    };
    static Dropped withDropped(const QList<QUrl> &pinned, const QList<QUrl> &dropped);

signals:
    void appsChanged();
};
