/*
 * Holds the bookmarks as one setting that is read and replaced whole. The getter returns a copy,
 * so a change to a single entry means editing that copy and passing the full list to the setter.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "Bookmark.h"
#include "Support/RecordSetting.h"

// The bookmarks family's saved bookmarks.
class BookmarksPrefs : public QObject, public SharedSettings<BookmarksPrefs>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QList<Bookmark> bookmarks READ bookmarks WRITE setBookmarks NOTIFY bookmarksChanged)

public:
    explicit BookmarksPrefs(UserDefaults &defaults, QObject *parent = nullptr);

    QList<Bookmark> bookmarks() const { return m_bookmarks.get(); }
    void setBookmarks(const QList<Bookmark> &value) { m_bookmarks.set(value); }

signals:
    void bookmarksChanged();

private:
    Setting<QList<Bookmark>, RecordListCodec<Bookmark>> m_bookmarks;
};
