#pragma once

#include <QList>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

class ShelfPrefs;

// The file shelf's view of the stored shelf: the five earliest files as icons, a count of the
// rest, and the drop, removal and clearing that replace the whole list.
class FileShelfModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QUrl> shown READ shown NOTIFY changed)
    // "+3" with eight files on the shelf; empty with five or fewer.
    Q_PROPERTY(QString overflow READ overflow NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)

public:
    static constexpr int shownCount = 5;

    explicit FileShelfModel(QObject *parent = nullptr);
    explicit FileShelfModel(ShelfPrefs &prefs, QObject *parent = nullptr);

    QList<QUrl> shown() const;
    QString overflow() const;
    bool empty() const;

    // Adds the dropped files that are not on the shelf yet, in drop order; false (and nothing
    // stored) when none was added.
    Q_INVOKABLE bool drop(const QList<QUrl> &urls);
    // Removes every entry equal to `url`.
    Q_INVOKABLE void remove(const QUrl &url);
    Q_INVOKABLE void clear();

    // The shelf after a drop, or nothing when the drop adds no file. Web links are skipped, and
    // so is a file already on the shelf or earlier in the same drop.
    static std::optional<QList<QUrl>> afterDrop(const QList<QUrl> &shelf, const QList<QUrl> &dropped);

signals:
    void changed();

private:
    ShelfPrefs &m_prefs;
};
