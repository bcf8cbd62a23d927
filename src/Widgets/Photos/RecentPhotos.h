#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QJSEngine;
class QQmlEngine;

// The newest photos of the Pictures folder as small thumbnails, loaded when the tile shows and
// at most once every ten minutes. Scanning and decoding run on a worker; thumbnails are kept in
// memory only.
class RecentPhotos : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Access access READ access NOTIFY accessChanged)
    // Each {id, image, date}; newest first. date is the day and short month, or empty.
    Q_PROPERTY(QVariantList items READ itemList NOTIFY itemsChanged)
    Q_PROPERTY(int count READ count NOTIFY itemsChanged)

public:
    enum Access { Unknown, Denied, Granted };
    Q_ENUM(Access)

    static constexpr int fetchLimit = 12;
    static constexpr int scanLimit = 20000;
    static constexpr qint64 reloadAfterSeconds = 600;
    static constexpr int carouselSeconds = 4;

    struct Item
    {
        QString id;
        QImage image;
        std::optional<QDateTime> date;
    };

    struct Options
    {
        QString folder;  // empty: the desktop's Pictures folder
        std::function<QDateTime()> now;
        std::optional<bool> samples; // none: the sample-data mode's switch
    };

    explicit RecentPhotos(Options options, QObject *parent = nullptr);
    ~RecentPhotos() override;

    static RecentPhotos &shared();
    static RecentPhotos *create(QQmlEngine *, QJSEngine *);

    Access access() const { return m_access; }
    QList<Item> items() const { return m_items; }
    QVariantList itemList() const;
    int count() const { return int(m_items.size()); }
    // How many loads have begun (tests).
    int loads() const { return m_generation; }

    // Refreshes the access state and loads when none ran in the last ten minutes.
    Q_INVOKABLE void start();
    Q_INVOKABLE void requestAccess();
    // The folder's parent in the file manager, where its permissions can be changed.
    Q_INVOKABLE void openSettings() const;
    // The Pictures folder, which is the library here.
    Q_INVOKABLE void openLibrary() const;
    // The carousel's position now.
    Q_INVOKABLE int indexNow() const;

    // The item to show at `at`: whole four-second periods since 2001-01-01 00:00 UTC, modulo
    // the number of items.
    static int carouselIndex(const QDateTime &at, int count);
    // Read access to the folder: granted when it can be read or does not exist.
    static Access accessTo(const QString &folder);
    // The newest images under `folder` by modification time: subfolders included, hidden ones
    // and links skipped, at most `scanLimit` entries looked at.
    static QStringList newestImages(const QString &folder, int limit = fetchLimit);
    // A 240 × 170 aspect-fill thumbnail with the picture's stored orientation applied; null
    // when the file does not decode.
    static QImage thumbnail(const QString &path);

    // The worker's deliveries for load number `generation`: one thumbnail at its place in the
    // newest-first order, and the end of the load.
    void arrived(int generation, int position, const Item &item);
    void finished(int generation);

signals:
    void accessChanged();
    void itemsChanged();

private:
    void load();
    void setAccess(Access access);
    Options m_options;
    bool m_samples = false;
    QString m_folder;
    Access m_access = Unknown;
    QList<Item> m_items;
    std::optional<QDateTime> m_lastLoad;
    QMap<int, Item> m_loaded;
    int m_generation = 0;
};
